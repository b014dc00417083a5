/*
 * Holds the colours and text sizes that the screen builders share, as compile-time constants, so
 * that a change here reaches each place that uses the name.
 */
#pragma once

#include "platform/base/Color.h"

namespace game {

// A colour written as 0xRRGGBB.
constexpr platform::Color RgbHex(unsigned rgb, float alpha = 1) {
  // Each channel is one byte scaled to 0..1: 0xFFC233 splits into 255, 194 and 51, giving 1, 0.76
  // and 0.2. Bits above the lowest 24 are dropped, so alpha comes only from the second argument.
  return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
}

// The game's one palette and its type sizes (UI units on a screen 1000 units high).
struct Look {
  static constexpr platform::Color SkyTop = RgbHex(0x5DB7F0);
  static constexpr platform::Color SkyBottom = RgbHex(0xBFE6FF);
  static constexpr platform::Color PanelFill = RgbHex(0xFFFFFF, 0.92f);
  static constexpr platform::Color Primary = RgbHex(0xFFC233);
  static constexpr platform::Color PrimaryPressed = RgbHex(0xF0A800);
  static constexpr platform::Color PrimaryText = RgbHex(0x3A2A00);
  static constexpr platform::Color Icon = RgbHex(0x2F6FB0);
  static constexpr platform::Color IconPressed = RgbHex(0x1F4F85);
  static constexpr platform::Color Text = RgbHex(0x23384D);
  // The same value as Icon but a constant of its own: changing one leaves the other as it is.
  static constexpr platform::Color Accent = RgbHex(0x2F6FB0);
  static constexpr platform::Color Warning = RgbHex(0xE5484D);
  static constexpr platform::Color LostHeart = RgbHex(0x9AA5B1, 0.55f);
  static constexpr platform::Color OnSky = RgbHex(0xFFFFFF);
  static constexpr platform::Color SoftShadow = RgbHex(0x1B3A5C, 0.45f);
  static constexpr platform::Color Veil = RgbHex(0x17324D, 0.45f);

  static constexpr float Title = 72;
  static constexpr float Score = 64;
  static constexpr float Button = 40;
  // The unlocked item's label also takes its height from this size, so a larger value makes that
  // label taller.
  static constexpr float Body = 32;
  static constexpr float Small = 24;
};

}  // namespace game
