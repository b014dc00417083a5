#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/runtime/Event.h"
#include "common/values/ProtectedValue.h"
#include "game/kinds/BallId.h"
#include "platform/json/JsonNode.h"
#include "platform/prefs/PreferencesStore.h"

namespace platform {
class Context;
class Prefs;
}  // namespace platform

namespace game {

// The player's persistent state, one per process (in its context), stored whole in the
// preferences entry "T" (see ProfileText) as the document
//   {"BestScore": [score, "1"], "Sound": ["True" or "False", "0"], "UnlockedItems": [numbers]}.
//
//   game::Profile& profile = context.Get<game::Profile>();
//   profile.BestScore = 12;
//   profile.Save();
class Profile {
 public:
  static constexpr std::string_view ProfileKey = "T";

  // The profile stored in the preferences of `context`, loaded at once. A stored profile that
  // cannot be decoded does not stop the game: its text is copied to a key of its own
  // ("T.corrupt." and a time stamp, see the warning in the log) and the default profile is used,
  // so the next Save writes a good one.
  explicit Profile(platform::Context& context);
  Profile(Profile&&) = default;
  // Reads the stored profile again (the default one when there is none; nothing is written
  // then). A decoding failure propagates and leaves the profile as it was: FormatException
  // (Base64), IOException (bzip2), the failures of BinaryJsonReader, ProtectedValue::FromJson
  // and of the item names. A field whose stored value has the wrong kind (a text best score,
  // say) gets its default instead, with a warning naming it, and the stored text is copied
  // aside as for an undecodable profile.
  void Load();
  // The profile stored in `store` (the default one when it holds none), changing nothing, kept
  // by no preferences (its Save fails). A field whose stored value has the wrong kind gets its
  // default and its name added to `wrongKinds`. Throws the decoding failures of Load.
  static Profile Read(const platform::PreferencesStore& store, std::vector<std::string>& wrongKinds);

  // Writes the profile under "T" and flushes the preferences. A failure is logged as an error,
  // SaveFailed raised and false returned; what was stored before stays as it was.
  bool Save();
  // Raised once for every failed Save, so that the player can be told (the scene's Notice).
  common::Event SaveFailed;
  // Raised when a Save begins and after a Load. Every change the game makes to the profile is
  // saved at once, so what listens shows what the profile holds (the menu's best score).
  common::Event Changed;

  common::ProtectedValue BestScore;
  common::ProtectedValue Sound;
  // In the order of unlocking, as stored: numbers outside the twenty kinds stay as they were.
  std::vector<BallId> UnlockedItems;

  // The unlocked items among the twenty kinds, in order: those that have a name, a template,
  // a sprite and an achievement. Ask this wherever a kind is needed.
  std::vector<BallId> KnownItems() const;

 private:
  Profile(common::ProtectedValue bestScore, common::ProtectedValue sound, std::vector<BallId> unlockedItems);

  static Profile DefaultProfile();
  platform::JsonNode ToJson() const;
  static Profile FromJson(const platform::JsonNode& json, std::vector<std::string>& wrongKinds);
  // Keeps a stored text that could not be used as it was under a new key; returns the key.
  std::string KeepAside(const std::string& text);
  // Takes the stored values of `loaded`, keeping this profile's preferences and subscribers.
  void TakeValues(Profile&& loaded);

  // Where it is stored; none for a profile that was only read.
  platform::Prefs* _prefs = nullptr;
};

}  // namespace game
