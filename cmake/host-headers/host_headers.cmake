# A header-only library of the host (Debian's /usr/include) for a cross
# build (Windows, WebAssembly). The include folder holds links to that library's headers only:
# adding /usr/include itself would put the host's C and C++ headers before
# MinGW's.
function(tavrolen_host_headers target folder)
  if(TARGET ${target})
    return()
  endif()
  set(headers ${CMAKE_BINARY_DIR}/host-headers)
  if(NOT EXISTS /usr/include/${folder})
    message(FATAL_ERROR "/usr/include/${folder} is missing: install ${ARGN}")
  endif()
  if(NOT EXISTS ${headers}/${folder})
    file(MAKE_DIRECTORY ${headers})
    file(CREATE_LINK /usr/include/${folder} ${headers}/${folder} SYMBOLIC)
  endif()
  add_library(${target} INTERFACE IMPORTED)
  set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${headers})
endfunction()
