#!/usr/bin/env python3
"""Serves a folder on 127.0.0.1 for the browser build.

The headers are the ones a page with WebAssembly threads needs: the page is cross-origin
isolated (COOP same-origin, COEP require-corp), and every file says it may be loaded by its own
origin only (CORP same-origin). The first line of output is the address; port 0 picks a free one.
"""

import argparse
import functools
import http.server
import os
import sys

Types = {
    ".wasm": "application/wasm",
    ".js": "text/javascript",
    ".mjs": "text/javascript",
    ".html": "text/html; charset=utf-8",
    ".css": "text/css",
    ".json": "application/json",
    ".data": "application/octet-stream",
}


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **Types}

    def end_headers(self):
        self.send_header("Cross-Origin-Opener-Policy", "same-origin")
        self.send_header("Cross-Origin-Embedder-Policy", "require-corp")
        self.send_header("Cross-Origin-Resource-Policy", "same-origin")
        # A rebuilt game is picked up by a plain reload.
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def list_directory(self, path):
        # Only the files themselves are served: no listing of the folder.
        self.send_error(404)
        return None

    def log_message(self, format, *args):
        sys.stderr.write("serve.py: %s %s\n" % (self.address_string(), format % args))


class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def handle_error(self, request, client_address):
        # A browser that closes a connection early (a reload mid-download) is not a fault.
        if isinstance(sys.exc_info()[1], ConnectionError):
            return
        super().handle_error(request, client_address)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--port", type=int, default=8000, help="the port; 0 picks a free one")
    parser.add_argument("dir", help="the folder to serve")
    args = parser.parse_args()
    if not 0 <= args.port <= 65535:
        parser.error("--port must be 0 to 65535")
    if not os.path.isdir(args.dir):
        parser.error("no such folder: %s" % args.dir)
    handler = functools.partial(Handler, directory=os.path.abspath(args.dir))
    try:
        server = Server(("127.0.0.1", args.port), handler)
    except OSError as error:
        sys.exit("serve.py: cannot listen on 127.0.0.1:%d: %s" % (args.port, error.strerror))
    print("http://127.0.0.1:%d/" % server.server_address[1], flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        server.server_close()


if __name__ == "__main__":
    main()
