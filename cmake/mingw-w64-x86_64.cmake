# Cross-compiling the core and tavrolen-calc for 64-bit Windows with Debian's
# MinGW-w64 (the posix thread model, for std::thread), linked statically so
# that an .exe runs without the compiler's DLLs. Tests run under Wine.
#   cmake --preset windows      (scripts/test-windows does everything)
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(mingw_triple x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${mingw_triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw_triple}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw_triple}-windres)

# Search only MinGW's tree (and folders added to the root path) for
# libraries, headers and packages, never the host's /usr.
set(CMAKE_FIND_ROOT_PATH /usr/${mingw_triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# No libstdc++, libgcc or winpthread DLL beside the program.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

# The test programs are Windows programs: CTest and test discovery start
# them through Wine.
find_program(TAVROLEN_WINE wine)
if(TAVROLEN_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${TAVROLEN_WINE})
endif()

# The header-only libraries come from the host through cmake/host-headers/;
# GoogleTest is built for Windows by scripts/test-windows.
set(CLI11_DIR ${CMAKE_CURRENT_LIST_DIR}/host-headers CACHE PATH "")
set(nlohmann_json_DIR ${CMAKE_CURRENT_LIST_DIR}/host-headers CACHE PATH "")
