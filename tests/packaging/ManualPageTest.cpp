#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/ChildProcess.h"
#include "tests/support/TempFolder.h"

namespace {

using Names = std::set<std::string>;

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

const std::string Binary = GP_BINARY_DIR "/gustpanda";

std::string Help(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), Binary);
  const gptest::ProcessResult result = gptest::RunProcess(arguments);
  EXPECT_EQ(result.exitCode, 0) << result.err;
  return result.out;
}

// The options a help text describes: the first word of each line indented by two spaces.
Names HelpOptions(const std::string& help) {
  Names options;
  for (const std::string& line : Lines(help)) {
    if (line.starts_with("  --")) options.insert(line.substr(2, line.find(' ', 2) - 2));
  }
  return options;
}

std::string Joined(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& word : words) text += (text.empty() ? "" : " ") + word;
  return text;
}

// The commands of the help's lines "gustpanda [...] profile show | decode [TEXT] | ...": the
// words before the first option, each alternative after a " | " taking the place of the last.
Names HelpCommands(const std::string& help) {
  Names commands;
  for (const std::string& line : Lines(help)) {
    if (!line.starts_with("gustpanda ")) continue;
    std::istringstream words(line.substr(0, line.find(':')));
    std::vector<std::string> command;
    bool optional = false;
    for (std::string word; words >> word;) {
      // What stands in brackets, over one word or more, is an optional argument.
      if (word.starts_with('[')) optional = true;
      if (optional) {
        optional = !word.ends_with(']');
        continue;
      }
      if (word == "gustpanda") continue;
      if (word.starts_with('-')) break;
      if (word == "|") {
        commands.insert(Joined(command));
        command.pop_back();
      } else {
        command.push_back(word);
      }
    }
    if (!command.empty()) commands.insert(Joined(command));
  }
  return commands;
}

std::string Unescaped(std::string text) {
  for (std::size_t at = text.find("\\-"); at != std::string::npos; at = text.find("\\-", at)) text.erase(at, 1);
  return text;
}

// The terms of the section `heading` of a manual page: what follows the font macro (.B, .BI,
// .BR) on the line after each .TP, up to its first space, or its first quoted argument.
Names PageTerms(const std::string& page, std::string_view heading) {
  Names terms;
  bool inSection = false;
  bool afterTP = false;
  for (const std::string& line : Lines(page)) {
    if (line.starts_with(".SH ")) {
      inSection = line.substr(4) == heading;
    } else if (inSection && afterTP) {
      const std::size_t start = line.find(' ') + 1;
      const bool quoted = line[start] == '"';
      const std::size_t end = line.find(quoted ? '"' : ' ', start + 1);
      terms.insert(Unescaped(line.substr(start + quoted, end - start - quoted)));
    }
    afterTP = line == ".TP";
  }
  return terms;
}

const std::string Page = gptest::ReadFileBytes(GP_SOURCE_DIR "/packaging/gustpanda.6");

struct SectionCase {
  const char* heading;
  std::vector<std::string> helpArguments;
};

TEST(ManualPage, EachOptionsSectionListsTheOptionsOfItsHelpAndNoOthers) {
  const SectionCase cases[] = {{"OPTIONS", {"--help"}}, {"SIM OPTIONS", {"sim", "--help"}}};
  for (const SectionCase& c : cases) {
    SCOPED_TRACE(c.heading);
    const Names options = HelpOptions(Help(c.helpArguments));
    EXPECT_GT(options.size(), 5u);
    EXPECT_EQ(PageTerms(Page, c.heading), options);
  }
}

TEST(ManualPage, ListsTheCommandsOfTheHelpAndNoOthers) {
  const Names commands = HelpCommands(Help({"--help"}));
  EXPECT_EQ(commands, (Names{"profile decode", "profile encode", "profile show", "sim"}));
  EXPECT_EQ(PageTerms(Page, "COMMANDS"), commands);
}

TEST(ManualPage, NamesTheProgramsVersion) {
  std::string version = Help({"--version"});
  version.erase(0, version.find(' ') + 1);
  version.pop_back();
  EXPECT_NE(Page.find("\n.TH GUSTPANDA 6 "), std::string::npos);
  EXPECT_NE(Page.find(" \"Gust Panda " + version + "\" "), std::string::npos) << version;
}

}  // namespace
