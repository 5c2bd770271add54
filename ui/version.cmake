# ReadVersionText and the version record that the executable carries in its
# own ELF section. Plain C++: no Qt.
add_library(tavrolen_version STATIC
  ${CMAKE_CURRENT_LIST_DIR}/elf_section.cpp
  ${CMAKE_CURRENT_LIST_DIR}/utf16.cpp
  ${CMAKE_CURRENT_LIST_DIR}/version.cpp
  ${CMAKE_CURRENT_LIST_DIR}/version_query.cpp
  ${CMAKE_CURRENT_LIST_DIR}/version_record.cpp
)
target_include_directories(tavrolen_version PUBLIC ${PROJECT_SOURCE_DIR})

find_package(CLI11 REQUIRED)
add_executable(tavrolen_make_version_record ${PROJECT_SOURCE_DIR}/resources/make_version_record.cpp)
target_link_libraries(tavrolen_make_version_record PRIVATE tavrolen_version CLI11::CLI11)

# Generates the version record of this release from the project version and
# links it into <target>, where ReadVersionText finds it.
function(tavrolen_add_version_record target)
  set(source ${CMAKE_CURRENT_BINARY_DIR}/${target}_version_record.cpp)
  add_custom_command(
    OUTPUT ${source}
    COMMAND tavrolen_make_version_record
            --file-version ${CMAKE_PROJECT_VERSION}
            --product-version-text ${TAVROLEN_PRODUCT_VERSION_TEXT}
            --company ${TAVROLEN_COMPANY_NAME}
            --output ${source}
    DEPENDS tavrolen_make_version_record
    COMMENT "Generating the version record of ${target}"
    VERBATIM)
  target_sources(${target} PRIVATE ${source})
endfunction()
