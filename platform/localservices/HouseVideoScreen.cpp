/*
 * Runs a timed clip and reports once whether it was watched to its end. Build lays out the card
 * and keeps pointers to the parts that move or change. Tick then takes the elapsed time from the
 * unscaled clock, handles the end, and has Animate place everything from that time alone, so
 * uneven frames add no drift. The button, the back key, a confirm after the end and the timeout
 * all go through CloseVideo, which picks the result.
 */
#include "platform/localservices/HouseVideoScreen.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "platform/core/Transform.h"
#include "platform/localservices/ScreenButton.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace platform {
namespace {

constexpr Vector2 CardSize{500, 860};
constexpr Vector2 ClipSize{440, 440};
constexpr Vector2 ClipCenter{0, 110};
constexpr Color Sky{0.365f, 0.718f, 0.941f};
constexpr Color SkyLow{0.749f, 0.902f, 1};
constexpr float ProgressWidth = 400;
constexpr Color ProgressTrack{0.86f, 0.9f, 0.94f};

// The juggling: each ball flies from one paw to the other and back in one period, the three
// a third of a period apart; the juggler sways with the throws.
constexpr float JugglePeriod = 1.5f;
constexpr float PawDistance = 62;
constexpr float PawHeight = -20;
constexpr float ThrowHeight = 210;
// Clouds drift across inside the clip and fade at its sides.
constexpr float CloudSpeed = 14;
constexpr float CloudFade = 50;

// Brings a value into the range from 0 up to `span`, negative ones too: with span 1, 1.25 gives
// 0.25 and -0.25 gives 0.75. `span` must not be 0.
float Wrap(float value, float span) { return value - span * std::floor(value / span); }

}  // namespace

HouseVideoScreen::HouseVideoScreen(float seconds, ServiceArt art, std::function<void(ShowResult)> onResult)
    : _seconds(std::max(seconds, 0.0f)), _art(std::move(art)), _onResult(std::move(onResult)) {}

float HouseVideoScreen::Remaining() const noexcept { return static_cast<float>(std::max(0.0, _seconds - _elapsed)); }

// Within what adding up the frames' durations may leave over.
bool HouseVideoScreen::Ended() const noexcept { return _elapsed >= _seconds - 1e-6; }

void HouseVideoScreen::Build() {
  _openedAt = Clock().UnscaledTimeAsDouble();
  Transform& card = Card(CardSize);
  Text(card, Localized("Video.Title"), {0, 385}, {440, 40}, 24, FaintTextColor);

  Transform& clip = Group(card, "Clip", ClipCenter);
  Picture(clip, "RoundedRect", {}, ClipSize, Sky);
  Picture(clip, "RoundedRect", {0, -150}, {ClipSize.x, 140}, SkyLow);
  for (std::size_t i = 0; i < _clouds.size(); ++i) {
    _clouds[i] = &Picture(clip, _art.cloud, {}, {110.0f - 30 * i, 70.0f - 20 * i}, {1, 1, 1, 0.9f}).GetTransform();
  }
  Picture(clip, _art.perch, {-20, -150}, {400, 110});
  _mascot = &Picture(clip, _art.mascot, {0, -95}, {150, 150}).GetTransform();
  for (std::size_t i = 0; i < _balls.size(); ++i) {
    _balls[i] = &Picture(clip, _art.balls[i], {}, {58, 58}).GetTransform();
  }

  _countdown = &Text(card, "", {0, -170}, {460, 50}, 32);
  Picture(card, "RoundedRect", {0, -225}, {ProgressWidth, 18}, ProgressTrack);
  _progress =
      &Picture(card, "RoundedRect", {-ProgressWidth / 2, -225}, {ProgressWidth, 18}, AccentColor).GetTransform();

  ScreenButton& button =
      Button(card, Localized("Video.Skip"), {0, -330}, {320, 96}, ButtonStyle::Secondary, [this] { CloseVideo(); });
  _buttonFace = button.Owner().GetComponent<Sprite>();
  _buttonLabel = button.Owner().GetComponentInChildren<Label>();
  // Places the parts for time 0, so the first frame does not show them at their provisional
  // positions with an empty countdown.
  Animate();
}

void HouseVideoScreen::Tick() {
  // Comparing with the state before the update lets ShowEnd run only in the frame that crosses the
  // end.
  const bool endedBefore = Ended();
  _elapsed = Clock().UnscaledTimeAsDouble() - _openedAt;
  if (Ended() && !endedBefore) ShowEnd();
  // With 5 seconds of video the screen closes itself at 6.5.
  if (Ended() && _elapsed >= _seconds + ClosesAfterEndSeconds - 1e-6) {
    CloseVideo();
    return;
  }
  Animate();
}

void HouseVideoScreen::Animate() {
  const auto t = static_cast<float>(_elapsed);
  for (std::size_t i = 0; i < _balls.size(); ++i) {
    // At t = 0.375 the first ball has phase 0.25 and is half way over: x is 0 and y is -20 + 210 =
    // 190.
    const float phase = Wrap(t / JugglePeriod + static_cast<float>(i) / _balls.size(), 1);
    // The first half of the period flies left to right, the second back.
    const float half = phase < 0.5f ? phase * 2 : (phase - 0.5f) * 2;
    const float from = phase < 0.5f ? -PawDistance : PawDistance;
    const float x = from + (-2 * from) * half;
    // A parabola that is 0 at both paws and reaches ThrowHeight at half = 0.5.
    const float y = PawHeight + 4 * ThrowHeight * half * (1 - half);
    _balls[i]->SetLocalPosition({x, y, 0});
    // One full turn in a period, so the angle does not jump when the phase wraps; odd balls spin
    // the other way.
    _balls[i]->SetLocalEulerAngles({0, 0, -360 * phase * (i % 2 ? 1 : -1)});
  }
  // Two full sways in a period. The absolute value below lifts the mascot at either end of a sway,
  // four times a period.
  const float sway = std::sin(t / JugglePeriod * 4 * std::numbers::pi_v<float>);
  _mascot->SetLocalEulerAngles({0, 0, 5 * sway});
  _mascot->SetLocalPosition({0, -95 + 4 * std::abs(sway), 0});
  for (std::size_t i = 0; i < _clouds.size(); ++i) {
    Sprite& cloud = *_clouds[i]->Owner().GetComponent<Sprite>();
    const float span = ClipSize.x - cloud.Size().x;
    // The second cloud is 1.6 times as fast and starts 180 further on, so the two do not move as
    // one.
    const float x = Wrap(t * CloudSpeed * (1 + 0.6f * i) + 180.0f * i, span);
    _clouds[i]->SetLocalPosition({x - span / 2, 150.0f - 70 * i, 0});
    // At 25 from a side the alpha is 0.9 * 0.5 = 0.45, and at the side it is 0, which hides the
    // jump when a cloud wraps round.
    cloud.SetAlpha(0.9f * std::clamp(std::min(x, span - x) / CloudFade, 0.0f, 1.0f));
  }

  // A video of no length counts as done, which avoids dividing by zero.
  const float done = _seconds > 0 ? std::min(1.0f, t / _seconds) : 1;
  const float width = std::max(ProgressWidth * done, 1.0f);
  // The centre moves with the width so that the left edge stays at -200: a width of 100 puts it at
  // -150.
  _progress->SetLocalPosition({-ProgressWidth / 2 + width / 2, -225, 0});
  _progress->Owner().GetComponent<Sprite>()->SetSize({width, 18});
  // Rounding up shows 5 for 4.2 seconds left and never 0 while the video runs. After the end the
  // text set by ShowEnd must stay.
  if (!Ended()) _countdown->SetText(Localized("Video.Countdown", static_cast<int>(std::ceil(Remaining()))));
}

void HouseVideoScreen::ShowEnd() {
  _countdown->SetText(Localized("Video.Done"));
  _buttonLabel->SetText(Localized("Close"));
  _buttonLabel->SetColor(PrimaryTextColor);
  _buttonFace->SetColor(PrimaryColor);
}

void HouseVideoScreen::CloseVideo() {
  if (Closing()) return;
  Close();
  const ShowResult result = Ended() ? ShowResult::Finished : ShowResult::Skipped;
  // The callback is taken out before it is called, so it cannot run twice even if it calls back
  // into this screen.
  if (auto onResult = std::exchange(_onResult, nullptr)) onResult(result);
}

}  // namespace platform
