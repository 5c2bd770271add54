# The hardening Debian builds its packages with (dpkg-buildflags with
# hardening=+all), for the ELF programs of every Linux build: stack
# protector, fortified C library calls (they need optimisation), format
# checks, read-only relocations with immediate binding, position-independent
# executables. The sanitizer build keeps its own instrumentation instead.
if(NOT CMAKE_SYSTEM_NAME STREQUAL "Linux" OR TAVROLEN_SANITIZE)
  return()
endif()

add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security)
add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
add_link_options(LINKER:-z,relro LINKER:-z,now)

include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
