// Reads the pixels of a PNG as Chromium writes its screenshots: 8 bits a channel, RGB or RGBA,
// not interlaced. Anything else is refused with the reason.
import { inflateSync } from 'node:zlib';

const Signature = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
const ChannelsOfColourType = { 2: 3, 6: 4 };

function paeth(left, up, upLeft) {
  const estimate = left + up - upLeft;
  const toLeft = Math.abs(estimate - left);
  const toUp = Math.abs(estimate - up);
  const toUpLeft = Math.abs(estimate - upLeft);
  if (toLeft <= toUp && toLeft <= toUpLeft) return left;
  return toUp <= toUpLeft ? up : upLeft;
}

function predict(filter, left, up, upLeft, line) {
  switch (filter) {
    case 0: return 0;
    case 1: return left;
    case 2: return up;
    case 3: return (left + up) >> 1;
    case 4: return paeth(left, up, upLeft);
    default: throw new Error(`PNG line ${line} has unknown filter ${filter}`);
  }
}

// Returns { width, height, at(x, y) -> [r, g, b] }.
export function decodePng(file) {
  if (file.length < Signature.length || !file.subarray(0, Signature.length).equals(Signature)) {
    throw new Error('not a PNG file');
  }
  let header = null;
  const data = [];
  for (let at = Signature.length; at + 8 <= file.length;) {
    const length = file.readUInt32BE(at);
    const type = file.toString('latin1', at + 4, at + 8);
    const body = file.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') header = body;
    if (type === 'IDAT') data.push(body);
    if (type === 'IEND') break;
    at += 12 + length;
  }
  if (!header || header.length < 13) throw new Error('PNG without a header');
  const width = header.readUInt32BE(0);
  const height = header.readUInt32BE(4);
  const channels = ChannelsOfColourType[header[9]];
  if (header[8] !== 8 || !channels || header[12] !== 0) {
    throw new Error(`PNG of depth ${header[8]}, colour type ${header[9]}, interlace ${header[12]} is not read`);
  }
  const packed = inflateSync(Buffer.concat(data));
  const stride = width * channels;
  if (packed.length < height * (stride + 1)) throw new Error('PNG shorter than its header says');
  const pixels = Buffer.alloc(height * stride);
  for (let y = 0; y < height; ++y) {
    const filter = packed[y * (stride + 1)];
    const line = packed.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let i = 0; i < stride; ++i) {
      const left = i >= channels ? pixels[y * stride + i - channels] : 0;
      const up = y > 0 ? pixels[(y - 1) * stride + i] : 0;
      const upLeft = i >= channels && y > 0 ? pixels[(y - 1) * stride + i - channels] : 0;
      pixels[y * stride + i] = (line[i] + predict(filter, left, up, upLeft, y)) & 0xff;
    }
  }
  return {
    width,
    height,
    at(x, y) {
      const offset = y * stride + x * channels;
      return [pixels[offset], pixels[offset + 1], pixels[offset + 2]];
    },
  };
}
