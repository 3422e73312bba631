# Removes every file that the last `cmake --install` of this build tree installed, as its install
# manifest lists them. Directories stay: the install may have found them in place.
# Usage: cmake -DMANIFEST=<build>/install_manifest.txt -P uninstall.cmake
if(NOT EXISTS "${MANIFEST}")
  message(FATAL_ERROR "Nothing to uninstall: ${MANIFEST} does not exist (run cmake --install first)")
endif()

file(STRINGS "${MANIFEST}" installed_files)
foreach(installed_file IN LISTS installed_files)
  if(EXISTS "${installed_file}" OR IS_SYMLINK "${installed_file}")
    message(STATUS "Removing ${installed_file}")
    file(REMOVE "${installed_file}")
  else()
    message(STATUS "Already gone: ${installed_file}")
  endif()
endforeach()
