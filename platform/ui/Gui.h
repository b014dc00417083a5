#pragma once

#include <string>
#include <string_view>

#include "platform/base/Vector2.h"

namespace platform {

// A rectangle in screen pixels, measured from the top-left corner.
struct GuiRect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;
};

// Implemented by components that draw with the immediate-mode GUI: the window calls OnGui
// on every active one once a frame, over the drawn scene. The headless backend has no GUI.
class GuiDrawer {
 public:
  virtual ~GuiDrawer() = default;
  virtual void OnGui() = 0;
  // Whether OnGui would draw anything now. A frame in which no drawer has anything to draw runs
  // no GUI at all.
  virtual bool HasGui() const { return true; }
};

// The immediate-mode GUI's controls, for use inside OnGui. Outside a GUI pass they draw
// nothing and report no input.
class Gui {
 public:
  // Whether the button was clicked in this frame.
  static bool Button(const GuiRect& rect, std::string_view caption);
  // Opens a scrolled area at `position` showing content of the size of `view`; returns the
  // scroll position after the player's scrolling. Controls up to EndScrollView lie in it, at
  // positions relative to the content's top-left corner.
  static Vector2 BeginScrollView(const GuiRect& position, Vector2 scroll, const GuiRect& view);
  static void EndScrollView();
  // A multi-line text field showing `text`; returns the text as edited in this frame.
  static std::string TextArea(const GuiRect& rect, const std::string& text);
  // Whether a GUI pass is under way.
  static bool InPass() noexcept;
};

}  // namespace platform
