// PNG pictures as RGBA pixels, and their difference as PSNR: enough of the
// format for the game's shots (libpng) and Chrome's screenshots: 8 bits per
// channel, grey, grey+alpha, RGB or RGBA, not interlaced.
'use strict';

const zlib = require('zlib');

const CHANNELS = {0: 1, 2: 3, 4: 2, 6: 4};

function decode(buffer) {
  const signature = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
  if (buffer.length < 8 || !buffer.subarray(0, 8).equals(signature)) throw new Error('not a PNG file');
  let width = 0, height = 0, channels = 0;
  const idat = [];
  for (let at = 8; at + 8 <= buffer.length;) {
    const length = buffer.readUInt32BE(at);
    const type = buffer.toString('latin1', at + 4, at + 8);
    const data = buffer.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      width = data.readUInt32BE(0);
      height = data.readUInt32BE(4);
      const depth = data[8], colour = data[9], interlace = data[12];
      if (depth !== 8 || !(colour in CHANNELS) || interlace !== 0) {
        throw new Error('unsupported PNG: depth ' + depth + ', colour type ' + colour + ', interlace ' + interlace);
      }
      channels = CHANNELS[colour];
    } else if (type === 'IDAT') {
      idat.push(data);
    } else if (type === 'IEND') {
      break;
    }
    at += 12 + length;
  }
  if (!channels) throw new Error('PNG without a header');
  const raw = zlib.inflateSync(Buffer.concat(idat));
  const stride = width * channels;
  const pixels = Buffer.alloc(width * height * 4);
  let previous = Buffer.alloc(stride);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)];
    const line = Buffer.from(raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1)));
    unfilter(filter, line, previous, channels);
    for (let x = 0; x < width; x++) {
      const o = (y * width + x) * 4, i = x * channels;
      if (channels <= 2) {
        pixels[o] = pixels[o + 1] = pixels[o + 2] = line[i];
        pixels[o + 3] = channels === 2 ? line[i + 1] : 255;
      } else {
        pixels[o] = line[i];
        pixels[o + 1] = line[i + 1];
        pixels[o + 2] = line[i + 2];
        pixels[o + 3] = channels === 4 ? line[i + 3] : 255;
      }
    }
    previous = line;
  }
  return {width, height, pixels};
}

function unfilter(filter, line, previous, bpp) {
  for (let i = 0; i < line.length; i++) {
    const a = i >= bpp ? line[i - bpp] : 0;
    const b = previous[i];
    const c = i >= bpp ? previous[i - bpp] : 0;
    let add = 0;
    if (filter === 1) add = a;
    else if (filter === 2) add = b;
    else if (filter === 3) add = (a + b) >> 1;
    else if (filter === 4) {
      const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
      add = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
    } else if (filter !== 0) throw new Error('bad PNG filter ' + filter);
    line[i] = (line[i] + add) & 0xff;
  }
}

// Peak signal-to-noise ratio of the colour channels in dB (Infinity when equal).
function psnr(one, two) {
  if (one.width !== two.width || one.height !== two.height) {
    throw new Error('sizes differ: ' + one.width + 'x' + one.height + ' and ' + two.width + 'x' + two.height);
  }
  let sum = 0;
  for (let i = 0; i < one.pixels.length; i += 4) {
    for (let c = 0; c < 3; c++) {
      const d = one.pixels[i + c] - two.pixels[i + c];
      sum += d * d;
    }
  }
  const mse = sum / (one.width * one.height * 3);
  return mse === 0 ? Infinity : 10 * Math.log10((255 * 255) / mse);
}

// How many pixels of a rectangle differ by more than `threshold` in a channel.
function changedPixels(one, two, box, threshold) {
  let count = 0;
  for (let y = box.y; y < box.y + box.height; y++) {
    for (let x = box.x; x < box.x + box.width; x++) {
      const i = (y * one.width + x) * 4;
      for (let c = 0; c < 3; c++) {
        if (Math.abs(one.pixels[i + c] - two.pixels[i + c]) > threshold) {
          count++;
          break;
        }
      }
    }
  }
  return count;
}

module.exports = {decode, psnr, changedPixels};
