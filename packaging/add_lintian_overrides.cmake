# Run by CPack on the staged files of the Debian package: adds the lintian overrides, which only
# the package needs, not an install from the build tree. CPack stages the files under DESTDIR.
if(NOT DEFINED ENV{DESTDIR})
  set(ENV{DESTDIR} ${CPACK_TEMPORARY_INSTALL_DIRECTORY})
endif()
file(INSTALL ${CMAKE_CURRENT_LIST_DIR}/lintian-overrides
  DESTINATION ${CPACK_PACKAGING_INSTALL_PREFIX}/share/lintian/overrides
  RENAME ${CPACK_PACKAGE_NAME}
  FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
