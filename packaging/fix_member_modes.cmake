# Run by CPack on each package it has made. A .deb is an ar archive of three members, and CPack
# writes into each member's header the mode of its own scratch file, which follows the umask of
# whoever builds. dpkg-deb writes 100644 for every member; so does this, and the package does not
# differ from one umask to another.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  file(SIZE ${package} package_size)
  # After the magic "!<arch>\n", each member is a header of 60 bytes (name 16, date 12, owner 6,
  # group 6, mode 8, size 10, "`\n") and its data, padded to an even length.
  set(header_offset 8)
  while(header_offset LESS package_size)
    math(EXPR mode_offset "${header_offset} + 40")
    math(EXPR size_offset "${header_offset} + 48")
    file(READ ${package} member_size OFFSET ${size_offset} LIMIT 10)
    string(STRIP "${member_size}" member_size)
    execute_process(COMMAND printf "%-8s" 100644
      COMMAND dd of=${package} bs=1 seek=${mode_offset} conv=notrunc status=none
      COMMAND_ERROR_IS_FATAL ANY)
    math(EXPR header_offset "${header_offset} + 60 + ${member_size} + ${member_size} % 2")
  endwhile()
endforeach()
