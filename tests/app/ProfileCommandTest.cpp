/*
 * Runs the built game as a child process and checks its profile command, and what the game itself
 * does with damaged profiles, by exit code, output and what is left in the data folder. A test
 * puts a preferences database, or something that is not one, at prefs.sqlite in the fixture's
 * folder, lets the program work on it, and compares the results. The profile is one encoded text
 * under the key T, which the tests also write and read directly through SqlitePreferences,
 * ProfileText and JsonText. What a test stores has to be in place before the program starts.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/profile/ProfileText.h"
#include "platform/json/JsonText.h"
#include "platform/prefs/SqlitePreferences.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/SqliteConnection.h"
#include "tests/support/TempFolder.h"

namespace {

using Arguments = std::vector<std::string>;

const std::string Program = GP_BINARY_DIR "/gustpanda";
// The stored form keeps numbers and flags as texts in pairs. The show command prints the first of
// each pair as a plain value, 57 and false, and the items 7 and 19 as Hammer and Bread.
const std::string Document = R"({"BestScore": ["57", "1"], "Sound": ["False", "0"], "UnlockedItems": ["7", "19"]})";

class ProfileCommand : public ::testing::Test {
 protected:
  // Puts the data folder before the command's own arguments, so {"profile", "show"} becomes
  // gustpanda --data-dir <folder> profile show. The input goes to the child process.
  gptest::ProcessResult Run(const Arguments& arguments, std::string_view input = {}) {
    Arguments command{Program, "--data-dir", data.Path().string()};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return gptest::RunProcess(command, input);
  }

  // GoogleTest builds a new fixture for each test, so no test sees another's database.
  gptest::TempFolder data;
};

TEST_F(ProfileCommand, EncodeAndDecodeTurnDocumentsIntoStoredTextsAndBack) {
  const gptest::ProcessResult encoded = Run({"profile", "encode", Document});
  ASSERT_EQ(encoded.exitCode, 0) << encoded.err;
  // The program ends its output with a newline that is not part of the stored text, so the last
  // character is dropped before decoding.
  EXPECT_EQ(game::ProfileText::Decode(encoded.out.substr(0, encoded.out.size() - 1)),
            platform::JsonText::Parse(Document));
  // Here the newline stays on, both as input and as an argument below: decode has to accept it, so
  // that encode's output can be passed on as it is.
  const gptest::ProcessResult fromInput = Run({"profile", "decode"}, encoded.out);
  EXPECT_EQ(fromInput.out, Document + "\n");
  EXPECT_EQ(Run({"profile", "decode", encoded.out}).out, fromInput.out);
  EXPECT_EQ(Run({"profile", "encode"}, Document).exitCode, 0);
  EXPECT_FALSE(std::filesystem::exists(data / "prefs.sqlite"));
}

TEST_F(ProfileCommand, ShowPrintsTheProfileOfTheDataFolderWithoutMakingOne) {
  EXPECT_EQ(Run({"profile", "show"}).out, "{\"BestScore\": 0, \"Sound\": true, \"UnlockedItems\": []}\n");
  EXPECT_FALSE(std::filesystem::exists(data / "prefs.sqlite"));
  platform::SqlitePreferences(data / "prefs.sqlite")
      .SetString("T", game::ProfileText::Encode(platform::JsonText::Parse(Document)));
  // Run puts --data-dir before the command; this call puts it last, which must work as well.
  const gptest::ProcessResult shown =
      gptest::RunProcess({Program, "profile", "show", "--data-dir", data.Path().string()});
  EXPECT_EQ(shown.exitCode, 0) << shown.err;
  EXPECT_EQ(shown.out, "{\"BestScore\": 57, \"Sound\": false, \"UnlockedItems\": [\"Hammer\", \"Bread\"]}\n");
}

// A database holding Document's profile, with eight bytes written over its key index.
void StoreWithDamagedKeyIndex(const std::filesystem::path& file) {
  platform::SqlitePreferences(file).SetString("T", game::ProfileText::Encode(platform::JsonText::Parse(Document)));
  int page = 0;
  int pageSize = 0;
  {
    // The block ends the connection before the file's bytes are read and changed below.
    gptest::SqliteConnection connection(file);
    // SQLite gives names of this form to the indexes it makes itself for PRIMARY KEY and UNIQUE
    // constraints; rootpage is the number of the page where such an index starts.
    page = std::stoi(connection.Text("SELECT rootpage FROM sqlite_master WHERE name LIKE 'sqlite_autoindex%'"));
    pageSize = std::stoi(connection.Text("PRAGMA page_size"));
  }
  std::string bytes = gptest::ReadFileBytes(file);
  // SQLite counts pages from 1, so with root page 3 and 4096 bytes a page the writing starts at
  // byte 8192. Eight bytes replace eight, so the file keeps its size and the table's own pages
  // stay whole.
  bytes.replace(static_cast<std::size_t>((page - 1) * pageSize), 8, "damaged!");
  gptest::WriteFileBytes(file, bytes);
}

// Every file of the data folder with the size and a hash of its bytes.
std::map<std::string, std::string> FolderContent(const std::filesystem::path& folder) {
  // The map sorts by name, so two listings compare equal whatever order the directory iterator
  // gives. A file that SQLite leaves beside the database would show up as one more entry.
  std::map<std::string, std::string> content;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string bytes = gptest::ReadFileBytes(entry.path());
    content[entry.path().filename().string()] =
        std::to_string(bytes.size()) + " bytes, hash " + std::to_string(std::hash<std::string>()(bytes));
  }
  return content;
}

TEST_F(ProfileCommand, ShowChangesNothingInTheDataFolder) {
  const auto file = data / "prefs.sqlite";
  const std::string wrongKinds =
      game::ProfileText::Encode(platform::JsonText::Parse(R"({"BestScore": ["abc", "3"], "Sound": ["", "3"]})"));
  // Each case makes its file through a function, so the file comes into being just before its own
  // run and not while the table is built. The first two files hold no profile store and give exit
  // code 1; the last two can still be read, where values of the wrong kind fall back to the
  // defaults.
  const struct {
    const char* what;
    std::function<void()> make;
    int exitCode;
    const char* shown;
  } cases[] = {
      {"not a database", [&] { gptest::WriteFileBytes(file, "best score 12\n"); }, 1, ""},
      {"another program's database", [&] { gptest::SqliteConnection(file).Execute("CREATE TABLE scores(n)"); }, 1, ""},
      {"a damaged key index", [&] { StoreWithDamagedKeyIndex(file); }, 0,
       "{\"BestScore\": 57, \"Sound\": false, \"UnlockedItems\": [\"Hammer\", \"Bread\"]}\n"},
      {"values of the wrong kind", [&] { platform::SqlitePreferences(file).SetString("T", wrongKinds); }, 0,
       "{\"BestScore\": 0, \"Sound\": true, \"UnlockedItems\": []}\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.make();
    // Taken after the case has made its file, so a difference afterwards can only come from the
    // show command.
    const auto before = FolderContent(data.Path());
    const gptest::ProcessResult result = Run({"profile", "show"});
    EXPECT_EQ(result.exitCode, c.exitCode) << result.err;
    EXPECT_EQ(result.out, c.shown);
    EXPECT_EQ(FolderContent(data.Path()), before);
    // The next case needs the name free: SqlitePreferences would otherwise open what the case
    // before it left there.
    std::filesystem::remove(file);
  }
}

// Nothing waits on a pipe, and what is not a database file is named, not opened.
TEST_F(ProfileCommand, ShowRefusesAPreferencesNameThatHoldsNoRegularFile) {
  const auto file = data / "prefs.sqlite";
  const struct {
    const char* what;
    std::function<void()> make;
    const char* reason;
  } cases[] = {
      {"a named pipe", [&] { mkfifo(file.c_str(), 0600); }, "is a named pipe, not a regular file."},
      {"a folder", [&] { std::filesystem::create_directory(file); }, "is a folder, not a regular file."},
      {"a link to nothing", [&] { std::filesystem::create_symlink(data / "gone", file); },
       "is a symbolic link to nothing."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.make();
    const gptest::ProcessResult result = Run({"profile", "show"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "gustpanda: cannot open the preferences: The preferences database " + file.string() + " " +
                              c.reason + "\n");
    // This removes the link itself, not its target, and the folder because it is empty. Without it
    // the next case could not make its own entry under the same name.
    std::filesystem::remove(file);
  }
  // Opening a database through the link with leave to create it would have made this file.
  EXPECT_FALSE(std::filesystem::exists(data / "gone"));
}

TEST_F(ProfileCommand, BadInputGivesOneLineAndExitCodeOne) {
  // This text is no valid profile and makes the last input, show, fail. The others bring their bad
  // input with them.
  platform::SqlitePreferences(data / "prefs.sqlite").SetString("T", "damaged");
  // The two encode inputs fail for different reasons: the first is complete JSON but holds a bare
  // number, the second breaks off after the colon.
  const Arguments inputs[] = {{"profile", "decode", "not a stored text"},
                              {"profile", "decode", "QUJD"},
                              {"profile", "encode", R"({"a": 5})"},
                              {"profile", "encode", R"({"a": )"},
                              {"profile", "show"}};
  for (const Arguments& arguments : inputs) {
    const gptest::ProcessResult result = Run(arguments);
    EXPECT_EQ(result.exitCode, 1) << arguments.back();
    EXPECT_EQ(result.out, "") << arguments.back();
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    EXPECT_TRUE(result.err.starts_with("gustpanda: ")) << result.err;
  }
  // The failed show must leave the stored text as it was, neither repaired nor replaced by
  // defaults.
  EXPECT_EQ(platform::SqlitePreferences(data / "prefs.sqlite").GetString("T"), "damaged");
  // These are mistakes in the command line itself, an action missing or unknown or an argument too
  // many. They give 2, while bad content gives 1.
  const Arguments malformed[] = {
      {"profile"}, {"profile", "list"}, {"profile", "show", "extra"}, {"profile", "decode", "a", "b"}};
  for (const Arguments& arguments : malformed) EXPECT_EQ(Run(arguments).exitCode, 2) << arguments.back();
}

TEST_F(ProfileCommand, InputIsLimitedToWhatAStoredProfileHolds) {
  // Each empty array takes 3 bytes of text and 5 of the binary node form.
  std::string arrays = "[[]";
  while (arrays.size() + 4 < game::ProfileText::MaxDocumentLength) arrays += ",[]";
  // With a limit of 1048576 the text ends at 1048573 characters and passes the check on its
  // length. Its 349524 inner arrays take 1747620 bytes in the binary form, so the refusal has to
  // come from the second check.
  arrays += "]";
  const struct {
    const char* what;
    const char* action;
    std::string input;
    const char* refusal;
  } cases[] = {
      {"a text over 1 MiB", "encode", "[\"" + std::string(game::ProfileText::MaxDocumentLength, 'x') + "\"]",
       "gustpanda: the JSON document is larger than 1 MiB, more than a stored profile holds\n"},
      {"a binary form over 1 MiB", "encode", arrays,
       "bytes in the binary node form; a stored profile holds at most 1048576.\n"},
      {"a stored text over 1 MiB", "decode", std::string(game::ProfileText::MaxDocumentLength + 1, 'A'),
       "gustpanda: the text is larger than 1 MiB, more than a stored profile holds\n"},
      {"empty input to decode", "decode", "", "gustpanda: the input is empty; give a stored profile text\n"},
      {"blank input to decode", "decode", " \n\t", "gustpanda: the input is empty; give a stored profile text\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The text goes in as input because Linux limits the length of a single command-line argument,
    // to 128 KiB with 4 KiB pages.
    const gptest::ProcessResult result = Run({"profile", c.action}, c.input);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, "");
    // Just the start and the end are compared, because the message on the binary form has a byte
    // count in between that the table leaves out.
    EXPECT_TRUE(result.err.starts_with("gustpanda: ") && result.err.ends_with(c.refusal)) << result.err;
  }
  // 5 bytes for the array, 1 for the tag, 3 for the length, then the text: 1 MiB exactly.
  const std::string largest = R"([")" + std::string(game::ProfileText::MaxDocumentLength - 9, 'x') + R"("])";
  // The JSON text itself is five characters below the limit, so this input tests the binary form
  // at its largest allowed size.
  const gptest::ProcessResult encoded = Run({"profile", "encode"}, largest);
  ASSERT_EQ(encoded.exitCode, 0) << encoded.err;
  EXPECT_EQ(Run({"profile", "decode"}, encoded.out).out, largest + "\n") << "what encode writes, decode reads";
}

TEST_F(ProfileCommand, TheGameKeepsTheProfileOfADatabaseWithADamagedIndex) {
  StoreWithDamagedKeyIndex(data / "prefs.sqlite");
  const gptest::ProcessResult game = Run({"--headless", "--frames", "1"});
  ASSERT_EQ(game.exitCode, 0) << game.err;
  // The one entry is the key T. The damage is in the index, so the row itself can still be read
  // from the table.
  EXPECT_NE(game.err.find("with the 1 entry that could still be read"), std::string::npos) << game.err;
  // A second process reads the profile after the game has ended, so it must be in the database and
  // not just in the game's memory.
  EXPECT_EQ(Run({"profile", "show"}).out,
            "{\"BestScore\": 57, \"Sound\": false, \"UnlockedItems\": [\"Hammer\", \"Bread\"]}\n");
}

TEST_F(ProfileCommand, TheGameRecoversFromADamagedStoredProfile) {
  platform::SqlitePreferences(data / "prefs.sqlite").SetString("T", "QlpoOTFBWSZTWT2ybbwAAB==");
  const gptest::ProcessResult game = Run({"--headless", "--frames", "30"});
  ASSERT_EQ(game.exitCode, 0) << game.err;
  EXPECT_NE(game.err.find("its text is kept under the preferences key T.corrupt."), std::string::npos) << game.err;

  const platform::SqlitePreferences stored(data / "prefs.sqlite");
  // The game has put a profile of default values under T in place of the text it could not read.
  EXPECT_EQ(game::ProfileText::Decode(*stored.GetString("T")),
            platform::JsonText::Parse(R"({"BestScore": ["0", "1"], "Sound": ["True", "0"], "UnlockedItems": []})"));
  // The key goes on after "T.corrupt." with a part the test does not know, so the whole key is cut
  // out of the log, up to the next space.
  const std::size_t keyStart = game.err.find("T.corrupt.");
  const std::string key = game.err.substr(keyStart, game.err.find(' ', keyStart) - keyStart);
  // The unreadable text must be kept unchanged, character for character.
  EXPECT_EQ(stored.GetString(key), "QlpoOTFBWSZTWT2ybbwAAB==");
}

}  // namespace
