#pragma once

#include "platform/base/Color.h"

namespace game {

// A colour written as 0xRRGGBB.
constexpr platform::Color RgbHex(unsigned rgb, float alpha = 1) {
  // Each channel is one byte scaled to 0..1: 0xFFC233 splits into 255, 194 and 51, giving 1, 0.76
  // and 0.2. Bits above the lowest 24 are dropped, so alpha comes only from the second argument.
  return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
}

// The game's look in one place: its palette, its type sizes (UI units, of which UIRoot's design
// column is 1000 high), the order in which the world is drawn and the timings of what moves for show.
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
  static constexpr platform::Color Accent = RgbHex(0x2F6FB0);
  // The warning's red, deep enough to read 4.5:1 against the white rim of its letters.
  static constexpr platform::Color Warning = RgbHex(0xC62A30);
  static constexpr platform::Color OnSky = RgbHex(0xFFFFFF);
  // The soft rim around the thrown objects and the hearts, which sets them off from any part
  // of the sky, the leaves and the clouds.
  static constexpr platform::Color ArtRim = RgbHex(0x23384D, 0.7f);
  static constexpr platform::Color Veil = RgbHex(0x17324D, 0.45f);

  static constexpr float Title = 72;
  static constexpr float Score = 64;
  static constexpr float Button = 40;
  // The unlocked item's label also takes its height from this size, so a larger value makes that
  // label taller.
  static constexpr float Body = 32;
  static constexpr float Small = 24;

  // The world's drawing order, back to front: the UI is drawn over all of it. A dodged object
  // passes behind the panda's body, one that hits bounces off it.
  static constexpr int CloudOrder = -90;
  static constexpr int BoughOrder = 5;
  static constexpr int PerchOrder = 10;
  static constexpr int ThrownOrder = 15;
  static constexpr int TorsoOrder = 20;
  static constexpr int HeadOrder = 22;
  static constexpr int BeadOrder = 24;
  static constexpr int WindOrder = 40;

  // Seconds: a panel's slide, a button's squash and its release, the swipe hint's slide, the
  // stars of a new item (after the card's slide), the camera's shake at a hit, the warning's
  // pulse, the save notice's fade in, stay and fade out.
  static constexpr float PanelSlide = 0.45f;
  static constexpr float ButtonPress = 0.06f;
  static constexpr float ButtonRelease = 0.12f;
  static constexpr float SwipeHintSlide = 0.9f;
  static constexpr float StarBurst = 1.2f;
  static constexpr float StarBurstDelay = 0.35f;
  static constexpr float HitShake = 0.12f;
  static constexpr float WarningPulse = 1.1f;
  static constexpr float NoticeFadeIn = 0.25f;
  static constexpr float NoticeShown = 2.5f;
  static constexpr float NoticeFadeOut = 0.6f;
};

}  // namespace game
