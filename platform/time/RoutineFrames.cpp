#include "platform/time/RoutineFrames.h"

#include <new>
#include <utility>
#include <vector>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define GP_ROUTINE_FRAMES_FROM_THE_HEAP 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define GP_ROUTINE_FRAMES_FROM_THE_HEAP 1
#endif

namespace platform {
namespace {

#ifndef GP_ROUTINE_FRAMES_FROM_THE_HEAP
// A kept frame holds the next kept frame of its size.
struct KeptFrame {
  KeptFrame* next;
};

// Set once the thread's kept frames are gone: routines that end later (held by static
// objects destroyed at exit) give their frames straight back to the heap.
thread_local bool t_framesGone = false;

// The kept frames of one thread, a list for each frame size; a program has few sizes.
class KeptFrames {
 public:
  KeptFrames() = default;
  KeptFrames(const KeptFrames&) = delete;
  KeptFrames& operator=(const KeptFrames&) = delete;
  ~KeptFrames() {
    for (const List& list : _lists) {
      for (KeptFrame* frame = list.first; frame;) ::operator delete(std::exchange(frame, frame->next));
    }
    t_framesGone = true;
  }

  void* Take(std::size_t size) {
    if (List* list = Find(size); list && list->first) return std::exchange(list->first, list->first->next);
    return ::operator new(size < sizeof(KeptFrame) ? sizeof(KeptFrame) : size);
  }

  void Give(void* memory, std::size_t size) noexcept {
    List* list = Find(size);
    if (!list) {
      try {
        list = &_lists.emplace_back(List{size, nullptr});
      } catch (...) {
        ::operator delete(memory);
        return;
      }
    }
    list->first = new (memory) KeptFrame{list->first};
  }

 private:
  struct List {
    std::size_t size;
    KeptFrame* first;
  };

  List* Find(std::size_t size) noexcept {
    for (List& list : _lists) {
      if (list.size == size) return &list;
    }
    return nullptr;
  }

  std::vector<List> _lists;
};

KeptFrames& ThreadFrames() {
  thread_local KeptFrames frames;
  return frames;
}
#endif

}  // namespace

void* RoutineFrames::Take(std::size_t size) {
#ifdef GP_ROUTINE_FRAMES_FROM_THE_HEAP
  return ::operator new(size);
#else
  return t_framesGone ? ::operator new(size) : ThreadFrames().Take(size);
#endif
}

void RoutineFrames::Give(void* frame, std::size_t size) noexcept {
#ifdef GP_ROUTINE_FRAMES_FROM_THE_HEAP
  // Unsized: clang before 19 has no sized deallocation unless asked for it.
  static_cast<void>(size);
  ::operator delete(frame);
#else
  if (t_framesGone) {
    ::operator delete(frame);
    return;
  }
  ThreadFrames().Give(frame, size);
#endif
}

}  // namespace platform
