/*
 * Checks a value that holds bytes together with a kind: Int64, Double, Boolean or String. The kind
 * decides which operators work and which code goes beside the text in the JSON pair. Numbers mix
 * freely, and a Double on either side makes an arithmetic result a Double; arithmetic and ordering
 * on the other kinds throw, with a message that names both kinds and an operator. Failures are
 * turned into text so that kind and message can be compared at once. The last two tests set the
 * static session key.
 */
#include "common/values/ProtectedValue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/base/Exceptions.h"
#include "platform/text/Culture.h"

namespace {

using common::ProtectedValue;
using platform::JsonNode;

// Takes a list of any length, so that a test can also build an array that lacks the code.
JsonNode Pair(std::initializer_list<const char*> texts) {
  JsonNode array = JsonNode::MakeArray();
  for (const char* text : texts) array.Add(JsonNode(text));
  return array;
}

// Only platform exceptions become text; another type would leave this function and fail the test.
// Where the message does not matter, callers use rfind(kind, 0) and expect 0, which asks whether
// the text starts with that kind.
std::string FailureOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const platform::Exception& error) {
    return std::string(error.Kind()) + ": " + error.what();
  }
  return "no failure";
}

TEST(ProtectedValue, JsonFormIsTheTextAndTheKindCode) {
  const double infinity = std::numeric_limits<double>::infinity();
  // The codes are 0 for truth values, 1 for integers and dates, 2 for floating point and 3 for
  // strings. Floating point is written with at most 15 significant digits: 0.1f widens to a double
  // and shows its error, and 685706251061356.5 loses its half and ends in 7.
  const struct {
    ProtectedValue value;
    const char* text;
    const char* code;
  } cases[] = {
      {0, "0", "1"},
      {std::int64_t{-9223372036854775807 - 1}, "-9223372036854775808", "1"},
      {true, "True", "0"},
      {false, "False", "0"},
      {0.5, "0.5", "2"},
      {0.1, "0.1", "2"},
      {1e16, "1E+16", "2"},
      {0.0001, "0.0001", "2"},
      {0.00001, "1E-05", "2"},
      {0.1f, "0.100000001490116", "2"},
      {685706251061356.5, "685706251061357", "2"},
      {-0.0, "0", "2"},
      {std::numeric_limits<double>::quiet_NaN(), "NaN", "2"},
      {infinity, "Infinity", "2"},
      {-infinity, "-Infinity", "2"},
      {"abc", "abc", "3"},
      {"", "", "3"},
      {platform::DateTime(123456789), "123456789", "1"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.value.ToJson(), Pair({c.text, c.code})) << c.text;
    const ProtectedValue back = ProtectedValue::FromJson(Pair({c.text, c.code}));
    // Text and kind are compared, not the values, because NaN does not equal even itself and 15
    // digits do not always give the same double back.
    EXPECT_EQ(back.ToString(), c.text);
    EXPECT_EQ(back.Type(), c.value.Type());
  }
}

TEST(ProtectedValue, FromJsonReadsLenientTextsAndFailsWithTypedErrors) {
  EXPECT_TRUE(ProtectedValue::FromJson(Pair({"TRUE", "0"})).Bool());
  EXPECT_FALSE(ProtectedValue::FromJson(Pair({" false ", " 0 "})).Bool());
  EXPECT_EQ(ProtectedValue::FromJson(Pair({"57", "1"})).Long(), 57);
  EXPECT_EQ(ProtectedValue::FromJson(Pair({"1E+16", "2"})).Double(), 1e16);
  // Under a culture with a decimal comma both spellings must read as 2.5, so data written with a
  // point still loads.
  platform::Culture::SetCurrent(platform::Culture::Russian());
  EXPECT_EQ(ProtectedValue::FromJson(Pair({"2,5", "2"})).Double(), 2.5);  // a float leaf read back on this device
  EXPECT_EQ(ProtectedValue::FromJson(Pair({"2.5", "2"})).Double(), 2.5);
  // The culture set above would stay in force, so it is put back before the remaining checks.
  platform::Culture::SetCurrent(platform::Culture::Invariant());

  const JsonNode leaf("57");
  // Has two entries like a proper pair, but the second is an array, not a text.
  const JsonNode nested = [] {
    JsonNode array = Pair({"57"});
    array.Add(JsonNode::MakeArray());
    return array;
  }();
  EXPECT_EQ(FailureOf([] { ProtectedValue::FromJson(nullptr); }).rfind("ArgumentNullException", 0), 0u);
  EXPECT_EQ(FailureOf([&] { ProtectedValue::FromJson(&leaf); }).rfind("NullReferenceException", 0), 0u);
  // A pair without its code counts as a null argument. Codes run from 0 to 3, so 4 and -1 are out
  // of range, while 2147483648 does not even fit a 32-bit integer and overflows instead.
  const std::pair<JsonNode, const char*> arrays[] = {
      {Pair({"57"}), "ArgumentNullException"},
      {Pair({"57", "4"}), "ArgumentOutOfRangeException"},
      {Pair({"57", "-1"}), "ArgumentOutOfRangeException"},
      {Pair({"57", "one"}), "FormatException"},
      {Pair({"yes", "0"}), "FormatException"},
      {Pair({"5.5", "1"}), "FormatException"},
      {Pair({"+-5", "1"}), "FormatException"},
      {Pair({"57", "+-1"}), "FormatException"},
      {Pair({"9223372036854775808", "1"}), "OverflowException"},
      {Pair({"-9223372036854775809", "1"}), "OverflowException"},
      {Pair({"57", "2147483648"}), "OverflowException"},
      {Pair({"abc", "2"}), "FormatException"},
      {nested, "FormatException"},
  };
  for (const auto& [node, failure] : arrays) {
    const std::string actual = FailureOf([&] { ProtectedValue::FromJson(&node); });
    EXPECT_EQ(actual.rfind(failure, 0), 0u) << actual;
  }
}

TEST(ProtectedValue, GettersReadThePlainBytes) {
  // 4294967301 is 2^32 + 5, and only the low 32 bits are taken.
  EXPECT_EQ(ProtectedValue(std::int64_t{4294967301}).Int(), 5);
  // Doubles are cut towards zero, NaN gives 0, and values beyond the 64-bit range stop at its
  // ends.
  EXPECT_EQ(ProtectedValue(2.9).Long(), 2);
  EXPECT_EQ(ProtectedValue(-2.9).Long(), -2);
  EXPECT_EQ(ProtectedValue(std::numeric_limits<double>::quiet_NaN()).Long(), 0);
  EXPECT_EQ(ProtectedValue(1e300).Long(), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(ProtectedValue(-1e300).Long(), std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(ProtectedValue(-9223372036854775808.0).Long(), std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(ProtectedValue(3).Double(), 3.0);
  EXPECT_EQ(ProtectedValue(1.5).Float(), 1.5f);
  // The first byte decides, the lowest one for an integer: 256 has 0 there and 1 in the second
  // byte, while the letter a is not 0. An empty string has no first byte, which is why it throws
  // further down.
  EXPECT_FALSE(ProtectedValue(256).Bool());
  EXPECT_TRUE(ProtectedValue(1).Bool());
  EXPECT_TRUE(ProtectedValue("a").Bool());
  EXPECT_EQ(ProtectedValue(true).String(), "\x01");
  EXPECT_EQ(ProtectedValue(platform::DateTime(42, platform::DateTimeKind::Utc)).DateTime().Ticks(), 42);
  EXPECT_EQ(FailureOf([] { ProtectedValue("").Bool(); }).rfind("ArgumentOutOfRangeException", 0), 0u);
  EXPECT_EQ(FailureOf([] { ProtectedValue("abc").Long(); }), "NotImplementedException: String abc");
  EXPECT_EQ(FailureOf([] { ProtectedValue(false).Double(); }), "NotImplementedException: Boolean ");  // then the byte 0
  EXPECT_THROW(ProtectedValue(static_cast<const char*>(nullptr)), platform::ArgumentNullException);
}

TEST(ProtectedValue, EqualityComparesNumbersByValueAndOthersByBytes) {
  EXPECT_EQ(ProtectedValue(2), ProtectedValue(2.0));
  EXPECT_EQ(ProtectedValue(2.0), ProtectedValue(std::int64_t{2}));
  EXPECT_NE(ProtectedValue(1), ProtectedValue(true));
  // Unless both are numbers, the bytes are compared whatever the kinds, and true is the single
  // byte 1.
  EXPECT_EQ(ProtectedValue(true), ProtectedValue("\x01"));
  EXPECT_NE(ProtectedValue(std::numeric_limits<double>::quiet_NaN()),
            ProtectedValue(std::numeric_limits<double>::quiet_NaN()));
  EXPECT_EQ(ProtectedValue(0.0), ProtectedValue(-0.0));
  // 2^53 + 1 has no double of its own and would become 2^53, so two integers must be compared as
  // integers.
  EXPECT_NE(ProtectedValue(std::int64_t{9007199254740993}), ProtectedValue(std::int64_t{9007199254740992}));
  const ProtectedValue text("panda");
  EXPECT_EQ(text, ProtectedValue(std::string("panda")));
  EXPECT_EQ(text.Copy(), text);
  EXPECT_NE(text, ProtectedValue("pand"));
}

TEST(ProtectedValue, ArithmeticFollowsTheKinds) {
  const ProtectedValue quotient = ProtectedValue(7) / ProtectedValue(2);
  EXPECT_EQ(quotient.Type(), ProtectedValue::ValueType::Int64);
  EXPECT_EQ(quotient.Long(), 3);
  EXPECT_EQ((ProtectedValue(-7) / 2).Long(), -3);
  const ProtectedValue half = ProtectedValue(7) / ProtectedValue(2.0);
  EXPECT_EQ(half.Type(), ProtectedValue::ValueType::Double);
  EXPECT_EQ(half.Double(), 3.5);
  EXPECT_EQ((ProtectedValue(1.5) * 2).Double(), 3.0);
  EXPECT_EQ((ProtectedValue(5) - 7).Long(), -2);

  const std::int64_t max = std::numeric_limits<std::int64_t>::max();
  const std::int64_t min = std::numeric_limits<std::int64_t>::min();
  // Integers wrap round without an error. In the same way min / -1 would be 2^63, one above max,
  // and comes out as min.
  EXPECT_EQ((ProtectedValue(max) + 1).Long(), min);
  EXPECT_EQ((ProtectedValue(min) - 1).Long(), max);
  EXPECT_EQ((ProtectedValue(max) * 2).Long(), -2);
  EXPECT_EQ((ProtectedValue(min) / -1).Long(), min);
  // An integer zero as divisor throws, whereas 0.0 makes the division a Double one and gives
  // infinity.
  EXPECT_THROW(ProtectedValue(1) / 0, platform::DivideByZeroException);
  EXPECT_EQ((ProtectedValue(1) / 0.0).Double(), std::numeric_limits<double>::infinity());

  ProtectedValue counter = 1;
  EXPECT_EQ((counter++).Long(), 1);
  EXPECT_EQ(counter.Long(), 2);
  EXPECT_EQ((++counter).Long(), 3);
  EXPECT_EQ((counter--).Long(), 3) << "postfix gives the value before";
  EXPECT_EQ(counter.Long(), 2);
  EXPECT_EQ((--counter).Long(), 1);
  EXPECT_EQ(counter.Type(), ProtectedValue::ValueType::Int64);
  ProtectedValue real = 1.5;
  --real;
  EXPECT_EQ(real.Type(), ProtectedValue::ValueType::Double);
  EXPECT_EQ(real.Double(), 0.5);

  ProtectedValue flag = true;
  // Incrementing adds an Int64 of 1, hence the kinds and the plus sign in the message.
  EXPECT_EQ(FailureOf([&] { ++flag; }), "NotImplementedException: Boolean + Int64");
  EXPECT_EQ(FailureOf([] { ProtectedValue("a") * ProtectedValue(2.0); }), "NotImplementedException: String * Double");
}

TEST(ProtectedValue, OrderingIsForNumbersOnly) {
  // Each pair below, less, equal (across kinds too) and greater, through both overloads.
  struct Order {
    ProtectedValue a;
    double b;
    int sign;
  };
  const Order orders[] = {{1, 2.5, -1}, {2, 2.0, 0}, {2.5, 2.5, 0}, {-3, -3, 0}, {3, 2.5, 1}, {0.5, -1, 1}};
  for (const auto& [a, b, sign] : orders) {
    SCOPED_TRACE(std::to_string(b) + " sign " + std::to_string(sign));
    std::vector<ProtectedValue> others{ProtectedValue(b)};
    // A whole b is tried as an integer as well: 2.0 is compared as 2.0 and as 2, but 2.5 only as a
    // double.
    if (b == std::floor(b)) others.emplace_back(static_cast<std::int64_t>(b));
    for (const ProtectedValue& other : others) {
      EXPECT_EQ(a < other, sign < 0);
      EXPECT_EQ(a <= other, sign <= 0);
      EXPECT_EQ(a > other, sign > 0);
      EXPECT_EQ(a >= other, sign >= 0);
    }
    EXPECT_EQ(a < b, sign < 0);
    EXPECT_EQ(a <= b, sign <= 0);
    EXPECT_EQ(a > b, sign > 0);
    EXPECT_EQ(a >= b, sign >= 0);
  }
  EXPECT_LT(ProtectedValue(1), ProtectedValue(2.5));
  EXPECT_GT(ProtectedValue(std::int64_t{9007199254740993}), ProtectedValue(std::int64_t{9007199254740992}));
  EXPECT_LE(ProtectedValue(2), ProtectedValue(2.0));
  EXPECT_GE(ProtectedValue(3), 2.5);
  EXPECT_LT(ProtectedValue(2.0), 2.5);
  EXPECT_LE(ProtectedValue(2), 2.0);
  const ProtectedValue nan = std::numeric_limits<double>::quiet_NaN();
  const ProtectedValue one = 1;
  // With NaN on either side all four comparisons are false, so <= cannot be made by negating >.
  const std::pair<ProtectedValue, ProtectedValue> withNotANumber[] = {{nan, one}, {one, nan}, {nan, nan}};
  for (const auto& [a, b] : withNotANumber) {
    EXPECT_FALSE(a < b);
    EXPECT_FALSE(a > b);
    EXPECT_FALSE(a <= b);
    EXPECT_FALSE(a >= b);
  }
  EXPECT_FALSE(nan <= 1.0);
  EXPECT_FALSE(nan >= 1.0);
  EXPECT_FALSE(one <= std::nan(""));
  EXPECT_FALSE(one >= std::nan(""));
  EXPECT_EQ(FailureOf([] { (void)(ProtectedValue("a") < ProtectedValue(1)); }),
            "NotImplementedException: String < Int64");
  // The message shows < although <= was used, and the next check expects > for >=, so a test on
  // the text must not look for the equals sign.
  EXPECT_EQ(FailureOf([] { (void)(ProtectedValue(true) <= 1.0); }), "NotImplementedException: Boolean < Double");
  EXPECT_EQ(FailureOf([] { (void)(ProtectedValue(true) >= ProtectedValue(true)); }),
            "NotImplementedException: Boolean > Boolean");
}

TEST(ProtectedValue, AnEmptySessionKeyCountsAsUnset) {
  ProtectedValue::SessionKey = "";
  const ProtectedValue text("hidden panda");
  EXPECT_EQ(text.String(), "hidden panda");
  EXPECT_EQ(ProtectedValue(123456).Long(), 123456);
}

TEST(ProtectedValue, TheSessionKeyIsTakenOnceAtTheFirstValue) {
  ProtectedValue::SessionKey = "k";
  const ProtectedValue text("hidden panda");
  // Assigned between making the value and reading it: the text must still come back, so reading an
  // existing value may not depend on what the key holds by then.
  ProtectedValue::SessionKey = "changed later";
  EXPECT_EQ(text.String(), "hidden panda");
  EXPECT_EQ(ProtectedValue("x"), ProtectedValue(std::string(1, 'x')));
}

}  // namespace
