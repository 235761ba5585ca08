// What a C++ throw does in the module, which has no exception handling
// (cmake/wasm32-wasi.cmake): the C library's abort, after one line that
// the page's console shows. The window logic throws only when a caller
// breaks its contract (a starting value its rule refuses, an option no row
// has), which the page never does.
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <typeinfo>

extern "C" void* __cxa_allocate_exception(std::size_t /*size*/) {
  std::fputs("halvora: a C++ exception was thrown; the module cannot handle one\n", stderr);
  std::abort();
}

extern "C" [[noreturn]] void __cxa_throw(void* /*exception*/, std::type_info* /*type*/, void (* /*destroy*/)(void*)) {
  std::abort();
}
