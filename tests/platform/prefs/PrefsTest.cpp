/*
 * Checks the in-memory preference store by itself, then the Prefs front that passes calls to
 * whichever store is installed. A store given to Install takes over at once, and the one it
 * replaces goes back to the caller with its entries still in it, so nothing is copied across.
 * Flushes are counted so that a test can see them arrive.
 */
#include "platform/prefs/Prefs.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/base/Exceptions.h"
#include "platform/prefs/MemoryPreferences.h"

namespace {

using platform::MemoryPreferences;
using platform::Prefs;

TEST(MemoryPreferences, KeepsChangesAndCanBeMadeToFailFlushes) {
  MemoryPreferences store;
  store.SetString("a", "1");
  store.SetString("a", "2");
  store.SetString("b", "");
  store.DeleteKey("missing");
  EXPECT_EQ(store.GetString("a"), "2");
  EXPECT_TRUE(store.HasKey("b"));
  EXPECT_EQ(store.GetString("b"), "");
  store.DeleteKey("b");
  EXPECT_FALSE(store.HasKey("b"));
  EXPECT_EQ(store.GetString("b"), std::nullopt);

  store.Flush();
  store.FailFlushes(true);
  EXPECT_THROW(store.Flush(), platform::IOException);
  // The refused flush is not counted, so this stays at the one that went through.
  EXPECT_EQ(store.FlushCount(), 1);
  EXPECT_EQ(store.GetString("a"), "2");
}

TEST(Prefs, ServesFromTheInstalledStore) {
  Prefs prefs;
  prefs.SetString("before", "memory");
  EXPECT_EQ(prefs.GetString("before"), "memory");
  EXPECT_EQ(prefs.GetString("missing", "fallback"), "fallback");
  EXPECT_EQ(prefs.GetString("missing"), "");

  auto installed = std::make_unique<MemoryPreferences>();
  // Install takes ownership, so a plain pointer is kept for looking inside the store afterwards.
  MemoryPreferences* const store = installed.get();
  const std::unique_ptr<platform::PreferencesStore> previous = prefs.Install(std::move(installed));
  EXPECT_EQ(previous->GetString("before"), "memory");
  EXPECT_FALSE(prefs.HasKey("before"));
  prefs.SetString("k", "v");
  prefs.Flush();
  EXPECT_EQ(store->GetString("k"), "v");
  EXPECT_EQ(store->FlushCount(), 1);

  // Installing nothing leaves an empty store in memory, never none at all.
  prefs.Install(nullptr);
  EXPECT_FALSE(prefs.HasKey("k"));
  prefs.SetString("k", "again");
  EXPECT_EQ(prefs.GetString("k"), "again");
}

}  // namespace
