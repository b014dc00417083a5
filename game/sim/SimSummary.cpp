/*
 * Condenses the scores of a simulation into a mean and a maximum and joins them with the other
 * results into one line of JSON, built by plain concatenation.
 */
#include "game/sim/SimSummary.h"

#include <algorithm>
#include <numeric>

#include "common/runtime/EnumMembers.h"
#include "platform/json/JsonText.h"
#include "platform/text/NumberText.h"

namespace game {
namespace {

std::string Milli(double value) { return platform::FormatNumber(value, "F3", platform::Culture::Invariant()); }

// `write` must return finished JSON for one value, quotes included, because its text goes in as it
// is. An empty vector gives [].
template <class T, class Write>
std::string List(const std::vector<T>& values, Write write) {
  std::string text = "[";
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0) text += ", ";
    text += write(values[i]);
  }
  return text + "]";
}

}  // namespace

double SimSummary::MeanScore() const {
  // Without this, no scores would mean 0.0 / 0.0, a NaN, which JSON cannot express as a number.
  if (scores.empty()) return 0;
  // The 64-bit start value makes the whole sum 64 bits wide; a plain 0 would add up in int and
  // could overflow over many runs.
  return static_cast<double>(std::accumulate(scores.begin(), scores.end(), std::int64_t{0})) /
         static_cast<double>(scores.size());
}

// On an empty vector max_element returns end(), which must not be dereferenced.
int SimSummary::MaxScore() const { return scores.empty() ? 0 : *std::max_element(scores.begin(), scores.end()); }

std::string SimSummary::ToJson() const {
  const auto number = [](int value) { return std::to_string(value); };
  const auto name = [](BallId kind) { return platform::JsonText::Quote(common::EnumName(kind)); };
  return "{\"runs\": " + std::to_string(runs) + ", \"bot\": " + platform::JsonText::Quote(bot) +
         ", \"seed\": " + std::to_string(seed) + ", \"scores\": " + List(scores, number) +
         ", \"mean_score\": " + Milli(MeanScore()) + ", \"max_score\": " + std::to_string(MaxScore()) +
         ", \"items\": " + List(items, name) + ", \"capped_runs\": " + std::to_string(cappedRuns) +
         ", \"game_seconds\": " + Milli(gameSeconds) + ", \"wall_seconds\": " + Milli(wallSeconds) +
         (interrupted ? ", \"interrupted\": true}" : "}");
}

}  // namespace game
