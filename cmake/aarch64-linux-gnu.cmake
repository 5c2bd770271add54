# Cross build for 64-bit ARM with Debian's cross compiler and the arm64
# libraries of multiarch (scripts/install-deps aarch64 installs both).
# Programs built here run under qemu's user-mode emulator, with the cross
# toolchain's C library as the root of the aarch64 file system.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(CMAKE_CROSSCOMPILING_EMULATOR /usr/bin/qemu-aarch64-static -L /usr/aarch64-linux-gnu)
