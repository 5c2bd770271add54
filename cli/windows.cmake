# tavrolen-calc.exe on Windows: binary standard streams and console output,
# and the version resource built by windres from the project version.
enable_language(RC)
target_sources(tavrolen-calc PRIVATE standard_streams_windows.cpp)

set(version_resource ${CMAKE_CURRENT_BINARY_DIR}/tavrolen-calc.rc)
configure_file(${PROJECT_SOURCE_DIR}/resources/tavrolen-calc.rc.in ${version_resource} @ONLY)
target_sources(tavrolen-calc PRIVATE ${version_resource})

# The arguments come from the wide command line (CommandLineToArgvW).
target_link_libraries(tavrolen_cli_lib PRIVATE shell32)
