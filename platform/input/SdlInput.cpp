/*
 * Turns SDL's queued events into one frame of game input. Keys and controller buttons are looked
 * up in the two KeyOf tables and land on the same KeyCode states, while mouse and touch share one
 * pointer. Poll empties the queue in order of arrival, writes to the Input it is given and returns
 * what concerns the window. Between calls it remembers only which finger is the pointer.
 */
#include "platform/input/SdlInput.h"

#include <SDL.h>

#include "platform/input/Input.h"

namespace platform {
namespace {

// Several SDL keys may share one KeyCode; a key without one gives nullopt, which Poll skips.
std::optional<KeyCode> KeyOf(SDL_Keycode key) {
  switch (key) {
    case SDLK_LEFT:
      return KeyCode::LeftArrow;
    case SDLK_RIGHT:
      return KeyCode::RightArrow;
    case SDLK_UP:
      return KeyCode::UpArrow;
    case SDLK_DOWN:
      return KeyCode::DownArrow;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return KeyCode::Escape;
    case SDLK_s:
      return KeyCode::S;
    case SDLK_BACKQUOTE:
      return KeyCode::BackQuote;
    case SDLK_F11:
      return KeyCode::F11;
    case SDLK_SPACE:
      return KeyCode::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return KeyCode::Return;
    default:
      return std::nullopt;
  }
}

std::optional<KeyCode> KeyOf(SDL_GameControllerButton button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
      return KeyCode::LeftArrow;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
      return KeyCode::RightArrow;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return KeyCode::UpArrow;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return KeyCode::DownArrow;
    case SDL_CONTROLLER_BUTTON_B:
      return KeyCode::Escape;
    case SDL_CONTROLLER_BUTTON_A:
      return KeyCode::Return;
    case SDL_CONTROLLER_BUTTON_START:
      return KeyCode::Space;
    default:
      return std::nullopt;
  }
}

}  // namespace

SdlInput::SdlInput() {
  SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
  // SDL sends button events only for controllers that are open, so those already connected are
  // opened here.
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    if (SDL_IsGameController(i)) SDL_GameControllerOpen(i);
  }
}

SdlInput::~SdlInput() { SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER); }

SdlInput::WindowEvents SdlInput::Poll(Input& input, int width, int height, float pixelsPerPoint) {
  // `paused` stays empty when no event touches it; otherwise the last event of the frame wins, so
  // a loss and return of focus within one frame gives false.
  WindowEvents window;
  // SDL measures y downwards from the top: in a window 960 high, y = 100 becomes 860.
  const auto pixels = [&](float x, float y) { return Vector2(x, static_cast<float>(height) - y); };
  // Scales before flipping, since `height` is in pixels: with 2 pixels per point and a height of
  // 960, (50, 100) becomes (100, 760).
  const auto points = [&](float x, float y) { return pixels(x * pixelsPerPoint, y * pixelsPerPoint); };
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    switch (event.type) {
      case SDL_QUIT:
        window.closeRequested = true;
        break;
      case SDL_APP_WILLENTERBACKGROUND:
        window.paused = true;
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        window.paused = false;
        break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_MINIMIZED || event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
          window.paused = true;
        } else if (event.window.event == SDL_WINDOWEVENT_RESTORED ||
                   event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
          window.paused = false;
        } else if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
          window.resized = true;
        }
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        // The auto-repeat of a held key is not a new press.
        if (event.key.repeat) break;
        if (const auto key = KeyOf(event.key.keysym.sym)) input.SetKey(*key, event.type == SDL_KEYDOWN);
        break;
      case SDL_CONTROLLERDEVICEADDED:
        SDL_GameControllerOpen(event.cdevice.which);
        break;
      case SDL_CONTROLLERDEVICEREMOVED:
        // Here `which` is an instance ID, whereas for an added device it is a device index, so the
        // open controller has to be looked up.
        if (SDL_GameController* pad = SDL_GameControllerFromInstanceID(event.cdevice.which))
          SDL_GameControllerClose(pad);
        break;
      case SDL_CONTROLLERBUTTONDOWN:
      case SDL_CONTROLLERBUTTONUP:
        if (const auto key = KeyOf(static_cast<SDL_GameControllerButton>(event.cbutton.button))) {
          input.SetKey(*key, event.type == SDL_CONTROLLERBUTTONDOWN);
        }
        break;
      case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID) input.SetPointerPosition(points(event.motion.x, event.motion.y));
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
        // SetPointerButton takes no position, so the place is stored before the button changes.
        input.SetPointerPosition(points(event.button.x, event.button.y));
        input.SetPointerButton(event.type == SDL_MOUSEBUTTONDOWN);
        break;
      case SDL_FINGERDOWN:
        // While one finger is the pointer, further fingers are ignored.
        if (_finger) break;
        _finger = event.tfinger.fingerId;
        // Finger coordinates are fractions of the window, so they scale by its pixel size and not
        // by `pixelsPerPoint`: y = 0.25 of 960 is 240 from the top, hence 720.
        input.SetPointerPosition(pixels(event.tfinger.x * width, event.tfinger.y * height));
        input.SetPointerButton(true);
        break;
      case SDL_FINGERMOTION:
        // An empty `_finger` equals no ID, so motion counts only for the finger being followed.
        if (_finger == event.tfinger.fingerId)
          input.SetPointerPosition(pixels(event.tfinger.x * width, event.tfinger.y * height));
        break;
      case SDL_FINGERUP:
        if (_finger != event.tfinger.fingerId) break;
        // Frees the pointer for the next finger that goes down; one already resting on the screen
        // does not take over.
        _finger.reset();
        input.SetPointerPosition(pixels(event.tfinger.x * width, event.tfinger.y * height));
        input.SetPointerButton(false);
        break;
      default:
        break;
    }
  }
  return window;
}

}  // namespace platform
