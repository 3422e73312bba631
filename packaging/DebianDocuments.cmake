# The two files every Debian package keeps in /usr/share/doc/<package>: the copyright file, made
# from LICENSE in the machine-readable format, and the compressed changelog.
# Sets debian_copyright and debian_changelog to their paths in the build tree.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/LICENSE ${CMAKE_CURRENT_SOURCE_DIR}/changelog)

# LICENSE is "MIT License", its copyright line, and the permission notice: Debian names that
# licence Expat and indents its text by one blank, an empty line written as a lone ".".
file(READ ${PROJECT_SOURCE_DIR}/LICENSE licence)
if(NOT licence MATCHES "\nCopyright \\(c\\) ([^\n]+)\n\n(.+)$")
  message(FATAL_ERROR "LICENSE has no line \"Copyright (c) YEAR HOLDER\" before its text")
endif()
set(copyright_holder "${CMAKE_MATCH_1}")
string(STRIP "${CMAKE_MATCH_2}" permission_notice)
string(REPLACE "\n\n" "\n.\n" permission_notice "${permission_notice}")
string(REPLACE "\n" "\n " permission_notice "${permission_notice}")
set(debian_copyright ${CMAKE_CURRENT_BINARY_DIR}/copyright)
file(CONFIGURE OUTPUT ${debian_copyright} @ONLY CONTENT
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: numwords and cashsplit

Files: *
Copyright: ${copyright_holder}
License: Expat
 ${permission_notice}
")

# The changelog's newest entry must be the version being built.
file(STRINGS ${CMAKE_CURRENT_SOURCE_DIR}/changelog newest_entry LIMIT_COUNT 1)
if(NOT newest_entry MATCHES "^${PACKAGE_NAME} \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "packaging/changelog must begin with an entry for ${PACKAGE_NAME} ${PROJECT_VERSION}")
endif()
set(debian_changelog ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)
add_custom_command(OUTPUT ${debian_changelog}
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/changelog changelog
  COMMAND ${GZIP_EXECUTABLE} -9nf changelog
  DEPENDS changelog
  VERBATIM)
add_custom_target(debian_changelog ALL DEPENDS ${debian_changelog})
