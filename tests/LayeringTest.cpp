/*
 * Reads the include lines of the source tree and reports those that go against its layering.
 * LayeringFaults walks the folders, takes each include out of the text and hands it to Check,
 * which applies the third-party rule, then the order of the top folders, then the floors within
 * one top folder. The tables below are the rules themselves, so a new folder must be entered there
 * before its files pass. One test runs this over the real tree, the other over small trees with
 * known answers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// The floors of each folder of the tree, lowest first (the README's tree table shows the same).
// A folder includes only folders on floors below its own; folders that share a floor include
// neither.
const std::vector<std::vector<std::string_view>> PlatformFloors = {
    {"base"},
    {"text"},
    {"system"},
    {"crypto", "compression", "net", "prefs"},
    {"json"},
    {"time"},
    {"input"},
    {"core"},
    {"audio", "physics", "services"},
    {"anim"},
    {"ui"},
    {"render", "localservices"},
};
// Each top folder has a list of its own, so a name such as `services` can stand in several of them
// on different floors.
const std::vector<std::vector<std::string_view>> CommonFloors = {
    {"runtime"},
    {"codecs", "tasks", "time", "tweens", "services"},
    {"values", "widgets", "debug"},
};

// A floor's number is its position in the list, counted from 0: `sound` and `run` are on floor 3,
// `flow` on floor 4. Inserting a floor shifts the numbers that the faults print and the cases
// below expect.
const std::vector<std::vector<std::string_view>> GameFloors = {
    {"art"},   {"kinds"},        {"profile", "text", "services", "audio"}, {"sound", "run"}, {"flow"},
    {"scene"}, {"shell", "sim"},
};

struct FolderFloors {
  std::string_view top;
  const std::vector<std::vector<std::string_view>>& floors;
};
// `app` has no entry, so includes among its own files are not held to any floors.
const std::vector<FolderFloors> Floors = {{"platform", PlatformFloors}, {"common", CommonFloors}, {"game", GameFloors}};

// The tree's own order: each includes only those before it. The folders of tests, benchmarks,
// fuzz targets and packaging tools stand above all of them.
const std::vector<std::string_view> TreeOrder = {"platform", "common", "game", "app"};
// These have no rank in TreeOrder and no floors, so Check holds their files to the third-party
// rule alone.
const std::vector<std::string_view> OutsideFolders = {"tests", "bench", "fuzz", "packaging"};

struct ThirdPartyLibrary {
  std::string_view name;
  std::regex header;
};

// Libraries whose headers only .cpp files under platform/ include.
const std::vector<ThirdPartyLibrary>& ThirdPartyLibraries() {
  // Built on the first call and kept, because LibraryOf goes through the patterns for every
  // include and compiling a regex is slow.
  static const std::vector<ThirdPartyLibrary> libraries = {
      {"SDL2", std::regex(R"(^(SDL2/.*|SDL(_\w+)?\.h)$)")},
      {"Box2D", std::regex(R"(^box2d/.*)")},
      {"Dear ImGui", std::regex(R"(^(imgui/.*|imgui(_\w+)?\.h|imconfig\.h)$)")},
      {"SQLite", std::regex(R"(^sqlite3(ext)?\.h$)")},
      {"OpenSSL", std::regex(R"(^openssl/.*)")},
      {"libbz2", std::regex(R"(^bzlib\.h$)")},
      {"fontconfig", std::regex(R"(^fontconfig/.*)")},
      {"nlohmann-json", std::regex(R"(^nlohmann/.*)")},
      {"libbacktrace", std::regex(R"(^backtrace\.h$)")},
  };
  return libraries;
}

// Null for a folder without floors, such as `app` or `tests`; Check then has nothing further to
// compare.
const std::vector<std::vector<std::string_view>>* FloorsOf(std::string_view top) {
  for (const FolderFloors& entry : Floors) {
    if (entry.top == top) return &entry.floors;
  }
  return nullptr;
}

std::optional<std::size_t> FloorOf(const std::vector<std::vector<std::string_view>>& floors, std::string_view folder) {
  for (std::size_t floor = 0; floor < floors.size(); ++floor) {
    const auto& folders = floors[floor];
    if (std::find(folders.begin(), folders.end(), folder) != folders.end()) return floor;
  }
  return std::nullopt;
}

std::optional<std::size_t> TreeRankOf(std::string_view folder) {
  const auto found = std::find(TreeOrder.begin(), TreeOrder.end(), folder);
  if (found == TreeOrder.end()) return std::nullopt;
  return static_cast<std::size_t>(found - TreeOrder.begin());
}

const ThirdPartyLibrary* LibraryOf(const std::string& header) {
  for (const ThirdPartyLibrary& library : ThirdPartyLibraries()) {
    // The whole header path has to match, so "SDL_image.h" counts as SDL2 while a header of the
    // tree that merely ends in "SDL.h" does not.
    if (std::regex_match(header, library.header)) return &library;
  }
  return nullptr;
}

// The path components of a relative path as texts ("platform/ui/Label.h": platform, ui, Label.h).
std::vector<std::string> Parts(const fs::path& path) {
  std::vector<std::string> parts;
  for (const fs::path& part : path) parts.push_back(part.string());
  return parts;
}

// What is wrong with one include of `file` (relative to the root), or nothing.
std::optional<std::string> Check(const fs::path& file, const std::string& header) {
  const std::vector<std::string> from = Parts(file);
  const std::vector<std::string> to = Parts(fs::path(header));
  const std::string& top = from.front();

  // This rule comes first and settles the include either way: a library's header does not begin
  // with a folder of the tree, so the steps below would let it pass.
  if (const ThirdPartyLibrary* library = LibraryOf(header)) {
    // The one exception: .cpp files under tests/support/ may include SQLite. More than two parts
    // means that from[1] is a folder and not the file's own name.
    const bool sqliteInTestSupport = library->name == "SQLite" && from.size() > 2 && from[1] == "support" &&
                                     top == "tests" && file.extension() == ".cpp";
    if (top != "platform" && !sqliteInTestSupport) {
      return "includes the " + std::string(library->name) + " header <" + header + ">, which only platform/ may use";
    }
    if (top == "platform" && file.extension() != ".cpp") {
      return "is a platform header and includes the " + std::string(library->name) + " header <" + header +
             ">; only .cpp files may";
    }
    return std::nullopt;
  }

  const std::optional<std::size_t> target = TreeRankOf(to.front());
  // Standard headers and other paths that do not begin with a ranked folder are not judged.
  if (!target) return std::nullopt;
  // Only an include that goes up is a fault here. With platform at rank 0 and common at rank 1,
  // platform including common is refused and the reverse goes on to be accepted below.
  if (const std::optional<std::size_t> source = TreeRankOf(top); source && *target > *source) {
    return top + "/ includes " + to.front() + "/, which stands above it";
  }
  const auto* floors = FloorsOf(top);
  // From here on both ends lie in the same top folder, and only the floors of their subfolders
  // matter.
  if (!floors || to.front() != top) return std::nullopt;

  const std::string own = from.size() > 2 ? from[1] : std::string();
  const std::optional<std::size_t> ownFloor = from.size() > 2 ? FloorOf(*floors, from[1]) : std::nullopt;
  if (!ownFloor) return top + "/" + own + " is on no floor of " + top + "/";
  const std::optional<std::size_t> targetFloor = to.size() > 2 ? FloorOf(*floors, to[1]) : std::nullopt;
  if (!targetFloor) return "includes \"" + header + "\", which is on no floor of " + top + "/";
  // Files of one folder may include each other. Between different folders an equal floor is
  // refused too, hence >=: audio and physics are both on floor 8, so neither may include the
  // other.
  if (from[1] != to[1] && *targetFloor >= *ownFloor) {
    return top + "/" + from[1] + " (floor " + std::to_string(*ownFloor) + ") includes " + top + "/" + to[1] +
           " (floor " + std::to_string(*targetFloor) + "), which is not below it";
  }
  return std::nullopt;
}

bool IsSourceFile(const fs::path& file) {
  const std::string extension = file.extension().string();
  return extension == ".h" || extension == ".hpp" || extension == ".cpp" || extension == ".cc";
}

// Every include of the tree below `root` that breaks its order, as "file:line: what".
std::vector<std::string> LayeringFaults(const fs::path& root) {
  // Takes both forms of include, with spaces allowed around the #, and captures the path between
  // the delimiters. It must start the line, so an include behind // is not seen; conditional
  // blocks are not evaluated, so an include inside one counts whatever its condition.
  static const std::regex include(R"(^\s*#\s*include\s*[<"]([^>"]+)[>"])");
  std::vector<std::string> faults;
  std::vector<std::string_view> folders(TreeOrder.begin(), TreeOrder.end());
  folders.insert(folders.end(), OutsideFolders.begin(), OutsideFolders.end());
  for (const std::string_view folder : folders) {
    // Absent folders are skipped, which lets the cases below use a tree that holds a single file.
    if (!fs::is_directory(root / folder)) continue;
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder)) {
      if (entry.is_regular_file() && IsSourceFile(entry.path())) files.push_back(entry.path());
    }
    // The order of a directory iteration is unspecified; sorting makes the report the same on
    // every run.
    std::sort(files.begin(), files.end());
    for (const fs::path& path : files) {
      // Check reads the top folder from the first part of the path, so the path must be relative
      // to the root.
      const fs::path file = path.lexically_relative(root);
      std::ifstream stream(path);
      std::string line;
      // The loop header advances the number, so lines skipped by `continue` are counted too and
      // the faults name the true line.
      for (int number = 1; std::getline(stream, line); ++number) {
        std::smatch match;
        if (!std::regex_search(line, match, include)) continue;
        if (const std::optional<std::string> fault = Check(file, match[1].str())) {
          faults.push_back(file.string() + ":" + std::to_string(number) + ": " + *fault);
        }
      }
    }
  }
  return faults;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

TEST(Layering, EveryIncludeOfTheTreeKeepsItsOrder) {
  // The real tree, whose root the build passes in as GP_SOURCE_DIR. On failure all the faults are
  // printed, not just the first.
  const std::vector<std::string> faults = LayeringFaults(GP_SOURCE_DIR);
  EXPECT_TRUE(faults.empty()) << Joined(faults);
}

// Puts each case's file alone into a fresh temporary tree and runs the same scan as the test
// above, so the reading of lines is tested along with the rules.
TEST(Layering, AnIncludeAgainstTheOrderIsNamedWithItsFileAndLine) {
  struct Case {
    const char* file;
    const char* include;
    // What the one fault says; empty where the include is allowed.
    const char* fault;
  };
  const Case cases[] = {
      {"platform/ui/Label.cpp", "\"platform/core/Component.h\"", ""},
      {"platform/physics/PhysicsWorld.cpp", "\"platform/ui/UIRoot.h\"",
       "platform/physics (floor 8) includes platform/ui (floor 10), which is not below it"},
      {"platform/audio/AudioSource.cpp", "\"platform/physics/Collider2D.h\"",
       "platform/audio (floor 8) includes platform/physics (floor 8)"},
      {"platform/text/Culture.h", "\"platform/extras/Thing.h\"",
       "includes \"platform/extras/Thing.h\", which is on no floor of platform/"},
      {"platform/extras/Thing.cpp", "\"platform/base/Log.h\"", "platform/extras is on no floor of platform/"},
      {"common/widgets/GameButton.cpp", "\"common/tasks/TaskScheduler.h\"", ""},
      {"common/tasks/TaskScheduler.cpp", "\"common/widgets/TweenPanel.h\"",
       "common/tasks (floor 1) includes common/widgets (floor 2), which is not below it"},
      {"common/Loose.cpp", "\"common/runtime/Script.h\"", "common/ is on no floor of common/"},
      {"game/flow/UI.cpp", "\"game/run/Engine.h\"", ""},
      {"game/run/Engine.cpp", "\"game/flow/UI.h\"",
       "game/run (floor 3) includes game/flow (floor 4), which is not below it"},
      {"game/sound/EffectSynth.cpp", "\"game/run/Panda.h\"", "game/sound (floor 3) includes game/run (floor 3)"},
      {"game/kinds/ThrownKinds.h", "\"game/art/BallArt.h\"", ""},
      {"game/art/BallArt.cpp", "\"game/kinds/BallId.h\"",
       "game/art (floor 0) includes game/kinds (floor 1), which is not below it"},
      {"platform/render/Canvas.cpp", "<SDL.h>", ""},
      {"platform/render/Canvas.h", "<SDL.h>", "is a platform header and includes the SDL2 header <SDL.h>"},
      {"platform/json/JsonText.cpp", "\"common/codecs/Md5.h\"", "platform/ includes common/, which stands above it"},
      {"common/codecs/Md5.cpp", "\"game/profile/Profile.h\"", "common/ includes game/"},
      {"common/codecs/Md5.cpp", "<openssl/evp.h>",
       "includes the OpenSSL header <openssl/evp.h>, which only platform/ may use"},
      {"game/run/Panda.cpp", "<box2d/box2d.h>", "the Box2D header"},
      {"app/main.cpp", "<nlohmann/json.hpp>", "the nlohmann-json header"},
      {"bench/Frame.cpp", "<imgui.h>", "the Dear ImGui header"},
      {"fuzz/Reader.cpp", "<bzlib.h>", "the libbz2 header"},
      {"tests/support/Database.cpp", "<sqlite3.h>", ""},
      {"tests/support/Database.h", "<sqlite3.h>", "the SQLite header"},
      {"tests/game/profile/ProfileTest.cpp", "<sqlite3.h>", "the SQLite header"},
      {"tests/game/profile/ProfileTest.cpp", "\"app/CommandLine.h\"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " includes " + c.include);
    const gptest::TempFolder tree;
    fs::create_directories((tree / c.file).parent_path());
    tree.Write(c.file, std::string("// one line before\n#include ") + c.include + "\n");
    const std::vector<std::string> faults = LayeringFaults(tree.Path());
    if (*c.fault == '\0') {
      EXPECT_TRUE(faults.empty()) << Joined(faults);
      continue;
    }
    // ASSERT and not EXPECT, because front() below needs an element; a failure here ends the test
    // and leaves the remaining cases unrun.
    ASSERT_EQ(faults.size(), 1u) << Joined(faults);
    // An rfind limited to position 0 returns 0 only when the text begins with the prefix, here the
    // file and line.
    EXPECT_EQ(faults.front().rfind(std::string(c.file) + ":2: ", 0), 0u) << faults.front();
    EXPECT_NE(faults.front().find(c.fault), std::string::npos) << faults.front();
  }
}

}  // namespace
