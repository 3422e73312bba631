# The programs are linked statically, so the package carries parts of the C library and of GCC's
# run-time libraries. Its Built-Using field names the Debian source packages of the libraries the
# compiler links, at the versions installed, so that the archive keeps their sources as long as
# it keeps this package.
# Sets debian_built_using, empty where dpkg-query is missing (a system that is not Debian).
find_program(DPKG_QUERY_EXECUTABLE dpkg-query)
set(debian_built_using "")
if(DPKG_QUERY_EXECUTABLE)
  set(built_using_sources)
  foreach(library libc.a libstdc++.a libgcc.a libgcc_eh.a)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${library}
      OUTPUT_VARIABLE library_path OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    file(REAL_PATH "${library_path}" library_path)
    # "libc6-dev:amd64: /usr/lib/x86_64-linux-gnu/libc.a"
    execute_process(COMMAND ${DPKG_QUERY_EXECUTABLE} -S ${library_path}
      OUTPUT_VARIABLE owner RESULT_VARIABLE status ERROR_QUIET)
    if(NOT status EQUAL 0 OR NOT owner MATCHES "^([^ ,]+)[,:] ")
      message(WARNING "No Debian package holds ${library_path}: Built-Using leaves it out")
      continue()
    endif()
    execute_process(
      COMMAND ${DPKG_QUERY_EXECUTABLE} -W "-f=\${source:Package} (= \${source:Version})"
        ${CMAKE_MATCH_1}
      OUTPUT_VARIABLE source_package COMMAND_ERROR_IS_FATAL ANY)
    list(APPEND built_using_sources "${source_package}")
  endforeach()
  list(REMOVE_DUPLICATES built_using_sources)
  list(SORT built_using_sources)
  list(JOIN built_using_sources ", " debian_built_using)
endif()
