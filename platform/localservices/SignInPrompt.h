#pragma once

#include <functional>
#include <string>

#include "platform/localservices/ServiceScreen.h"

namespace platform {

// The local games service's sign-in: a small card with the game's `mascot` that names the
// player and asks to sign in, with "Sign in" and "Not now". `onAnswer` hears the choice once;
// the back key is "Not now".
class SignInPrompt final : public ServiceScreen {
 public:
  SignInPrompt(std::string playerName, std::string mascot, std::function<void(bool accepted)> onAnswer);

  void Answer(bool accepted);

 protected:
  void Build() override;
  void OnBack() override { Answer(false); }

 private:
  std::string _playerName;
  std::string _mascot;
  std::function<void(bool)> _onAnswer;
};

}  // namespace platform
