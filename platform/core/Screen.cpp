/*
 * Keeps one screen size for the whole process, with both sides at least 1 so that Aspect never
 * divides by zero.
 */
#include "platform/core/Screen.h"

#include <algorithm>

namespace platform {
namespace {

int g_width = Screen::DefaultWidth;
int g_height = Screen::DefaultHeight;

}  // namespace

int Screen::Width() noexcept { return g_width; }
int Screen::Height() noexcept { return g_height; }
// Without the cast, 540 / 960 would be an integer division and give 0, not 0.5625.
double Screen::Aspect() noexcept { return static_cast<double>(g_width) / g_height; }

void Screen::SetSize(int width, int height) noexcept {
  g_width = std::max(1, width);
  g_height = std::max(1, height);
}

}  // namespace platform
