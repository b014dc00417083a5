/* Proves that a program links against the libraries through their .pc files, threads on. */
#include <SDL.h>
#include <SDL_ttf.h>
#include <bzlib.h>
#include <openssl/crypto.h>
#include <sqlite3.h>
#include <zlib.h>

int main(void) {
  if (SDL_Init(0) != 0 || TTF_Init() != 0) {
    return 1;
  }
  const int linked = sqlite3_libversion_number() > 0 && OpenSSL_version_num() > 0 && BZ2_bzlibVersion() != NULL &&
                     zlibVersion() != NULL;
  TTF_Quit();
  SDL_Quit();
  return linked ? 0 : 1;
}
