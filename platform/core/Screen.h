#pragma once

namespace platform {

// The size of the screen the game draws on, in pixels. The backend sets it when it starts
// and whenever the window changes size; the headless backend has a fixed one.
class Screen {
 public:
  static constexpr int DefaultWidth = 540;
  static constexpr int DefaultHeight = 960;

  static int Width() noexcept;
  static int Height() noexcept;
  // Width over height.
  static double Aspect() noexcept;
  // Sizes below one pixel count as one pixel.
  static void SetSize(int width, int height) noexcept;
};

}  // namespace platform
