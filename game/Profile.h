#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/ProtectedValue.h"
#include "game/BallId.h"
#include "platform/json/JsonNode.h"

namespace game {

// The player's persistent state, one per process, stored whole in the preferences entry "T"
// (see ProfileText) as the document
//   {"BestScore": [score, "1"], "Sound": ["True" or "False", "0"], "UnlockedItems": [numbers]}.
class Profile {
 public:
  static constexpr std::string_view ProfileKey = "T";

  // The loaded profile, loaded on first use. A stored profile that cannot be decoded does not
  // stop the game: its text is copied to a key of its own ("T.corrupt." and a time stamp, see
  // the warning in the log) and the default profile is used, so the next Save writes a good
  // one.
  static Profile& Instance();
  // Reads the stored profile (the default one when there is none; nothing is written then)
  // into the instance, which stays the same object, so references to it stay valid. A decoding failure propagates and
  // leaves the instance as it was: FormatException (Base64), IOException (bzip2), the failures of BinaryJsonReader,
  // ProtectedValue::FromJson and of the item names.
  static Profile& Load();

  // Writes the profile under "T" and flushes the preferences. A failure is logged as an error
  // and false returned; what was stored before stays as it was.
  bool Save();

  common::ProtectedValue BestScore;
  common::ProtectedValue Sound;
  // In the order of unlocking.
  std::vector<BallId> UnlockedItems;

 private:
  Profile(common::ProtectedValue bestScore, common::ProtectedValue sound, std::vector<BallId> unlockedItems);

  static Profile DefaultProfile();
  platform::JsonNode ToJson() const;
  static Profile FromJson(const platform::JsonNode& json);
  // Keeps an undecodable stored text under a new key; returns the key.
  static std::string KeepUndecodable(const std::string& text);

  static std::unique_ptr<Profile> _instance;
};

}  // namespace game
