// The whole load of a stored profile: Base64, bzip2, the binary node form and the profile's
// fields. An input starting with a zero byte is taken as the document itself and stored
// compressed and encoded first, so that the later stages see more than damaged streams.
// Every input gives a profile or one of the platform's failures.
#include <cstdint>
#include <string_view>

#include "common/codecs/Base64.h"
#include "game/profile/Profile.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Log.h"
#include "platform/compression/Bzip2.h"
#include "platform/core/Context.h"
#include "platform/prefs/Prefs.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  platform::Log::SetEcho(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // A context of its own for every input, its preferences in memory: a profile with fields of
  // the wrong kind is copied aside under a new key each time. The profile is made first, from
  // nothing stored, so that the load of the input shows its failure.
  platform::Context context;
  platform::Prefs& prefs = context.Get<platform::Prefs>();
  game::Profile& profile = context.Get<game::Profile>();
  const std::span<const std::uint8_t> input(data, size);
  if (!input.empty() && input[0] == 0) {
    prefs.SetString(game::Profile::ProfileKey,
                    common::Base64::EncodeBytes(platform::Bzip2::Compress(input.subspan(1))));
  } else {
    prefs.SetString(game::Profile::ProfileKey, std::string_view(reinterpret_cast<const char*>(data), size));
  }
  try {
    profile.Load();
  } catch (const platform::Exception&) {
  }
  return 0;
}
