# SPDX-License-Identifier: MIT
# What `cmake --install` puts where, the manual pages, and the Debian package
# that CPack makes from the same install rules.
include(GNUInstallDirs)

set(VORLANDIX_APP_ID org.vorlandix.Vorlandix)
set(VORLANDIX_RELEASE_DATE 2026-12-13)

# The programs.
if(VORLANDIX_BUILD_GUI)
  install(TARGETS vorlandix RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
install(TARGETS vorlandix-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# Desktop entry, icons and AppStream metadata (the window program only).
if(VORLANDIX_BUILD_GUI)
  install(FILES ${CMAKE_SOURCE_DIR}/data/${VORLANDIX_APP_ID}.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${CMAKE_SOURCE_DIR}/gui/app/vorlandix.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  # Drawn from the SVG with rsvg-convert, for desktops without an SVG loader.
  foreach(size 16 24 32 48 64 128 256)
    install(FILES ${CMAKE_SOURCE_DIR}/data/icons/${size}x${size}/vorlandix.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
  configure_file(${CMAKE_SOURCE_DIR}/data/${VORLANDIX_APP_ID}.metainfo.xml.in
                 ${CMAKE_BINARY_DIR}/data/${VORLANDIX_APP_ID}.metainfo.xml @ONLY)
  install(FILES ${CMAKE_BINARY_DIR}/data/${VORLANDIX_APP_ID}.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
endif()

# Manual pages: every doc/<name>.<section>.scd is turned into <name>.<section>
# by scdoc at build time.
file(GLOB man_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/doc/*.[1-8].scd)
find_program(SCDOC scdoc)
if(man_sources AND NOT SCDOC)
  message(STATUS "scdoc not found: the manual pages are not built (install the Debian package scdoc)")
elseif(man_sources)
  set(man_pages)
  foreach(source ${man_sources})
    get_filename_component(page ${source} NAME_WLE)  # vorlandix.1
    string(REGEX REPLACE "^.*\\.([1-8])$" "\\1" section ${page})
    set(page_file ${CMAKE_BINARY_DIR}/man/${page})
    add_custom_command(
      OUTPUT ${page_file}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
      COMMAND sh -c "\"$0\" < \"$1\" > \"$2\"" ${SCDOC} ${source} ${page_file}
      DEPENDS ${source}
      COMMENT "Writing the manual page ${page}"
      VERBATIM)
    list(APPEND man_pages ${page_file})
    install(FILES ${page_file} DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section})
  endforeach()
  add_custom_target(man ALL DEPENDS ${man_pages})
endif()

# Shell completion, once the project has one.
file(GLOB completion_scripts CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/completion/*.bash)
foreach(script ${completion_scripts})
  get_filename_component(command ${script} NAME_WLE)
  install(FILES ${script} DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME ${command})
endforeach()

# The dictionaries of the other languages, packed at build time; both
# programs (and their tests) wait for them.
install(DIRECTORY ${VORLANDIX_DICTIONARY_BUILD_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/vorlandix/dictionaries
        FILES_MATCHING PATTERN "*.dict" PATTERN "*.counts" PATTERN "languages.tsv")
add_dependencies(vorlandix-cli vorlandix_language_dictionaries)
if(VORLANDIX_BUILD_GUI)
  add_dependencies(vorlandix vorlandix_language_dictionaries)
endif()

# Licence and notices; each dictionary's source's copyright file beside them.
file(GLOB language_copyrights CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/dictionary/languages/*.copyright)
foreach(copyright ${language_copyrights})
  # cs.copyright (the dictionary's sources), cs.counts.copyright (its counts')
  get_filename_component(name ${copyright} NAME)
  install(FILES ${copyright} DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/vorlandix RENAME dictionary-${name})
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/LICENSE ${CMAKE_SOURCE_DIR}/README.md
              ${CMAKE_SOURCE_DIR}/doc/user-guide.md ${CMAKE_SOURCE_DIR}/doc/architecture.md ${CMAKE_SOURCE_DIR}/doc/languages.md ${CMAKE_SOURCE_DIR}/doc/performance.md
              ${CMAKE_SOURCE_DIR}/dictionary/engl2.copyright
              ${CMAKE_SOURCE_DIR}/phrases/word-frequencies.notice
              ${CMAKE_SOURCE_DIR}/phrases/word-pairs.notice
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/vorlandix)

# The Debian package: vorlandix_<version>_<arch>.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vorlandix)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Vorlandix project")
set(CPACK_PACKAGE_CONTACT "Vorlandix project <vorlandix@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "turn words into telephone keypad digits and numbers into words")
set(CPACK_PACKAGE_DESCRIPTION
    "Vorlandix turns words into the digits that type them on a telephone keypad\n\
and telephone numbers back into words, with a built-in English dictionary\n\
and dictionaries of Slovak, Czech, Polish, Hungarian, German, Slovenian and\n\
Croatian, a search for the words hidden in a number, and a command-line tool.")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://vorlandix.example.org/)
# The libraries the programs link come from dpkg-shlibdeps; Qt's own
# translations of its buttons and boxes go with the windows' translations.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n")
include(CPack)
