/*
 * Checks calls to component methods by name. Each class lists its callable methods in a message
 * table, a derived class links its table to that of its base, and an object offers a message to
 * all its components.
 */
#include <gtest/gtest.h>

#include "platform/core/Scene.h"
#include "tests/support/LogCapture.h"

namespace {

class Door : public platform::Component {
 public:
  int opened = 0;
  std::string lastKey;
  void Open() { ++opened; }
  void Unlock(const std::string& key) { lastKey = key; }
  const platform::MessageTable& Messages() const override {
    // Built on the first call and then shared by all doors.
    static const auto table = platform::MessageTable::Of<Door>({{"Open", &Door::Open}, {"Unlock", &Door::Unlock}});
    return table;
  }
};

class AlarmedDoor : public Door {
 public:
  int rang = 0;
  void Ring() { ++rang; }
  const platform::MessageTable& Messages() const override {
    // The qualified call is not virtual, so it gives the base table and does not recurse. That
    // table is static, so the stored address stays valid.
    static const auto table =
        platform::MessageTable::Of<AlarmedDoor>({{"Ring", &AlarmedDoor::Ring}}, &Door::Messages());
    return table;
  }
};

TEST(SendMessage, CallsEveryComponentThatListsTheOperation) {
  platform::Scene scene;
  platform::GameObject& object = scene.CreateObject("door");
  Door& plain = object.AddComponent<Door>();
  AlarmedDoor& alarmed = object.AddComponent<AlarmedDoor>();

  object.SendMessage("Open");
  EXPECT_EQ(plain.opened, 1);
  EXPECT_EQ(alarmed.opened, 1) << "inherited entries stay";

  // The plain door does not list this one and is passed over.
  object.SendMessage("Ring");
  EXPECT_EQ(alarmed.rang, 1);

  object.SendMessage("Unlock", std::string("brass"));
  EXPECT_EQ(plain.lastKey, "brass");
  object.SendMessage("Open", std::string("ignored"));
  EXPECT_EQ(plain.opened, 2) << "an operation without a parameter ignores the argument";
}

TEST(SendMessage, NoReceiverIsReportedNotThrown) {
  platform::Scene scene;
  const gptest::LogCapture log;
  platform::GameObject& object = scene.CreateObject("wall");
  object.AddComponent<Door>();
  object.SendMessage("Paint");
  EXPECT_TRUE(log.Contains("SendMessage Paint has no receiver on wall."));
}

}  // namespace
