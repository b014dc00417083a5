/*
 * Lays out a sign-in card and sends both of its buttons, like the back key, through Answer, so
 * that one method closes the screen and passes the choice on.
 */
#include "platform/localservices/SignInPrompt.h"

#include <utility>

#include "platform/core/Transform.h"

namespace platform {

SignInPrompt::SignInPrompt(std::string playerName, std::string mascot, std::function<void(bool accepted)> onAnswer)
    : _playerName(std::move(playerName)), _mascot(std::move(mascot)), _onAnswer(std::move(onAnswer)) {}

void SignInPrompt::Build() {
  Transform& card = Card({480, 560});
  Picture(card, "Leaderboard", {-70, 190}, {110, 110}, AccentColor);
  Picture(card, _mascot, {60, 185}, {120, 120});
  Text(card, Localized("SignIn.Title"), {0, 85}, {440, 70}, 52);
  Text(card, Localized("SignIn.Text"), {0, 5}, {440, 80}, 28, FaintTextColor);
  Text(card, Localized("SignIn.As", _playerName), {0, -65}, {440, 40}, 28, AccentColor);
  Button(card, Localized("SignIn.Accept"), {0, -145}, {340, 86}, ButtonStyle::Primary, [this] { Answer(true); });
  Button(card, Localized("SignIn.Refuse"), {0, -235}, {340, 70}, ButtonStyle::Secondary, [this] { Answer(false); });
}

void SignInPrompt::Answer(bool accepted) {
  if (Closing()) return;
  Close();
  // The callback leaves the member before it runs, so an Answer called from inside it finds
  // nothing left to call. Closing comes first, so the callback runs with this card already on its
  // way out.
  if (auto onAnswer = std::exchange(_onAnswer, nullptr)) onAnswer(accepted);
}

}  // namespace platform
