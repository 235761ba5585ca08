// The tick allocates nothing: every global allocation function is replaced
// here by one that counts while counting is switched on.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "sim/pcg32_random_source.h"
#include "sim/star_field.h"
#include "tests/sim/field_setup.h"

namespace {

std::atomic<bool> counting{false};
std::atomic<long> allocations{0};

void* Allocate(std::size_t size) {
  if (counting.load()) allocations.fetch_add(1);
  void* p = std::malloc(size == 0 ? 1 : size);
  if (p == nullptr) throw std::bad_alloc();
  return p;
}

void* AllocateAligned(std::size_t size, std::align_val_t align) {
  if (counting.load()) allocations.fetch_add(1);
  const auto a = static_cast<std::size_t>(align);
  void* p = std::aligned_alloc(a, (size + a - 1) / a * a);
  if (p == nullptr) throw std::bad_alloc();
  return p;
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return Allocate(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return operator new(size, std::nothrow); }
void* operator new(std::size_t size, std::align_val_t align) { return AllocateAligned(size, align); }
void* operator new[](std::size_t size, std::align_val_t align) { return AllocateAligned(size, align); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

namespace halvora {
namespace {

long CountAllocations(const auto& work) {
  allocations.store(0);
  counting.store(true);
  work();
  counting.store(false);
  return allocations.load();
}

TEST(Allocation, CounterSeesAnAllocation) {
  volatile int* sink = nullptr;
  const long n = CountAllocations([&] {
    std::vector<int> v(100);
    sink = v.data();
  });
  EXPECT_GE(n, 1);
  (void)sink;
}

TEST(Allocation, ThousandTicksAllocateNothing) {
  const struct {
    bool start_at_cm;
    bool dynamics;
    std::int16_t decay_factor;
  } kCases[] = {{true, true, 3}, {false, true, 3}, {true, false, 0}, {true, true, 50}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(::testing::Message() << c.start_at_cm << " " << c.dynamics << " " << c.decay_factor);
    StarField field;
    testing::StartUp(field, 15705.0f, 28305.0f);
    field.Params().L1_Start_At_L0_CM = c.start_at_cm;
    field.Params().L0_to_L1_Dynamics = c.dynamics;
    field.Params().L1_DecayFactor = c.decay_factor;
    Pcg32RandomSource random(2024);
    const long n = CountAllocations([&] {
      for (int k = 0; k < 1000; ++k) field.Tick(random);
    });
    EXPECT_EQ(n, 0);
    EXPECT_FALSE(field.CountCaption().empty());
  }
}

}  // namespace
}  // namespace halvora
