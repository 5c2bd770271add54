# CLI11 for a cross build (Windows, WebAssembly): header-only, taken from the host.
include(${CMAKE_CURRENT_LIST_DIR}/host_headers.cmake)
tavrolen_host_headers(CLI11::CLI11 CLI libcli11-dev)
