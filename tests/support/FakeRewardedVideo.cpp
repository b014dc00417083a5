/*
 * Plays rewarded videos that end as the test scripted. Each Show takes one entry from the results;
 * a result is delivered later through ServiceAnswers, and an empty entry parks the callback until
 * FinishLate.
 */
#include "tests/support/FakeRewardedVideo.h"

#include <utility>

#include "platform/services/ServiceAnswers.h"

namespace gptest {

void FakeRewardedVideo::Initialize(std::string_view id) {
  gameId = id;
  calls.push_back("Initialize " + gameId);
}

void FakeRewardedVideo::Show(std::string_view placement, std::function<void(platform::ShowResult)> onResult) {
  calls.push_back("Show " + std::string(placement));
  std::optional<platform::ShowResult> result = platform::ShowResult::Finished;
  if (!results.empty()) {
    result = results.front();
    results.pop_front();
  }
  if (!result) {
    _showing.push_back(std::move(onResult));
    return;
  }
  platform::ServiceAnswers::Later(_context, [onResult = std::move(onResult), result = *result] { onResult(result); });
}

void FakeRewardedVideo::FinishLate(platform::ShowResult result) {
  if (_showing.empty()) return;
  // Removed before it runs, so the callback may show another video without disturbing the queue.
  const auto onResult = std::move(_showing.front());
  _showing.pop_front();
  onResult(result);
}

}  // namespace gptest
