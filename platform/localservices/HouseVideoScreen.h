#pragma once

#include <array>
#include <functional>

#include "platform/localservices/ServiceArt.h"
#include "platform/localservices/ServiceScreen.h"
#include "platform/services/RewardedVideoClient.h"

namespace platform {

class Label;
class Sprite;

// The house rewarded video: a full-screen card with a short clip of the game's art (its
// mascot juggling three balls on its perch under drifting clouds), a countdown and a close
// button. Closing it before the countdown ends is Skipped; once it has ended the video is
// Finished, when the player closes it or a moment later by itself. The result goes to
// `onResult` once.
class HouseVideoScreen final : public ServiceScreen {
 public:
  // A moment after the end the screen closes by itself.
  static constexpr float ClosesAfterEndSeconds = 1.5f;

  HouseVideoScreen(float seconds, ServiceArt art, std::function<void(ShowResult)> onResult);

  float Remaining() const noexcept;
  bool Ended() const noexcept;
  // Closes the video as the close button does.
  void CloseVideo();

 protected:
  void Build() override;
  void Tick() override;
  void OnBack() override { CloseVideo(); }
  // Return closes the video once it has ended only: it never skips one.
  void OnConfirm() override {
    if (Ended()) CloseVideo();
  }

 private:
  void Animate();
  void ShowEnd();

  float _seconds;
  ServiceArt _art;
  // Real time, from the frames' clock.
  double _openedAt = 0;
  double _elapsed = 0;
  std::function<void(ShowResult)> _onResult;
  Transform* _mascot = nullptr;
  std::array<Transform*, 3> _balls{};
  std::array<Transform*, 2> _clouds{};
  Label* _countdown = nullptr;
  Transform* _progress = nullptr;
  Label* _buttonLabel = nullptr;
  Sprite* _buttonFace = nullptr;
};

}  // namespace platform
