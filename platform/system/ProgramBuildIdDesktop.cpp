/*
 * Finds the build-id in the program's own loaded memory, without opening its file. Hex has
 * dl_iterate_phdr call ReadProgramNotes, which hands each PT_NOTE segment to FindBuildId until one
 * yields an id, and keeps the text for later calls.
 */
#include "platform/system/ProgramBuildId.h"

#include <elf.h>
#include <link.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "platform/text/HexDigits.h"

namespace platform {
namespace {

// ELF notes are padded to four bytes.
constexpr std::size_t Aligned(std::size_t size) { return (size + 3) & ~std::size_t{3}; }

// The build-id among the notes of one PT_NOTE segment, or empty.
std::string FindBuildId(const std::uint8_t* notes, std::size_t size) {
  std::size_t at = 0;
  while (at + sizeof(ElfW(Nhdr)) <= size) {
    ElfW(Nhdr) header;
    std::memcpy(&header, notes + at, sizeof header);
    const std::size_t name = at + sizeof header;
    // A 12-byte header and the 4-byte name put a first note's description at 16; a 20-byte id then
    // ends at 36.
    const std::size_t description = name + Aligned(header.n_namesz);
    const std::size_t end = description + Aligned(header.n_descsz);
    if (end > size) break;
    // The name's length of 4 counts its closing NUL, which memcmp compares too.
    if (header.n_type == NT_GNU_BUILD_ID && header.n_namesz == 4 && std::memcmp(notes + name, "GNU", 4) == 0) {
      std::string hex;
      for (std::size_t i = 0; i < header.n_descsz; ++i) AppendHexDigits(hex, notes[description + i]);
      return hex;
    }
    at = end;
  }
  return {};
}

// dl_iterate_phdr visits the program itself first.
int ReadProgramNotes(dl_phdr_info* info, std::size_t, void* found) {
  for (int i = 0; i < info->dlpi_phnum; ++i) {
    const ElfW(Phdr)& segment = info->dlpi_phdr[i];
    if (segment.p_type != PT_NOTE) continue;
    const auto* notes = reinterpret_cast<const std::uint8_t*>(info->dlpi_addr + segment.p_vaddr);
    *static_cast<std::string*>(found) = FindBuildId(notes, segment.p_memsz);
    if (!static_cast<std::string*>(found)->empty()) break;
  }
  // Nonzero stops the iteration, so a shared library's id is never taken for the program's.
  return 1;
}

}  // namespace

const std::string& ProgramBuildId::Hex() {
  static const std::string hex = [] {
    std::string found;
    dl_iterate_phdr(ReadProgramNotes, &found);
    return found;
  }();
  return hex;
}

}  // namespace platform
