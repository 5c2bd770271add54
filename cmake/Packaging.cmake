# Installing Tavrolen as desktop software, and its Debian package.
#   cmake --install <build>      the programs, desktop entry, icons, AppStream
#                                metainfo and man pages under the prefix
#   cpack -G DEB (in <build>)    tavrolen_<version>_<arch>.deb
#   cpack (in a Windows build)   the setup program and the portable zip
#                                (cmake/WindowsPackaging.cmake)
# The programs themselves are installed by app/ and cli/.
include(GNUInstallDirs)

set(TAVROLEN_APP_ID io.github.tavrolen.Tavrolen)
set(tavrolen_man_dir ${PROJECT_BINARY_DIR}/man)

# Man pages are installed gzipped, as Debian expects; -n keeps the archive
# free of the build's file name and time.
function(tavrolen_add_man_page name)
  set(page ${tavrolen_man_dir}/${name})
  add_custom_command(
    OUTPUT ${page}.gz
    COMMAND gzip -9nkf ${page}
    DEPENDS ${page}
    VERBATIM)
  add_custom_target(tavrolen_man_${name} ALL DEPENDS ${page}.gz)
  install(FILES ${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endfunction()

# tavrolen-calc's page is made from its own --help, so the two cannot drift.
# help2man runs the built program, which a cross build cannot do.
find_program(TAVROLEN_HELP2MAN help2man)
if(CMAKE_CROSSCOMPILING)
  message(STATUS "Cross build: tavrolen-calc is installed without a man page")
elseif(TAVROLEN_HELP2MAN)
  set(page_source ${PROJECT_SOURCE_DIR}/docs/tavrolen-calc.h2m)
  add_custom_command(
    OUTPUT ${tavrolen_man_dir}/tavrolen-calc.1
    # The help is Russian: in the Russian locale help2man reads its headings
    # ("Использование:", "Параметры:") and keeps the UTF-8 text whole.
    COMMAND ${TAVROLEN_HELP2MAN} --locale=ru_RU.UTF-8 --no-info
            --version-string=${PROJECT_VERSION} --include=${page_source}
            --output=${tavrolen_man_dir}/tavrolen-calc.1 $<TARGET_FILE:tavrolen-calc>
    DEPENDS tavrolen-calc ${page_source}
    COMMENT "Generating the man page of tavrolen-calc from its --help"
    VERBATIM)
  tavrolen_add_man_page(tavrolen-calc.1)
else()
  message(STATUS "help2man not found or cross build: tavrolen-calc is installed without a man page")
endif()

if(TAVROLEN_BUILD_UI)
  configure_file(${PROJECT_SOURCE_DIR}/docs/Tavrolen.1.in ${tavrolen_man_dir}/Tavrolen.1 @ONLY)
  tavrolen_add_man_page(Tavrolen.1)

  set(desktop_dir ${PROJECT_SOURCE_DIR}/resources/desktop)
  install(FILES ${desktop_dir}/${TAVROLEN_APP_ID}.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  # The estimate files' type, application/x-tavrolen-estimate (*.tavrolen.json).
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/mime/tavrolen.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
  configure_file(${desktop_dir}/${TAVROLEN_APP_ID}.metainfo.xml.in
                 ${PROJECT_BINARY_DIR}/${TAVROLEN_APP_ID}.metainfo.xml @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/${TAVROLEN_APP_ID}.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

  # The window takes its own icon from the Qt resource; the theme copies are
  # for menus, docks and software centres.
  set(icons_dir ${PROJECT_SOURCE_DIR}/resources/icons)
  set(hicolor ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
  install(FILES ${icons_dir}/tavrolen.svg DESTINATION ${hicolor}/scalable/apps)
  foreach(size 16 24 32 48 64 128 256)
    install(FILES ${icons_dir}/tavrolen-${size}.png
            DESTINATION ${hicolor}/${size}x${size}/apps RENAME tavrolen.png)
  endforeach()
endif()

# The package's Maintainer field (also the changelog's signature and the
# copyright file's contact); its Homepage is TAVROLEN_SITE_ADDRESS, the maker's
# web page that the window links to.
set(TAVROLEN_MAINTAINER "Tavrolen maintainers <maintainers@tavrolen.example>" CACHE STRING
    "Maintainer of the Debian package: name <address>")

# What Debian wants beside every package's files: the licence in the
# machine-readable copyright format, and the changelog, gzipped without a
# time stamp. The licence text comes from LICENSE.
if(UNIX)
  file(READ ${PROJECT_SOURCE_DIR}/LICENSE license_text)
  string(STRIP "${license_text}" license_text)
  # Each line indented by a space; an empty line is written " .".
  string(REPLACE "\n\n" "\n.\n" license_text "${license_text}")
  string(REPLACE "\n" "\n " license_text "${license_text}")
  set(TAVROLEN_LICENSE_TEXT " ${license_text}")
  set(TAVROLEN_HOMEPAGE "${TAVROLEN_SITE_ADDRESS}")
  set(package_doc_dir ${PROJECT_BINARY_DIR}/package-doc)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/debian/copyright.in
                 ${package_doc_dir}/copyright @ONLY)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/debian/changelog.in
                 ${package_doc_dir}/changelog @ONLY)
  add_custom_command(
    OUTPUT ${package_doc_dir}/changelog.gz
    COMMAND gzip -9nkf ${package_doc_dir}/changelog
    DEPENDS ${package_doc_dir}/changelog
    VERBATIM)
  add_custom_target(tavrolen_package_changelog ALL DEPENDS ${package_doc_dir}/changelog.gz)
  # A package whose version has no Debian revision is native: its changelog
  # is changelog.gz, not changelog.Debian.gz.
  install(FILES ${package_doc_dir}/copyright ${package_doc_dir}/changelog.gz
          DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tavrolen)
endif()

# A stripped install (the package's) also drops the compiler's notes from the
# programs and the print module, as Debian's dh_strip does. Runs after their
# own install rules.
install(CODE "set(tavrolen_strip \"${CMAKE_STRIP}\")")
install(CODE "set(tavrolen_private_lib_dir \"${TAVROLEN_PRIVATE_LIB_DIR}\")")
install(CODE [[
  if(CMAKE_INSTALL_DO_STRIP AND NOT WIN32)
    foreach(program bin/Tavrolen bin/tavrolen-calc
                    ${tavrolen_private_lib_dir}/libtavrolen-print.so)
      set(file "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${program}")
      if(EXISTS "${file}")
        execute_process(COMMAND "${tavrolen_strip}" --remove-section=.comment
                                --remove-section=.note "${file}" COMMAND_ERROR_IS_FATAL ANY)
      endif()
    endforeach()
  endif()
]])

# The Debian package.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tavrolen)
# All four parts: CPack would otherwise drop the fourth.
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Tavrolen)
set(CPACK_PACKAGE_CONTACT "${TAVROLEN_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TAVROLEN_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "calculator of materials for walls of expanded-clay concrete blocks")
set(CPACK_PACKAGE_DESCRIPTION
    "Tavrolen estimates the materials for the walls of a building laid from
expanded-clay concrete wall blocks: from the outer size of the building, its
gables, windows and doors and the block it computes the number of blocks,
their volume, weight and price, the mortar, the courses, the masonry mesh and
the load of the walls on the foundation, and prints the report.
.
The package holds the window program Tavrolen and the headless tool
tavrolen-calc. Every text of the program is Russian.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Library dependencies come from dpkg-shlibdeps (package dpkg-dev).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
if(TAVROLEN_BUILD_UI)
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${TAVROLEN_SITE_ADDRESS})
  # Tahoma, the window's designed font, and Qt's Russian texts; the site
  # link opens through xdg-open and printing needs a CUPS server.
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-wine, qt6-translations-l10n")
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS xdg-utils)
  set(CPACK_DEBIAN_PACKAGE_SUGGESTS cups)
endif()
# A Windows build makes the setup program and the portable zip instead.
if(WIN32)
  include(${CMAKE_CURRENT_LIST_DIR}/WindowsPackaging.cmake)
endif()
include(CPack)
