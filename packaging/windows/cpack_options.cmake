# Read by CPack once for each generator of a Windows build: the names of the
# setup and of the zip, and, when a certificate is given in the environment,
# makensis signs the uninstaller it writes and the finished setup.
if(CPACK_GENERATOR STREQUAL "NSIS")
  set(CPACK_PACKAGE_FILE_NAME "tavrolen-${CPACK_PACKAGE_VERSION}-setup")
  set(CPACK_TAVROLEN_NSIS_SIGN "")
  if(NOT "$ENV{TAVROLEN_SIGN_PKCS12}" STREQUAL "")
    set(sign "'\"${CPACK_TAVROLEN_SIGN_SCRIPT}\" \"%1\"' = 0")
    set(CPACK_TAVROLEN_NSIS_SIGN "!uninstfinalize ${sign}\n!finalize ${sign}")
  endif()
elseif(CPACK_GENERATOR STREQUAL "ZIP")
  set(CPACK_PACKAGE_FILE_NAME "tavrolen-${CPACK_PACKAGE_VERSION}-windows-x64")
endif()
