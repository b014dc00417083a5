#include "game/sim/SimStats.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "common/tasks/TaskScheduler.h"
#include "tests/support/HeadlessWorld.h"

namespace {

class Marker : public platform::Component {};

struct Line {
  double t;
  int run, pending, maxPending, objects, maxObjects, components, maxComponents;
  long rss, maxRss;
};

std::vector<Line> Lines(const std::string& text) {
  static const std::regex line(
      R"re(stats t=([0-9]+\.[0-9]{3}) run=([0-9]+) pending=([0-9]+) max_pending=([0-9]+) objects=([0-9]+) )re"
      R"re(max_objects=([0-9]+) components=([0-9]+) max_components=([0-9]+) rss_kb=([0-9]+) max_rss_kb=([0-9]+))re");
  std::vector<Line> lines;
  std::istringstream in(text);
  for (std::string row; std::getline(in, row);) {
    std::smatch m;
    EXPECT_TRUE(std::regex_match(row, m, line)) << row;
    if (m.empty()) continue;
    lines.push_back({std::stod(m[1]), std::stoi(m[2]), std::stoi(m[3]), std::stoi(m[4]), std::stoi(m[5]),
                     std::stoi(m[6]), std::stoi(m[7]), std::stoi(m[8]), std::stol(m[9]), std::stol(m[10])});
  }
  return lines;
}

// The counts of a line are those of its frame, the maxima those since the start: objects,
// components and tasks that came and went still show in the maxima. A line is written in the
// first frame at or past each mark, once for a repeated mark or for marks that one frame
// passes together, and at the end.
TEST(SimStats, WritesTheCountsAndTheirMaximaAtEachMarkAndAtTheEnd) {
  gptest::HeadlessWorld world;
  common::TaskScheduler& tasks = common::TaskScheduler::Of(world.scene);
  std::ostringstream out;
  game::SimStats stats(world.scene, {0.5, 0.1, 0.5, 0.2}, out);
  const auto frame = [&](int run) {
    world.Frames(1);
    stats.AfterFrame(run);
  };
  frame(0);
  const std::size_t baseObjects = world.scene.Objects().size();
  const std::size_t basePending = tasks.PendingCount();

  platform::GameObject& crowd = world.scene.CreateObject("Crowd");
  for (int i = 0; i < 3; ++i) world.scene.CreateObject("Child", &crowd.GetTransform()).AddComponent<Marker>();
  tasks.CreateTask([] {}, 0.05f);
  tasks.CreateTask([] {}, 10.0f);
  world.scene.Destroy(crowd, 0.3f);
  while (world.scene.Clock().TimeAsDouble() < 0.15) frame(1);
  // Two marks in one long frame give one line.
  world.backend.SetFrameSeconds(0.4);
  frame(2);
  world.backend.SetFrameSeconds(1.0 / 60);
  frame(2);
  stats.End(3);

  const std::vector<Line> lines = Lines(out.str());
  ASSERT_EQ(lines.size(), 3u) << out.str();
  EXPECT_GE(lines[0].t, 0.1);
  EXPECT_LT(lines[0].t, 0.1 + 2.0 / 60);
  EXPECT_EQ(lines[0].run, 1);
  EXPECT_EQ(lines[0].objects, static_cast<int>(baseObjects) + 4);
  EXPECT_EQ(lines[0].pending, static_cast<int>(basePending) + 1) << "the short task has run";
  EXPECT_EQ(lines[0].maxPending, static_cast<int>(basePending) + 2);

  EXPECT_NEAR(lines[1].t, 0.55, 0.02);
  EXPECT_EQ(lines[1].run, 2);
  EXPECT_EQ(lines[1].objects, static_cast<int>(baseObjects));
  EXPECT_EQ(lines[1].maxObjects, static_cast<int>(baseObjects) + 4);
  EXPECT_EQ(lines[1].components, lines[0].components - 3);
  EXPECT_EQ(lines[1].maxComponents, lines[0].components);

  EXPECT_EQ(lines[2].run, 3);
  EXPECT_EQ(lines[2].maxObjects, lines[1].maxObjects);
  EXPECT_EQ(lines[2].maxPending, lines[1].maxPending);
  for (const Line& line : lines) {
    EXPECT_GT(line.rss, 0);
    EXPECT_GE(line.maxRss, line.rss);
  }
}

}  // namespace
