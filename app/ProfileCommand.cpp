#include "app/ProfileCommand.h"

#include <filesystem>
#include <istream>
#include <iterator>
#include <memory>
#include <ostream>

#include "common/EnumMembers.h"
#include "game/Profile.h"
#include "game/ProfileText.h"
#include "platform/base/Exceptions.h"
#include "platform/json/JsonText.h"
#include "platform/prefs/Prefs.h"
#include "platform/prefs/SqlitePreferences.h"
#include "platform/system/Application.h"

namespace app {
namespace {

constexpr int kBadInput = 1;
constexpr int kBadCommandLine = 2;
constexpr const char* kUsage = "usage: gustpanda [--data-dir DIR] profile show | decode [TEXT] | encode [JSON]";

std::string TrimmedInput(std::string text) {
  constexpr const char* blanks = " \t\r\n";
  const std::size_t first = text.find_first_not_of(blanks);
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::string ShowProfile(const game::Profile& profile) {
  using ValueType = common::ProtectedValue::ValueType;
  std::string text = "{\"BestScore\": ";
  text += profile.BestScore.Type() == ValueType::Int64 ? std::to_string(profile.BestScore.Long())
                                                       : platform::JsonText::Quote(profile.BestScore.ToString());
  text += ", \"Sound\": ";
  text += profile.Sound.Type() == ValueType::Boolean ? (profile.Sound.Bool() ? "true" : "false")
                                                     : platform::JsonText::Quote(profile.Sound.ToString());
  text += ", \"UnlockedItems\": [";
  for (std::size_t i = 0; i < profile.UnlockedItems.size(); ++i) {
    if (i > 0) text += ", ";
    text += platform::JsonText::Quote(common::EnumName(profile.UnlockedItems[i]));
  }
  return text + "]}";
}

int Show(std::ostream& out, std::ostream& err) {
  const std::filesystem::path file = platform::Application::DataFolder() / "prefs.sqlite";
  try {
    // Looking must not make a database where there is none.
    if (std::filesystem::exists(file)) platform::Prefs::Install(std::make_unique<platform::SqlitePreferences>(file));
  } catch (const std::exception& error) {
    err << "gustpanda: cannot open the preferences: " << error.what() << "\n";
    return kBadInput;
  }
  try {
    out << ShowProfile(game::Profile::Load()) << "\n";
  } catch (const std::exception& error) {
    err << "gustpanda: the stored profile cannot be read: " << platform::DescribeException(error) << "\n";
    platform::Prefs::Install(nullptr);
    return kBadInput;
  }
  platform::Prefs::Install(nullptr);
  return 0;
}

int Decode(const std::string& text, std::ostream& out, std::ostream& err) {
  try {
    out << platform::JsonText::Write(game::ProfileText::Decode(text)) << "\n";
    return 0;
  } catch (const std::exception& error) {
    err << "gustpanda: not a stored profile text: " << platform::DescribeException(error) << "\n";
    return kBadInput;
  }
}

int Encode(const std::string& json, std::ostream& out, std::ostream& err) {
  try {
    out << game::ProfileText::Encode(platform::JsonText::Parse(json)) << "\n";
    return 0;
  } catch (const std::exception& error) {
    err << "gustpanda: not a JSON document of texts: " << platform::DescribeException(error) << "\n";
    return kBadInput;
  }
}

}  // namespace

std::optional<int> ProfileCommand::Run(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out,
                                       std::ostream& err) {
  bool isProfileCommand = false;
  std::optional<std::filesystem::path> dataDir;
  std::vector<std::string> words;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument == "--data-dir") {
      if (i + 1 == arguments.size() || arguments[i + 1].empty()) {
        if (!isProfileCommand) return std::nullopt;
        err << "gustpanda: --data-dir needs a folder\n";
        return kBadCommandLine;
      }
      dataDir = arguments[++i];
    } else if (isProfileCommand) {
      words.push_back(argument);
    } else if (argument == "profile") {
      isProfileCommand = true;
    } else {
      return std::nullopt;
    }
  }
  if (!isProfileCommand) return std::nullopt;

  const std::string action = words.empty() ? "" : words[0];
  const bool takesInput = action == "decode" || action == "encode";
  if ((action != "show" && !takesInput) || words.size() > (takesInput ? 2u : 1u)) {
    err << "gustpanda: " << kUsage << "\n";
    return kBadCommandLine;
  }
  if (dataDir) platform::Application::SetDataFolder(*dataDir);
  if (action == "show") return Show(out, err);
  const std::string input = words.size() == 2 ? words[1] : std::string(std::istreambuf_iterator<char>(in), {});
  return action == "decode" ? Decode(TrimmedInput(input), out, err) : Encode(input, out, err);
}

}  // namespace app
