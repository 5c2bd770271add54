# version_values.h, the one place the programs take their version from: the
# version record of the window program and tavrolen-calc --version. Written at
# configure time, so a cross build needs no program run on the build machine.
# The package and the metainfo take PROJECT_VERSION directly.
set(tavrolen_version_numbers "")
foreach(part MAJOR MINOR PATCH TWEAK)
  set(number "${PROJECT_VERSION_${part}}")
  if(number STREQUAL "")
    set(number 0)
  endif()
  if(number GREATER 65535)
    message(FATAL_ERROR "Version number ${number} of ${PROJECT_VERSION} is above 65535")
  endif()
  list(APPEND tavrolen_version_numbers ${number})
endforeach()
list(JOIN tavrolen_version_numbers ", " tavrolen_version_numbers)
# Texts go into C++ string literals: backslashes and quotes are escaped.
string(REGEX REPLACE "([\\\\\"])" "\\\\\\1" tavrolen_product_version_literal
       "${TAVROLEN_PRODUCT_VERSION_TEXT}")
string(REGEX REPLACE "([\\\\\"])" "\\\\\\1" tavrolen_company_literal "${TAVROLEN_COMPANY_NAME}")
configure_file(${PROJECT_SOURCE_DIR}/resources/version_values.h.in ${PROJECT_BINARY_DIR}/generated/version_values.h @ONLY)
add_library(tavrolen_version_values INTERFACE)
target_include_directories(tavrolen_version_values INTERFACE ${PROJECT_BINARY_DIR}/generated)
