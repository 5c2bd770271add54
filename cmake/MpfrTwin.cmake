# Where the core computes with the x87 unit, the tests and benchmarks also
# build it with the MPFR backend (tavrolen_calc_mpfr, see calc/), and with it
# the tool: tavrolen-calc-mpfr, from the same sources as tavrolen-calc.
if(NOT TARGET tavrolen_calc_mpfr OR NOT (TAVROLEN_BUILD_TESTS OR TAVROLEN_BUILD_BENCH))
  return()
endif()

find_package(CLI11 CONFIG REQUIRED)
find_package(nlohmann_json REQUIRED)

get_target_property(tavrolen_cli_dir tavrolen_cli_lib SOURCE_DIR)
get_target_property(tavrolen_cli_sources tavrolen_cli_lib SOURCES)
list(TRANSFORM tavrolen_cli_sources PREPEND "${tavrolen_cli_dir}/")

add_library(tavrolen_cli_lib_mpfr STATIC ${tavrolen_cli_sources})
target_link_libraries(tavrolen_cli_lib_mpfr
  PUBLIC tavrolen_calc_mpfr tavrolen_record tavrolen_files
  PRIVATE CLI11::CLI11 nlohmann_json::nlohmann_json tavrolen_version_values
)

add_executable(tavrolen-calc-mpfr ${tavrolen_cli_dir}/main.cpp)
target_link_libraries(tavrolen-calc-mpfr PRIVATE tavrolen_cli_lib_mpfr)
