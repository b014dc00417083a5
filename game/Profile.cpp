/*
 * Keeps the player's profile in memory and moves it to and from one preferences entry. Loading
 * decodes the entry to a JSON document and builds a Profile from it; saving goes the other way.
 * Instance is the tolerant way in: when Load throws, it sets the stored text aside and falls back
 * to the default, while a direct call of Load passes the failure on.
 */
#include "game/Profile.h"

#include "common/Extensions.h"
#include "game/ProfileText.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Log.h"
#include "platform/prefs/Prefs.h"
#include "platform/system/AsideName.h"

namespace game {
namespace {

constexpr std::string_view kBestScore = "BestScore";
constexpr std::string_view kSound = "Sound";
constexpr std::string_view kUnlockedItems = "UnlockedItems";

}  // namespace

// Null until first use. Both places that fill it run only while it is null, so the object is never
// replaced, only assigned to.
std::unique_ptr<Profile> Profile::_instance;

Profile::Profile(common::ProtectedValue bestScore, common::ProtectedValue sound, std::vector<BallId> unlockedItems)
    : BestScore(std::move(bestScore)), Sound(std::move(sound)), UnlockedItems(std::move(unlockedItems)) {}

Profile& Profile::Instance() {
  if (_instance) return *_instance;
  try {
    return Load();
  } catch (const std::exception& error) {
    // The text is copied before the default takes over, because the next Save overwrites the entry
    // under ProfileKey.
    const std::string key = KeepUndecodable(platform::Prefs::GetString(ProfileKey));
    platform::Log::Warning("The stored profile cannot be read (" + platform::DescribeException(error) +
                           "); its text is kept under the preferences key " + key +
                           " and the default profile is used.");
    _instance.reset(new Profile(DefaultProfile()));
    return *_instance;
  }
}

Profile& Profile::Load() {
  const std::optional<std::string> stored = platform::Prefs::Store().GetString(ProfileKey);
  // Decoded completely into a local first, so a throw here leaves the instance untouched.
  Profile loaded = stored ? FromJson(ProfileText::Decode(*stored)) : DefaultProfile();
  if (_instance) {
    *_instance = std::move(loaded);
  } else {
    // The constructor is private, so std::make_unique could not call it.
    _instance.reset(new Profile(std::move(loaded)));
  }
  return *_instance;
}

bool Profile::Save() {
  try {
    // The text is complete before SetString runs, so a failure while encoding does not touch the
    // entry.
    platform::Prefs::SetString(ProfileKey, ProfileText::Encode(ToJson()));
    platform::Prefs::Flush();
    return true;
  } catch (const std::exception& error) {
    platform::Log::Error("The profile could not be saved (" + platform::DescribeException(error) +
                         "); the profile stored before is kept.");
    return false;
  }
}

Profile Profile::DefaultProfile() { return Profile(0, true, {}); }

platform::JsonNode Profile::ToJson() const {
  platform::JsonNode items = platform::JsonNode::MakeArray();
  // Each id is written as its number in text form, 3 as "3", because FromJson rejects items that
  // are not texts.
  for (const BallId item : UnlockedItems)
    items.Add(platform::JsonNode(std::to_string(static_cast<std::int32_t>(item))));
  platform::JsonNode document = platform::JsonNode::MakeObject();
  document.Set(std::string(kBestScore), BestScore.ToJson());
  document.Set(std::string(kSound), Sound.ToJson());
  document.Set(std::string(kUnlockedItems), std::move(items));
  return document;
}

Profile Profile::FromJson(const platform::JsonNode& json) {
  // A missing field arrives in ProtectedValue::FromJson as a null pointer, and that function
  // decides what it means.
  common::ProtectedValue bestScore = common::ProtectedValue::FromJson(json.Find(kBestScore));
  common::ProtectedValue sound = common::ProtectedValue::FromJson(json.Find(kSound));
  std::vector<BallId> items;
  // A missing list, or a text in its place, is no items; an object gives its member values.
  if (const platform::JsonNode* list = json.Find(kUnlockedItems)) {
    for (const platform::JsonNode& item : list->Children()) {
      if (!item.IsText()) throw platform::FormatException("An unlocked item of the stored profile is not a text.");
      items.push_back(common::Extensions::ToEnum<BallId>(item.Text()));
    }
  }
  return Profile(std::move(bestScore), std::move(sound), std::move(items));
}

std::string Profile::KeepUndecodable(const std::string& text) {
  // The callback reports keys already in use, so an earlier copy is not overwritten.
  const std::string key = platform::AsideName::Free(std::string(ProfileKey) + ".corrupt.", [](const std::string& name) {
    return platform::Prefs::HasKey(name);
  });
  platform::Prefs::SetString(key, text);
  // A failed flush is only logged: the entry is already set, and Instance still needs the key for
  // its warning.
  try {
    platform::Prefs::Flush();
  } catch (const std::exception& error) {
    platform::Log::Error("The copy of the unreadable profile is not stored yet (" + platform::DescribeException(error) +
                         ").");
  }
  return key;
}

}  // namespace game
