#pragma once

#include <array>

#include "platform/base/Vector2.h"
#include "platform/input/KeyCode.h"

namespace platform {

// This frame's input: keys that went down or up in this frame or are held, and the primary
// pointer (the mouse's left button or the first touch). Pointer positions are in pixels with
// the origin at the bottom-left corner of the screen, y upwards. Input sources write it at the
// start of every frame; components read it.
class Input {
 public:
  bool GetKeyDown(KeyCode key) const noexcept { return !KeysTaken() && Key(key).wentDown; }
  bool GetKeyUp(KeyCode key) const noexcept { return !KeysTaken() && Key(key).wentUp; }
  bool GetKey(KeyCode key) const noexcept { return !KeysTaken() && Key(key).held; }

  // A screen of the engine's own over the game (a service's leaderboard, say) takes the keys
  // while it is open, as another application would: components then read every key as up,
  // and the screen and the window read them with RawKeyDown. Takes nest; each is returned.
  void TakeKeys() noexcept { ++_keyTakes; }
  void ReturnKeys() noexcept {
    if (_keyTakes > 0) --_keyTakes;
  }
  bool KeysTaken() const noexcept { return _keyTakes > 0; }
  bool RawKeyDown(KeyCode key) const noexcept { return Key(key).wentDown; }

  // What an overlay of the engine's own draws over the game (the immediate-mode GUI) covers.
  class Cover {
   public:
    virtual ~Cover() = default;
    // Whether a pointer at `pixels` is on the overlay.
    virtual bool Covers(Vector2 pixels) const noexcept = 0;
  };

  // A press that goes down on the cover is the overlay's, as a press on another window would
  // be: components see none of it (PointerWentDown, PointerHeld and PointerWentUp stay false
  // until the next press), and the overlay reads the pointer with the Raw ones. nullptr: no
  // cover. The cover outlives its use here or is set back to nullptr.
  void SetCover(const Cover* cover) noexcept { _cover = cover; }

  bool PointerWentDown() const noexcept { return !_pressCovered && _pointer.wentDown; }
  bool PointerWentUp() const noexcept { return !_pressCovered && _pointer.wentUp; }
  bool PointerHeld() const noexcept { return !_pressCovered && _pointer.held; }
  Vector2 PointerPosition() const noexcept { return _pointerPosition; }
  bool RawPointerWentDown() const noexcept { return _pointer.wentDown; }
  bool RawPointerHeld() const noexcept { return _pointer.held; }

  // Writing side, for input sources.
  // Forgets what happened in the previous frame; held keys and the pointer stay held.
  void BeginFrame() noexcept;
  void SetKey(KeyCode key, bool down) noexcept;
  void SetPointerButton(bool down) noexcept;
  void SetPointerPosition(Vector2 pixels) noexcept { _pointerPosition = pixels; }

 private:
  struct ButtonState {
    bool held = false;
    bool wentDown = false;
    bool wentUp = false;
    void Set(bool down) noexcept;
  };
  const ButtonState& Key(KeyCode key) const noexcept { return _keys[static_cast<int>(key)]; }

  std::array<ButtonState, KeyCodeCount> _keys{};
  ButtonState _pointer;
  Vector2 _pointerPosition;
  int _keyTakes = 0;
  const Cover* _cover = nullptr;
  // The last press went down on the cover.
  bool _pressCovered = false;
};

// Where a frame's input comes from: the window's events, or a script in tests.
class InputSource {
 public:
  virtual ~InputSource() = default;
  // Writes this frame's input (after Input::BeginFrame).
  virtual void Poll(Input& input) = 0;
};

}  // namespace platform
