# Cross-compiles for WebAssembly (wasm32-wasi) with Debian's clang-19, lld-19,
# wasi-libc and libc++-19-dev-wasm32: the web page's build (the `web`
# preset), which has no Qt and runs no test executable of its own.
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR wasm32)
set(CMAKE_C_COMPILER clang-19)
set(CMAKE_CXX_COMPILER clang++-19)
set(CMAKE_C_COMPILER_TARGET wasm32-wasi)
set(CMAKE_CXX_COMPILER_TARGET wasm32-wasi)
set(CMAKE_EXECUTABLE_SUFFIX ".wasm")
# No exception handling: wasi-libc's libc++abi unwinds nothing, so a throw
# compiles to a call that ends the program with one line on stderr
# (web/thrown_exception.cpp), and a catch never runs. The page judges every
# value before the window logic sees it, so nothing throws on its paths.
set(CMAKE_CXX_FLAGS_INIT "-fignore-exceptions")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-Wl,--gc-sections")
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
