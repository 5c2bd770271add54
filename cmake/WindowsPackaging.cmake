# The Windows release, made by CPack from one install tree (Tavrolen.exe,
# tavrolen-calc.exe, README.txt in Russian, LICENSE.txt):
#   tavrolen-<version>-setup.exe          NSIS, with our own script
#                                         (packaging/windows/NSIS.template.in)
#   tavrolen-<version>-windows-x64.zip    the same files to unpack anywhere
# Both: cmake --workflow --preset windows-release (into build/windows/).
# Included by Packaging.cmake before include(CPack).
set(windows_dir ${PROJECT_SOURCE_DIR}/packaging/windows)
set(windows_doc_dir ${PROJECT_BINARY_DIR}/windows-doc)

# CRLF for Notepad and the licence page; README.txt.in starts with a BOM, so
# every Windows editor reads its Russian text as UTF-8.
set(TAVROLEN_VERSION ${PROJECT_VERSION})
configure_file(${windows_dir}/README.txt.in ${windows_doc_dir}/README.txt @ONLY NEWLINE_STYLE CRLF)
configure_file(${PROJECT_SOURCE_DIR}/LICENSE ${windows_doc_dir}/LICENSE.txt @ONLY NEWLINE_STYLE CRLF)
install(FILES ${windows_doc_dir}/README.txt ${windows_doc_dir}/LICENSE.txt
        DESTINATION ${CMAKE_INSTALL_BINDIR})
# The setup's licence page wraps lines at its own width: there each paragraph
# is one line, or its hard breaks would leave one-word lines in the box.
file(READ ${PROJECT_SOURCE_DIR}/LICENSE licence_page)
string(STRIP "${licence_page}" licence_page)
string(REPLACE "\n\n" "\r" licence_page "${licence_page}")
string(REPLACE "\n" " " licence_page "${licence_page}")
string(REPLACE "\r" "\n\n" licence_page "${licence_page}")
set(CPACK_TAVROLEN_LICENSE_PAGE ${windows_doc_dir}/licence-page.txt)
file(CONFIGURE OUTPUT ${CPACK_TAVROLEN_LICENSE_PAGE} CONTENT "${licence_page}\n" @ONLY NEWLINE_STYLE CRLF)

# Signing, off unless a certificate is given in the environment
# (TAVROLEN_SIGN_PKCS12, see packaging/windows/sign): the programs are signed
# in the install tree after stripping, the setup and its uninstaller by
# makensis (packaging/windows/cpack_options.cmake).
set(CPACK_TAVROLEN_SIGN_SCRIPT ${windows_dir}/sign)
install(CODE "set(tavrolen_sign_script \"${CPACK_TAVROLEN_SIGN_SCRIPT}\")")
install(CODE [[
  if(NOT "$ENV{TAVROLEN_SIGN_PKCS12}" STREQUAL "")
    foreach(program Tavrolen.exe tavrolen-calc.exe)
      execute_process(COMMAND "${tavrolen_sign_script}"
                              "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${program}"
                      COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
  endif()
]])

# Texts for the NSIS script, inside its double quotes: $ and " escaped.
function(tavrolen_nsis_text variable text)
  string(REPLACE "$" "$$" text "${text}")
  string(REPLACE "\"" "$\\\"" text "${text}")
  set(${variable} "${text}" PARENT_SCOPE)
endfunction()
# Apps & features shows the publisher's name, in Russian as every text of the
# setup; the maintainer's address goes to Contact.
set(TAVROLEN_WINDOWS_PUBLISHER "Разработчики Тавролена" CACHE STRING
    "Publisher of the Windows setup, shown in Apps & features")
string(REGEX MATCH "<([^>]*)>" contact "${TAVROLEN_MAINTAINER}")
tavrolen_nsis_text(CPACK_TAVROLEN_PUBLISHER "${TAVROLEN_WINDOWS_PUBLISHER}")
tavrolen_nsis_text(CPACK_TAVROLEN_CONTACT "${CMAKE_MATCH_1}")
tavrolen_nsis_text(CPACK_TAVROLEN_SITE "${TAVROLEN_SITE_ADDRESS}")
set(CPACK_TAVROLEN_ICON ${PROJECT_BINARY_DIR}/win/tavrolen.ico)
string(REPLACE ", " "." CPACK_TAVROLEN_FILE_VERSION "${tavrolen_version_numbers}")

set(CPACK_GENERATOR NSIS ZIP)
# strip stamps each copy it makes with the time, so the setup's and the zip's
# programs would differ: the release preset links them stripped and without
# a time stamp instead.
set(CPACK_STRIP_FILES OFF)
# CPack takes NSIS.template.in from here instead of its own.
set(CPACK_MODULE_PATH ${windows_dir})
# Per generator: the file names and the signing hooks.
set(CPACK_PROJECT_CONFIG_FILE ${windows_dir}/cpack_options.cmake)
