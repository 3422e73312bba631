# Turns a catalogue of the gettext format into a C++ source of its pairs: the English text and
# its translation, each string of the catalogue copied as a C++ string literal, which takes the
# same escapes. Run with -DCATALOGUE=<file.po> -DOUTPUT=<file.cpp> -DTABLE=<name> after msgfmt
# has checked the catalogue. An entry marked fuzzy or left untranslated stops the build.
file(STRINGS "${CATALOGUE}" lines ENCODING UTF-8)
set(entries "")
set(part "")
set(fuzzy OFF)
set(english "")
set(translation "")
macro(end_entry)
  if(NOT english STREQUAL "" AND NOT english STREQUAL "\"\"")
    if(fuzzy)
      message(FATAL_ERROR "${CATALOGUE}: a fuzzy entry: ${english}")
    endif()
    if(translation STREQUAL "\"\"")
      message(FATAL_ERROR "${CATALOGUE}: no translation of ${english}")
    endif()
    string(APPEND entries "    {${english},\n     ${translation}},\n")
  endif()
  set(english "")
  set(translation "")
  set(part "")
  set(fuzzy OFF)
endmacro()
foreach(line IN LISTS lines)
  if(line MATCHES "^#,.*fuzzy")
    set(fuzzy ON)
  elseif(line MATCHES "^msgid (\".*\")$")
    end_entry()
    set(english "${CMAKE_MATCH_1}")
    set(part english)
  elseif(line MATCHES "^msgstr (\".*\")$")
    set(translation "${CMAKE_MATCH_1}")
    set(part translation)
  elseif(line MATCHES "^(\".*\")$" AND NOT part STREQUAL "")
    string(APPEND ${part} "\n     ${CMAKE_MATCH_1}")
  endif()
endforeach()
end_entry()
file(WRITE "${OUTPUT}.new"
  "// Made from ${CATALOGUE} while building.\n"
  "#include \"messages/catalogue.h\"\n\n"
  "namespace {\n\n"
  "constexpr CatalogueEntry kEntries[] = {\n${entries}};\n\n"
  "}  // namespace\n\n"
  "const std::span<const CatalogueEntry> ${TABLE}(kEntries);\n")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
