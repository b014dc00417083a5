#pragma once

#include <string>
#include <string_view>

#include "common/runtime/Script.h"
#include "common/widgets/GameButton.h"
#include "common/widgets/TweenPanel.h"
#include "platform/base/Color.h"
#include "platform/base/Vector2.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace game {

// Builds the widgets of the game's screens in the look of the game (see Look): positions and
// sizes in UI units, relative to `parent`.
class Widgets {
 public:
  explicit Widgets(platform::Scene& scene) : _scene(scene) {}

  platform::GameObject& Object(std::string name, platform::GameObject& parent, platform::Vector2 at);
  platform::Sprite& Sprite(std::string name, platform::GameObject& parent, platform::Vector2 at, platform::Vector2 size,
                           std::string spriteName, const platform::Color& color = platform::Color::White());
  // A label of `width`, one line of `fontSize` high, in bold.
  platform::Label& Label(std::string name, platform::GameObject& parent, platform::Vector2 at, float width,
                         float fontSize, const platform::Color& color);
  // The same, filled from the localization table by `key`, in the current language.
  platform::Label& Text(std::string_view key, platform::GameObject& parent, platform::Vector2 at, float width,
                        float fontSize, const platform::Color& color);

  // Rims `label`'s letters with a dark outline and a soft shadow, for text drawn on the sky,
  // the leaves or the clouds: it keeps them legible over all of them.
  static void RimForSky(platform::Label& label);

  // A screen panel that slides in from `direction` and fades, with a platform::Panel; unless
  // `shownAtStart`, it is hidden when the scene starts.
  common::TweenPanel& Panel(std::string name, platform::GameObject& parent, common::TweenDirection direction,
                            bool shownAtStart = false);
  // A pill `size` large filled with `fill`, as the buttons' faces are.
  platform::Sprite& Pill(std::string name, platform::GameObject& parent, platform::Vector2 at, platform::Vector2 size,
                         const platform::Color& fill);
  // A white card with a soft shadow, `size` large, on `parent`.
  platform::Sprite& Card(platform::GameObject& parent, platform::Vector2 at, platform::Vector2 size);

  // The big yellow button with a localized caption, calling `method` on `listener`.
  common::GameButton& PrimaryButton(std::string name, platform::GameObject& parent, platform::Vector2 at,
                                    platform::Vector2 size, std::string_view key, common::Script& listener,
                                    std::string method);
  // A round white button with a blue icon, calling `method` on `listener`.
  common::GameButton& RoundButton(std::string name, platform::GameObject& parent, platform::Vector2 at, float size,
                                  std::string icon, common::Script& listener, std::string method);

 private:
  common::GameButton& Button(platform::GameObject& object, platform::Vector2 size, common::Script& listener,
                             std::string method, const platform::Color& up, const platform::Color& down);

  platform::Scene& _scene;
};

}  // namespace game
