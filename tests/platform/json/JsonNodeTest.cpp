/*
 * Checks the node type behind JSON documents: member order, lookups and misuse. Lookups that
 * cannot succeed give null or a zero count, while reading text from or changing a node of the
 * wrong kind throws.
 */
#include "platform/json/JsonNode.h"

#include <gtest/gtest.h>

#include "platform/base/Exceptions.h"

namespace {

using platform::JsonNode;

TEST(JsonNode, ObjectKeepsInsertionOrderAndReplacesInPlace) {
  JsonNode object = JsonNode::MakeObject();
  object.Set("b", JsonNode("1"));
  object.Set("a", JsonNode("2"));
  // Replaces the value but keeps the first place, so "b" still comes before "a".
  object.Set("b", JsonNode("3"));
  EXPECT_EQ(object.Keys(), (std::vector<std::string>{"b", "a"}));
  EXPECT_EQ(object.Children()[0].Text(), "3");
  EXPECT_EQ(object.Find("a")->Text(), "2");
  EXPECT_EQ(object.Find("c"), nullptr);
  EXPECT_EQ(object.At(2), nullptr);
}

TEST(JsonNode, LookupsOnTheWrongKindFindNothingAndChangesThrow) {
  JsonNode leaf("x");
  JsonNode array = JsonNode::MakeArray();
  array.Add(JsonNode("y"));
  EXPECT_EQ(leaf.Find("x"), nullptr);
  EXPECT_EQ(array.Find("0"), nullptr);
  EXPECT_EQ(leaf.Count(), 0u);
  EXPECT_THROW(array.Text(), platform::InvalidOperationException);
  EXPECT_THROW(leaf.Add(JsonNode()), platform::InvalidOperationException);
  EXPECT_THROW(array.Set("k", JsonNode()), platform::InvalidOperationException);
}

}  // namespace
