# Cross build for WebAssembly with Debian's emscripten: the core, the form
# controller and the page (web/), and tavrolen-calc for node. The core
# computes with the MPFR backend, over the MPFR that web/build-deps built
# into build/web/deps. Programs built here run under node.
#   cmake --workflow --preset web      (scripts/install-deps web first)
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

set(tavrolen_web_deps ${CMAKE_CURRENT_LIST_DIR}/../build/web/deps)
if(NOT EXISTS ${tavrolen_web_deps}/lib/libmpfr.a)
  message(FATAL_ERROR "No MPFR for WebAssembly in build/web/deps: run scripts/install-deps web")
endif()
set(MPFR_INCLUDE_DIR ${tavrolen_web_deps}/include CACHE PATH "")
set(MPFR_LIBRARY ${tavrolen_web_deps}/lib/libmpfr.a CACHE FILEPATH "")
# mini-gmp is compiled into that MPFR library: no GMP library of its own.
set(GMP_LIBRARY ${tavrolen_web_deps}/lib/libmpfr.a CACHE FILEPATH "")

# The header-only libraries come from the host through cmake/host-headers/.
set(CLI11_DIR ${CMAKE_CURRENT_LIST_DIR}/host-headers CACHE PATH "")
set(nlohmann_json_DIR ${CMAKE_CURRENT_LIST_DIR}/host-headers CACHE PATH "")

# Exceptions carry every refusal and floating-point error of a run: as
# WebAssembly's own exceptions, smaller and faster than emscripten's
# JavaScript ones (browsers since 2021, node 17). MPFR's
# header is told that its GMP is mini-gmp (no mpq_t, no random states).
# WebAssembly rounds to nearest only: -frounding-math has nothing to keep
# there (the MPFR backend rounds itself), and clang says so once a file.
set(CMAKE_CXX_FLAGS_INIT "-fwasm-exceptions -DMPFR_USE_MINI_GMP=1 -Wno-unsupported-floating-point-opt")
# The page's download is its start-up: the smallest code, across the libraries.
set(CMAKE_CXX_FLAGS_MINSIZEREL "-Oz -flto -DNDEBUG" CACHE STRING "")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fwasm-exceptions")
