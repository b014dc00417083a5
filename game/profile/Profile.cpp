/*
 * Loads the player's profile from one preferences entry and saves it back whole. Loading decodes
 * the text and builds a separate Profile through FromJson, whose values are taken over once all of
 * them have been read; saving goes the other way through ToJson. Text that cannot be used is
 * copied by KeepAside under another key, since the next Save replaces the entry. A profile made by
 * Read has no _prefs, so it can be looked at but neither reloaded nor saved.
 */
#include "game/profile/Profile.h"

#include <algorithm>
#include <iterator>

#include "common/runtime/EnumMembers.h"
#include "common/values/Extensions.h"
#include "game/profile/ProfileText.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Log.h"
#include "platform/core/Context.h"
#include "platform/prefs/Prefs.h"
#include "platform/system/AsideName.h"

namespace game {
namespace {

constexpr std::string_view BestScoreField = "BestScore";
constexpr std::string_view SoundField = "Sound";
constexpr std::string_view UnlockedItemsField = "UnlockedItems";

// The stored value of `field` if it has the field's kind; else the default, and the field is
// noted, so that no later comparison or Bool() throws inside the game.
common::ProtectedValue OfKind(common::ProtectedValue stored, common::ProtectedValue fallback, std::string_view field,
                              std::vector<std::string>& wrongKinds) {
  if (stored.Type() == fallback.Type()) return stored;
  wrongKinds.emplace_back(field);
  return fallback;
}

std::string Listed(const std::vector<std::string>& names) {
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i) {
    // The last name is joined by "and", the ones before it by commas: a, b, c gives "a, b and c".
    if (i > 0) text += i + 1 == names.size() ? " and " : ", ";
    text += names[i];
  }
  return text;
}

bool IsKnown(BallId item) {
  const auto& members = common::EnumMembers<BallId>::Values;
  return std::any_of(members.begin(), members.end(), [item](const auto& member) { return member.second == item; });
}

}  // namespace

Profile::Profile(common::ProtectedValue bestScore, common::ProtectedValue sound, std::vector<BallId> unlockedItems)
    : BestScore(std::move(bestScore)), Sound(std::move(sound)), UnlockedItems(std::move(unlockedItems)) {}

// The defaults are in place before Load runs, and a Load that throws while decoding has not
// touched them, so the handler has no values to reset.
Profile::Profile(platform::Context& context) : Profile(DefaultProfile()) {
  _prefs = &context.Get<platform::Prefs>();
  try {
    Load();
  } catch (const std::exception& error) {
    const std::string key = KeepAside(_prefs->GetString(ProfileKey));
    platform::Log::Warning("The stored profile cannot be read (" + platform::DescribeException(error) +
                           "); its text is kept under the preferences key " + key +
                           " and the default profile is used.");
  }
}

void Profile::Load() {
  if (!_prefs) throw platform::InvalidOperationException("A profile that was only read has no preferences.");
  std::vector<std::string> wrongKinds;
  // Read into a separate object, so that a decoding failure leaves here before any field of this
  // profile has changed.
  Profile loaded = Read(_prefs->Store(), wrongKinds);
  if (!wrongKinds.empty()) {
    const std::string key = KeepAside(_prefs->GetString(ProfileKey));
    platform::Log::Warning("The stored profile's " + Listed(wrongKinds) + " had a value of the wrong kind; " +
                           (wrongKinds.size() == 1 ? "its default is" : "their defaults are") +
                           " used, and the stored text is kept under the preferences key " + key + ".");
  }
  TakeValues(std::move(loaded));
  Changed.Raise();
}

// The loaded profile has no preferences and no subscribers, so taking it over whole would cut this
// one off from both. A new stored field needs its own line here.
void Profile::TakeValues(Profile&& loaded) {
  BestScore = std::move(loaded.BestScore);
  Sound = std::move(loaded.Sound);
  UnlockedItems = std::move(loaded.UnlockedItems);
}

bool Profile::Save() {
  // Raised before the write, so listeners follow the values in memory even when storing them
  // fails.
  Changed.Raise();
  try {
    // Thrown inside the try on purpose: a profile without preferences then ends like any other
    // failed save, logged and answered with false.
    if (!_prefs) throw platform::InvalidOperationException("A profile that was only read has no preferences.");
    _prefs->SetString(ProfileKey, ProfileText::Encode(ToJson()));
    _prefs->Flush();
    return true;
  } catch (const std::exception& error) {
    platform::Log::Error("The profile could not be saved (" + platform::DescribeException(error) +
                         "); the profile stored before is kept.");
  }
  SaveFailed.Raise();
  return false;
}

// These values also fix the kind each field must have, because OfKind compares stored values with
// them. Changing a default's type would make profiles already stored count as wrong.
Profile Profile::DefaultProfile() { return Profile(0, true, {}); }

platform::JsonNode Profile::ToJson() const {
  platform::JsonNode items = platform::JsonNode::MakeArray();
  // Items are stored as texts holding their numbers, Tomato as "17", and FromJson accepts nothing
  // but texts. The full list is written, not KnownItems, so unknown numbers survive a save.
  for (const BallId item : UnlockedItems)
    items.Add(platform::JsonNode(std::to_string(static_cast<std::int32_t>(item))));
  platform::JsonNode document = platform::JsonNode::MakeObject();
  document.Set(std::string(BestScoreField), BestScore.ToJson());
  document.Set(std::string(SoundField), Sound.ToJson());
  document.Set(std::string(UnlockedItemsField), std::move(items));
  return document;
}

Profile Profile::Read(const platform::PreferencesStore& store, std::vector<std::string>& wrongKinds) {
  const std::optional<std::string> stored = store.GetString(ProfileKey);
  // Only an absent entry gives the default; a text that is present is decoded, and its failure
  // goes to the caller.
  return stored ? FromJson(ProfileText::Decode(*stored), wrongKinds) : DefaultProfile();
}

std::vector<BallId> Profile::KnownItems() const {
  std::vector<BallId> known;
  // Order and duplicates are kept: 17, 42, 0 becomes 17, 0.
  std::copy_if(UnlockedItems.begin(), UnlockedItems.end(), std::back_inserter(known), IsKnown);
  return known;
}

Profile Profile::FromJson(const platform::JsonNode& json, std::vector<std::string>& wrongKinds) {
  const Profile defaults = DefaultProfile();
  common::ProtectedValue bestScore = OfKind(common::ProtectedValue::FromJson(json.Find(BestScoreField)),
                                            defaults.BestScore, BestScoreField, wrongKinds);
  common::ProtectedValue sound =
      OfKind(common::ProtectedValue::FromJson(json.Find(SoundField)), defaults.Sound, SoundField, wrongKinds);
  std::vector<BallId> items;
  // A missing list, or a text in its place, is no items; an object gives its member values.
  if (const platform::JsonNode* list = json.Find(UnlockedItemsField)) {
    for (const platform::JsonNode& item : list->Children()) {
      // Stricter than the two fields above: one such item rejects the whole document instead of
      // falling back to a default.
      if (!item.IsText()) throw platform::FormatException("An unlocked item of the stored profile is not a text.");
      items.push_back(common::Extensions::ToEnum<BallId>(item.Text()));
    }
  }
  return Profile(std::move(bestScore), std::move(sound), std::move(items));
}

std::string Profile::KeepAside(const std::string& text) {
  platform::Prefs& prefs = *_prefs;
  // HasKey tells Free which names are taken, so that a copy kept earlier is not overwritten.
  const std::string key = platform::AsideName::Free(std::string(ProfileKey) + ".corrupt.",
                                                    [&prefs](const std::string& name) { return prefs.HasKey(name); });
  prefs.SetString(key, text);
  try {
    prefs.Flush();
  } catch (const std::exception& error) {
    // Only logged, because the copy is already set in the preferences and loading can go on; the
    // caller still gets the key to name in its warning.
    platform::Log::Error("The copy of the stored profile is not stored yet (" + platform::DescribeException(error) +
                         ").");
  }
  return key;
}

}  // namespace game
