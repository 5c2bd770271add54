# nlohmann-json for a cross build (Windows, WebAssembly): header-only, taken from the host.
include(${CMAKE_CURRENT_LIST_DIR}/host_headers.cmake)
tavrolen_host_headers(nlohmann_json::nlohmann_json nlohmann nlohmann-json3-dev)
