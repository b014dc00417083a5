/*
 * Prints the stored profile as JSON, and converts between a stored profile text and its JSON
 * document, without starting the game. Run first decides whether the arguments are a profile
 * command at all, and returns nothing if not, so that the caller can read them another way. It
 * then finds the action and its input, which is an argument or standard input, and hands over to
 * Show, Decode or Encode. Those write results to `out` and complaints to `err`, turn failures to
 * open, parse or convert into messages, and return the exit code.
 */
#include "app/ProfileCommand.h"

#include <filesystem>
#include <istream>
#include <memory>
#include <ostream>

#include "common/runtime/EnumMembers.h"
#include "game/profile/Profile.h"
#include "game/profile/ProfileText.h"
#include "game/shell/Game.h"
#include "platform/base/Exceptions.h"
#include "platform/json/JsonText.h"
#include "platform/prefs/MemoryPreferences.h"
#include "platform/prefs/SqlitePreferences.h"
#include "platform/system/DataFolder.h"
#include "platform/system/RegularFile.h"

namespace app {
namespace {

// Also the exit code when the preferences database cannot be opened or read, not only for bad text
// or JSON.
constexpr int BadInput = 1;
constexpr int BadCommandLine = 2;
// A JSON document, or a stored profile text: never more than a stored profile holds.
constexpr std::size_t MaxInput = game::ProfileText::MaxDocumentLength;
constexpr const char* Usage = "usage: gustpanda [--data-dir DIR] profile show | decode [TEXT] | encode [JSON]";

// Blanks inside the text stay. For " ab\n" the first kept position is 1 and the last is 2, so the
// length is 2 - 1 + 1 = 2. A text of blanks alone becomes empty, which Decode reports in its own
// words.
std::string TrimmedInput(std::string text) {
  constexpr const char* blanks = " \t\r\n";
  const std::size_t first = text.find_first_not_of(blanks);
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// The JSON is put together by hand in a fixed order, such as {"BestScore": 12, "Sound": true,
// "UnlockedItems": []}. Only the item names are texts, so only they go through Quote.
std::string ShowProfile(const game::Profile& profile) {
  std::string text = "{\"BestScore\": " + std::to_string(profile.BestScore.Long());
  text += ", \"Sound\": ";
  text += profile.Sound.Bool() ? "true" : "false";
  text += ", \"UnlockedItems\": [";
  for (std::size_t i = 0; i < profile.UnlockedItems.size(); ++i) {
    if (i > 0) text += ", ";
    text += platform::JsonText::Quote(common::EnumName(profile.UnlockedItems[i]));
  }
  return text + "]}";
}

// Opens the data folder's database for reading only: looking sets nothing aside, makes no
// database or table and writes nothing.
int Show(const platform::DataFolder& dataFolder, std::ostream& out, std::ostream& err) {
  const std::filesystem::path file = dataFolder.Path() / game::Game::PreferencesFile;
  std::unique_ptr<platform::PreferencesStore> store;
  try {
    // A missing database is not an error: the profile is then read from a fresh store in memory,
    // and no file is made.
    if (platform::RegularFile::Exists(file, "The preferences database")) {
      store = std::make_unique<platform::SqlitePreferences>(file, platform::SqlitePreferences::Access::ReadOnly);
    } else {
      store = std::make_unique<platform::MemoryPreferences>();
    }
  } catch (const std::exception& error) {
    err << "gustpanda: cannot open the preferences: " << error.what() << "\n";
    return BadInput;
  }
  std::vector<std::string> wrongKinds;
  try {
    out << ShowProfile(game::Profile::Read(*store, wrongKinds)) << "\n";
  } catch (const std::exception& error) {
    err << "gustpanda: the stored profile cannot be read: " << platform::DescribeException(error) << "\n";
    return BadInput;
  }
  // A field of the wrong kind does not fail the command. The profile is already printed by now,
  // and the exit code stays 0.
  for (const std::string& field : wrongKinds)
    err << "gustpanda: the stored " << field << " has a value of the wrong kind; its default is shown\n";
  return 0;
}

// Expects `text` to be trimmed and no longer than MaxInput, which Run sees to.
int Decode(const std::string& text, std::ostream& out, std::ostream& err) {
  if (text.empty()) {
    err << "gustpanda: the input is empty; give a stored profile text\n";
    return BadInput;
  }
  try {
    // The whole conversion is finished before anything is printed, so a text that fails to decode
    // leaves nothing on `out`.
    out << platform::JsonText::Write(game::ProfileText::Decode(text)) << "\n";
    return 0;
  } catch (const std::exception& error) {
    err << "gustpanda: not a stored profile text: " << platform::DescribeException(error) << "\n";
    return BadInput;
  }
}

int Encode(const std::string& json, std::ostream& out, std::ostream& err) {
  // Checked before parsing, so that memory stays in proportion to what a profile can be.
  if (json.size() > MaxInput) {
    err << "gustpanda: the JSON document is larger than " << platform::RegularFile::LengthText(MaxInput)
        << ", more than a stored profile holds\n";
    return BadInput;
  }
  // Declared outside the two try blocks that share it. They are separate so that text which is not
  // valid JSON and a valid document which cannot be stored get different messages.
  platform::JsonNode document;
  try {
    document = platform::JsonText::Parse(json);
  } catch (const std::exception& error) {
    err << "gustpanda: not a JSON document of texts: " << platform::DescribeException(error) << "\n";
    return BadInput;
  }
  try {
    out << game::ProfileText::Encode(document) << "\n";
    return 0;
  } catch (const std::exception& error) {
    err << "gustpanda: the document cannot be stored: " << error.what() << "\n";
    return BadInput;
  }
}

// All of `in`, or one byte more than either command takes.
std::string ReadInput(std::istream& in) {
  // The extra byte tells an input that is too long from one that just fits, without reading an
  // endless stream to its end. A shorter input ends the read early, and gcount then gives the
  // length to keep.
  std::string text(MaxInput + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<std::size_t>(in.gcount()));
  return text;
}

}  // namespace

std::optional<int> ProfileCommand::Run(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out,
                                       std::ostream& err) {
  bool isProfileCommand = false;
  std::optional<std::filesystem::path> dataDir;
  std::vector<std::string> words;
  // Before the word "profile" only --data-dir may appear; anything else means this is another
  // command. After it, --data-dir is still taken out of the words, so "--data-dir D profile show"
  // and "profile show --data-dir D" come to the same.
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument == "--data-dir") {
      if (i + 1 == arguments.size() || arguments[i + 1].empty()) {
        // Until "profile" has been seen the command line may not be ours, so its error is left to
        // the caller's other parsers.
        if (!isProfileCommand) return std::nullopt;
        err << "gustpanda: --data-dir needs a folder\n";
        return BadCommandLine;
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
  // Reached with no arguments, or with nothing but --data-dir and its folder.
  if (!isProfileCommand) return std::nullopt;

  const std::string action = words.empty() ? "" : words[0];
  const bool takesInput = action == "decode" || action == "encode";
  // show stands alone, while decode and encode take at most one more word. JSON with spaces must
  // therefore be quoted in the shell, or it arrives as several words and gets the usage line.
  if ((action != "show" && !takesInput) || words.size() > (takesInput ? 2u : 1u)) {
    err << "gustpanda: " << Usage << "\n";
    return BadCommandLine;
  }
  if (action == "show") return Show(dataDir ? platform::DataFolder(*dataDir) : platform::DataFolder(), out, err);
  // Standard input is read only when no second word was given. An empty second word counts as
  // given.
  const std::string input = words.size() == 2 ? words[1] : ReadInput(in);
  if (action == "encode") return Encode(input, out, err);
  // Checked before decoding, as for encode.
  if (input.size() > MaxInput) {
    err << "gustpanda: the text is larger than " << platform::RegularFile::LengthText(MaxInput)
        << ", more than a stored profile holds\n";
    return BadInput;
  }
  return Decode(TrimmedInput(input), out, err);
}

}  // namespace app
