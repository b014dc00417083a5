// What the menu must look like in a screenshot, and where the game's UI units fall on the page.
// The game lays its UI out on a screen 1000 units high, or 562.5 wide when the page is narrower
// than 9:16, with (0, 0) at the centre and y pointing up (game/scene/MenuScreen.cpp).
import { decodePng } from './Png.mjs';

const SkyTop = [0x5d, 0xb7, 0xf0];
const SkyBottom = [0xbf, 0xe6, 0xff];
const Primary = [0xff, 0xc2, 0x33];
// How far a pixel's channels may stray from the colour the game paints (gradients, filtering).
const Tolerance = 24;

const PlayButtonCentre = { x: 0, y: -215 };
const PlayButtonHalfWidth = 150;

// Pixels per UI unit on a page of width x height pixels.
function unitScale(width, height) {
  return Math.min(height / 1000, width / 562.5);
}

export function uiToCss({ x, y }, { width, height }) {
  const scale = unitScale(width, height);
  return { x: width / 2 + x * scale, y: height / 2 - y * scale };
}

const hex = (rgb) => `#${rgb.map((channel) => channel.toString(16).padStart(2, '0')).join('')}`;
const near = (rgb, wanted) => rgb.every((channel, i) => Math.abs(channel - wanted[i]) <= Tolerance);
const skyLike = ([red, green, blue]) => blue >= 0xe0 && red <= blue - 0x20 && green <= blue;

// Throws, naming the first place where the screenshot does not show the menu.
export function checkMenuLook(file, shape) {
  const image = decodePng(file);
  const scale = unitScale(image.width, image.height);
  const expected = [];
  const pixelAt = (x, y) => image.at(Math.round(x), Math.round(y));
  const expect = (what, x, y, test, wanted) => {
    const rgb = pixelAt(x, y);
    if (!test(rgb)) expected.push(`${what} at (${Math.round(x)}, ${Math.round(y)}) is ${hex(rgb)}, not ${wanted}`);
  };
  // Along the top and the bottom rows, clear of the leaves in the corners; a cloud or a wind
  // streak may cover one of the three.
  const columns = [0.35, 0.5, 0.65].map((share) => share * image.width);
  const row = (what, y, colour) => {
    const misses = columns.filter((x) => !near(pixelAt(x, y), colour));
    if (misses.length > 1) expected.push(`${what} is ${columns.map((x) => hex(pixelAt(x, y))).join(' ')}, not ${hex(colour)}`);
  };
  row('the top of the sky', 2, SkyTop);
  row('the bottom of the sky', image.height - 3, SkyBottom);
  const centre = uiToCss(PlayButtonCentre, { width: image.width, height: image.height });
  // Inside the button, either side of its label; and the sky just beyond its ends.
  for (const side of [-1, 1]) {
    expect('the play button', centre.x + side * 115 * scale, centre.y, (rgb) => near(rgb, Primary), hex(Primary));
    expect('the sky beside the play button', centre.x + side * (PlayButtonHalfWidth + 40) * scale, centre.y, skyLike, 'sky blue');
  }
  if (expected.length) throw new Error(`the ${shape.name} menu: ${expected.join('; ')}`);
}
