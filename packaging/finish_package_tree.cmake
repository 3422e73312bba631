# Run by CPack on the staged files of the Debian packages, each component in a folder of its own
# under the staging directory: adds to each package its lintian overrides
# (packaging/lintian/<package>), which only the package needs, not an install from the build
# tree, and gives every directory the mode 755. The install makes the directories it needs with
# the umask of whoever builds, and the package must not differ from one umask to another.
# Each path below is whole, so DESTDIR, which CPack leaves set to the last component, stays out.
unset(ENV{DESTDIR})
foreach(component IN LISTS CPACK_COMPONENTS_ALL)
  string(TOUPPER ${component} component_variable)
  set(package ${CPACK_DEBIAN_${component_variable}_PACKAGE_NAME})
  file(INSTALL ${CMAKE_CURRENT_LIST_DIR}/lintian/${package}
    DESTINATION ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/${component}${CPACK_PACKAGING_INSTALL_PREFIX}/share/lintian/overrides
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
endforeach()

file(GLOB_RECURSE staged_entries LIST_DIRECTORIES true "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
set(staged_directories)
foreach(entry IN LISTS staged_entries)
  if(IS_DIRECTORY "${entry}" AND NOT IS_SYMLINK "${entry}")
    list(APPEND staged_directories "${entry}")
  endif()
endforeach()
file(CHMOD ${staged_directories} DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
