// Any bytes give a node or one of the platform's failures, never a crash, leak or hang; and a
// node that was read comes back the same after the writer and the reader again.
#include <cstdint>
#include <cstdlib>

#include "platform/base/Exceptions.h"
#include "platform/json/BinaryJsonReader.h"
#include "platform/json/BinaryJsonWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  platform::JsonNode node;
  try {
    node = platform::BinaryJsonReader::Read({data, size});
  } catch (const platform::Exception&) {
    return 0;
  }
  if (!(platform::BinaryJsonReader::Read(platform::BinaryJsonWriter::Write(node)) == node)) std::abort();
  return 0;
}
