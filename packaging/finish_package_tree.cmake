# Run by CPack on the staged files of the Debian package, which it stages under DESTDIR: adds the
# lintian overrides, which only the package needs, not an install from the build tree, and gives
# every directory the mode 755. The install makes the directories it needs with the umask of
# whoever builds, and the package must not differ from one umask to another.
if(NOT DEFINED ENV{DESTDIR})
  set(ENV{DESTDIR} ${CPACK_TEMPORARY_INSTALL_DIRECTORY})
endif()
file(INSTALL ${CMAKE_CURRENT_LIST_DIR}/lintian-overrides
  DESTINATION ${CPACK_PACKAGING_INSTALL_PREFIX}/share/lintian/overrides
  RENAME ${CPACK_PACKAGE_NAME}
  FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)

file(GLOB_RECURSE staged_entries LIST_DIRECTORIES true "$ENV{DESTDIR}/*")
set(staged_directories)
foreach(entry IN LISTS staged_entries)
  if(IS_DIRECTORY "${entry}" AND NOT IS_SYMLINK "${entry}")
    list(APPEND staged_directories "${entry}")
  endif()
endforeach()
file(CHMOD ${staged_directories} DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
