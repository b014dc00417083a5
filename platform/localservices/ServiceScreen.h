#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "platform/base/Color.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Vector2.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/text/CompositeFormat.h"
#include "platform/ui/Label.h"

namespace platform {

class ScreenButton;
class Sprite;
class Transform;

// The base of the services' own screens (the house video, the sign-in prompt, the leaderboard
// and achievements screens): a UI tree of its own drawn over the game's, an opaque card on a
// veil that dims everything behind it and catches every tap, that holds the keys while it is
// open as another application would. It fades in when it opens and out when it closes. The
// back key goes to the topmost screen (OnBack; closing by default), and so does Return
// (OnConfirm; the primary button's click by default).
//
//   auto& screen = ServiceScreen::Open<LeaderboardScreen>(scene, rows);  // builds and shows it
class ServiceScreen : public Component {
 public:
  // The colours of the screens.
  static constexpr Color PanelColor{1, 1, 1, 1};
  static constexpr Color VeilColor{0.137f, 0.220f, 0.302f, 0.4f};
  static constexpr float FadeInSeconds = 0.2f;
  static constexpr Color TextColor{0.137f, 0.220f, 0.302f};
  static constexpr Color AccentColor{0.184f, 0.435f, 0.690f};
  static constexpr Color PrimaryColor{1, 0.761f, 0.2f};
  static constexpr Color PrimaryTextColor{0.227f, 0.165f, 0};
  // Quieter text that still reads at 4.5:1 on the cards.
  static constexpr Color FaintTextColor{0.35f, 0.41f, 0.47f};
  // The sprites that the screens draw of their own, besides those their callers name (the
  // game's ServiceArt, the achievements' sprites): the atlas of the scene they open over holds
  // them.
  static constexpr std::array<std::string_view, 5> SpriteNames{"White", "RoundedRect", "Leaderboard", "Achievements",
                                                               "Lock"};

  enum class ButtonStyle { Primary, Secondary };

  // Makes a new UI root in `scene` with a screen of type S, constructed from `arguments`, and
  // has it build its content.
  template <class S, class... Args>
  static S& Open(Scene& scene, std::string name, Args&&... arguments) {
    GameObject& root = MakeRoot(scene, std::move(name));
    S& screen = root.AddComponent<S>(std::forward<Args>(arguments)...);
    static_cast<ServiceScreen&>(screen).Build();
    return screen;
  }

  // The screen goes at the end of this frame; its looks fade out a moment longer.
  void Close();
  bool Closing() const noexcept { return _closing; }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  // The text of `key` in the current language; the key itself without a table.
  std::string Localized(std::string_view key) const;
  // That text with its placeholders filled; a text that is no valid format shows as it is.
  template <class... Args>
  std::string Localized(std::string_view key, const Args&... arguments) const {
    const std::string pattern = Localized(key);
    try {
      return Format(pattern, arguments...);
    } catch (const FormatException&) {
      return pattern;
    }
  }

 protected:
  // Lays out the screen's widgets below its object.
  virtual void Build() = 0;
  // Every frame while the screen is open.
  virtual void Tick() {}
  virtual void OnBack() { Close(); }
  virtual void OnConfirm();

  // A text for a box about `letters` average letters wide (labels do not wrap): as it is when it
  // fits, else broken at the space nearest its middle.
  static std::string TwoLines(std::string text, float letters);

  // A white rounded card with a soft shadow, centred at `at`, fading in.
  Transform& Card(Vector2 size, Vector2 at = {});
  // A label; a line too long for the width is drawn smaller, down to small print.
  Label& Text(Transform& parent, std::string text, Vector2 at, Vector2 size, float fontSize,
              const Color& color = TextColor, TextAlignment alignment = TextAlignment::Center);
  Sprite& Picture(Transform& parent, std::string spriteName, Vector2 at, Vector2 size,
                  const Color& color = Color::White());
  ScreenButton& Button(Transform& parent, std::string text, Vector2 at, Vector2 size, ButtonStyle style,
                       std::function<void()> onClick);
  // An empty object below `parent` at `at`, to group widgets.
  Transform& Group(Transform& parent, std::string name, Vector2 at = {});

 private:
  static GameObject& MakeRoot(Scene& scene, std::string name);
  bool IsTopmost() const;

  // The screen's primary button, the last one made, if any.
  ScreenButton* _primary = nullptr;
  bool _keysTaken = false;
  bool _closing = false;
};

}  // namespace platform
