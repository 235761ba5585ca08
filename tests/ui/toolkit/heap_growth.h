// The heap in use across work done again and again: for tests that the
// repetition leaves nothing behind, and for canaries that Qt still does.
#pragma once

#include <cstdlib>  // defines __GLIBC__ on glibc
#include <functional>
#include <optional>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace halvora::testing {

// What the heap in use grew by over `measured` runs of `once`, after
// `warm_up` runs that fill the caches meant to be reused (fonts, glyphs,
// the style's). Nothing, and nothing run, where the heap cannot be read:
// without glibc, or under the address sanitizer, whose allocator keeps the
// heap out of mallinfo2().
inline std::optional<long long> HeapGrowth(const std::function<void()>& once, int warm_up, int measured) {
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
  for (int i = 0; i < warm_up; ++i) once();
  const auto before = static_cast<long long>(mallinfo2().uordblks);
  for (int i = 0; i < measured; ++i) once();
  return static_cast<long long>(mallinfo2().uordblks) - before;
#else
  static_cast<void>(once);
  static_cast<void>(warm_up);
  static_cast<void>(measured);
  return std::nullopt;
#endif
}

inline constexpr const char* kHeapUnreadable =
    "the heap in use cannot be read here (no glibc, or a sanitizer's allocator)";

}  // namespace halvora::testing
