#include "platform/base/Object.h"

#include <vector>

namespace platform {
namespace {

// Slot 0 is never handed out, so a default ObjectHandle is always unset. A slot's generation
// moves on when its object goes, so only the handle of the object in it now matches it.
struct HandleTable {
  std::vector<std::uint32_t> generations{1};
  std::vector<std::uint32_t> freeSlots;
};

HandleTable& Table() {
  static HandleTable table;
  return table;
}

}  // namespace

Object::Object() {
  HandleTable& table = Table();
  std::uint32_t slot;
  if (!table.freeSlots.empty()) {
    slot = table.freeSlots.back();
    table.freeSlots.pop_back();
  } else {
    slot = static_cast<std::uint32_t>(table.generations.size());
    table.generations.push_back(1);
    _generations = table.generations.data();
    _slotCount = table.generations.size();
  }
  _handle = {slot, table.generations[slot]};
}

Object::~Object() {
  HandleTable& table = Table();
  ++table.generations[_handle.slot];
  table.freeSlots.push_back(_handle.slot);
}

}  // namespace platform
