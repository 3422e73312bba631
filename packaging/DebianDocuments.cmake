# The files the package keeps in /usr/share/doc/<package>: the copyright file, made from LICENSE in
# the machine-readable format, and, as for every package whose version carries a Debian revision,
# the compressed Debian changelog (changelog.Debian.gz) beside the compressed upstream changelog
# (changelog.gz).
# Sets debian_copyright and debian_changelogs to their paths in the build tree, debian_revision to
# the revision of the newest Debian changelog entry, and debian_changelog_epoch to the date of that
# entry in seconds since 1970.
set(upstream_changelog ${PROJECT_SOURCE_DIR}/CHANGELOG.md)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/LICENSE ${CMAKE_CURRENT_SOURCE_DIR}/changelog ${upstream_changelog})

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
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/copyright.in ${debian_copyright} @ONLY)

# Both changelogs must begin with the version being built; the Debian one adds its revision.
file(STRINGS ${CMAKE_CURRENT_SOURCE_DIR}/changelog newest_entry LIMIT_COUNT 1)
if(NOT newest_entry MATCHES "^${PACKAGE_NAME} \\(${PROJECT_VERSION}-([0-9]+)\\) ")
  message(FATAL_ERROR
    "packaging/changelog must begin with an entry for ${PACKAGE_NAME} ${PROJECT_VERSION}-REVISION")
endif()
set(debian_revision ${CMAKE_MATCH_1})
file(STRINGS ${upstream_changelog} newest_release REGEX "^## " LIMIT_COUNT 1)
if(NOT newest_release MATCHES "^## ${PROJECT_VERSION} ")
  message(FATAL_ERROR "CHANGELOG.md must begin with a section \"## ${PROJECT_VERSION} (DATE)\"")
endif()

# The newest entry's trailer line ends with its date, "Wed, 23 Dec 2026 18:00:00 +0000": the days
# since 1970 come from the civil date with March as the first month, so that a leap day falls at
# the end of its year.
file(STRINGS ${CMAKE_CURRENT_SOURCE_DIR}/changelog trailer REGEX "^ -- " LIMIT_COUNT 1)
set(month_names Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
if(NOT trailer MATCHES
    "  [A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9]+) ([0-9]+):([0-9]+):([0-9]+) ([-+])([0-9][0-9])([0-9][0-9])$"
   OR NOT CMAKE_MATCH_2 IN_LIST month_names)
  message(FATAL_ERROR "the newest entry of packaging/changelog has no trailer line with its date")
endif()
list(FIND month_names ${CMAKE_MATCH_2} month_index)
set(march_year ${CMAKE_MATCH_3})
if(month_index LESS 2)
  math(EXPR march_year "${march_year} - 1")
endif()
math(EXPR months_since_march "(${month_index} + 10) % 12")
math(EXPR day_of_march_year "(153 * ${months_since_march} + 2) / 5 + ${CMAKE_MATCH_1} - 1")
math(EXPR days_since_1970
  "${march_year} * 365 + ${march_year} / 4 - ${march_year} / 100 + ${march_year} / 400
   + ${day_of_march_year} - 719468")
math(EXPR debian_changelog_epoch
  "${days_since_1970} * 86400 + ${CMAKE_MATCH_4} * 3600 + ${CMAKE_MATCH_5} * 60 + ${CMAKE_MATCH_6}
   - (${CMAKE_MATCH_7}1) * (${CMAKE_MATCH_8} * 3600 + ${CMAKE_MATCH_9} * 60)")

# gzip -n keeps the name and time of the source out of the archive.
set(changelog_sources ${CMAKE_CURRENT_SOURCE_DIR}/changelog ${upstream_changelog})
set(changelog_names changelog.Debian changelog)
set(debian_changelogs)
foreach(source name IN ZIP_LISTS changelog_sources changelog_names)
  set(compressed ${CMAKE_CURRENT_BINARY_DIR}/${name}.gz)
  add_custom_command(OUTPUT ${compressed}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${name}
    COMMAND ${GZIP_EXECUTABLE} -9nf ${name}
    DEPENDS ${source}
    VERBATIM)
  list(APPEND debian_changelogs ${compressed})
endforeach()
add_custom_target(debian_changelogs ALL DEPENDS ${debian_changelogs})
