/*
 * Reads the current figure from procfs and the peak from getrusage, each giving 0 when its source
 * fails.
 */
#include "platform/system/ProcessMemory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>

namespace platform {

std::int64_t ProcessMemory::ResidentKilobytes() noexcept {
  // statm's second field: resident pages.
  std::FILE* const statm = std::fopen("/proc/self/statm", "r");
  if (!statm) return 0;
  long long sizePages = 0, residentPages = 0;
  const int read = std::fscanf(statm, "%lld %lld", &sizePages, &residentPages);
  std::fclose(statm);
  const long pageBytes = sysconf(_SC_PAGESIZE);
  if (read != 2 || pageBytes <= 0) return 0;
  // With 4096-byte pages the factor is 4, so 2560 resident pages give 10240.
  return residentPages * (pageBytes / 1024);
}

std::int64_t ProcessMemory::PeakResidentKilobytes() noexcept {
  rusage usage{};
  if (getrusage(RUSAGE_SELF, &usage) != 0) return 0;
  // Linux reports ru_maxrss in kibibytes.
  return usage.ru_maxrss;
}

void ProcessMemory::ReturnFreed() noexcept {
#if defined(__GLIBC__)
  // 0 asks for no spare room to be left at the top of the heap.
  malloc_trim(0);
#endif
}

}  // namespace platform
