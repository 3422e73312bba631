# The programs run once per command, so their start-up is most of their time: linked statically,
# they need no dynamic loader, no shared C++ run time and no relocations, and dropping the
# sections nothing refers to keeps the pages the kernel maps in at start-up few. AddressSanitizer
# cannot be linked statically; sanitized builds (and fuzzing builds, which sanitize the libraries)
# link the programs as usual.
#
# The objects that the runs of the programs go through, in the order a run reaches them, each as
# "archive:member" or a file name; their code and constants are laid out together, in front
# (hot_sections.ld.in), so that a run keeps few pages of the programs' files resident. They are
# the objects a run touches, as `valgrind --tool=lackey --trace-mem=yes` shows it against the
# link map (-Wl,-Map); `scripts/hot-objects BUILD_DIR` makes that list from the runs of both
# programs, in the order of first touch, to compare with this one, and `perf record -e
# exceptions:page_fault_user` on a real run then shows any page reached outside them. An object
# missing from the list only costs memory, so the test hot_objects_are_linked holds every entry to
# an object that the link of numwords or cashsplit sees: an archive or a member renamed fails it.
set(HOT_OBJECTS
  # The C run time's start-up of a static program and what it calls, the memory allocator, the
  # system calls of a run, and the unwinder's registration of the unwind tables.
  crt1.o crtbeginT.o
  libc.a:libc-start.o libc.a:libc-tls.o libc.a:libc_early_init.o libc.a:init-first.o
  libc.a:init-misc.o libc.a:dl-support.o libc.a:dl-tunables.o libc.a:dl-tls.o
  libc.a:dl-tls_init_tp.o libc.a:dl-early_allocate.o libc.a:dl-reloc.o libc.a:dl-load.o
  libc.a:dl-origin.o libc.a:dl-object.o libc.a:dl-setup_hash.o libc.a:dl-lookup.o
  libc.a:dl-debug.o libc.a:dl-find_object.o libc.a:elision-conf.o libc.a:pthread_mutex_conf.o
  libc.a:pthread_mutex_lock.o libc.a:pthread_mutex_unlock.o libc.a:cxa_atexit.o
  libc.a:ctype-info.o libc.a:getenv.o libc.a:getrandom.o libc.a:getrlimit64.o
  libc.a:malloc.o libc.a:brk.o libc.a:sbrk.o libc.a:mprotect.o
  libc.a:setjmp.o libc.a:bsd-_setjmp.o libc.a:sigjmp.o
  libc.a:fstat64.o libc.a:fstatat64.o libc.a:isatty.o libc.a:tcgetattr.o
  libc.a:read.o libc.a:write.o libc.a:_exit.o
  libgcc_eh.a:unwind-dw2-fde-dip.o
  libstdc++.a:eh_alloc.o libstdc++.a:new_op.o libstdc++.a:del_op.o libstdc++.a:del_ops.o
  # The string functions: each one's choice of a version for the processor, which the start-up
  # makes for all of them, and the versions for AVX2 and AVX-512 of those a run calls.
  libc.a:memchr.o libc.a:memcmp.o libc.a:memcpy.o libc.a:memmove.o libc.a:mempcpy.o
  libc.a:memset.o libc.a:rawmemchr.o libc.a:stpcpy.o libc.a:strcasecmp_l.o libc.a:strchr.o
  libc.a:strchrnul.o libc.a:strcmp.o libc.a:strcpy.o libc.a:strcspn.o libc.a:strdup.o
  libc.a:strlen.o libc.a:strncmp.o libc.a:strnlen.o libc.a:strrchr.o libc.a:strsep.o
  libc.a:strspn.o libc.a:strstr.o libc.a:wcslen.o libc.a:wcsnlen.o libc.a:wmemchr.o
  libc.a:wmemset.o
  libc.a:memmove-avx-unaligned-erms.o libc.a:memmove-avx512-unaligned-erms.o
  libc.a:memmove-evex-unaligned-erms.o libc.a:memset-avx2-unaligned-erms.o
  libc.a:memset-avx512-unaligned-erms.o libc.a:memset-evex-unaligned-erms.o
  libc.a:memcmp-avx2-movbe.o libc.a:memcmp-evex-movbe.o libc.a:strchr-avx2.o libc.a:strchr-evex.o
  libc.a:strcmp-avx2.o libc.a:strcmp-evex.o libc.a:strlen-avx2.o libc.a:strlen-evex.o
  libc.a:strncmp-avx2.o libc.a:strncmp-evex.o libc.a:strrchr-avx2.o libc.a:strrchr-evex.o
  libc.a:strcspn-sse4.o libc.a:memchr-avx2.o libc.a:memchr-evex.o
  # The character classes, which the reading of a locale's name asks.
  libc.a:ctype.o
  # Both programs' start-up and the column of lines.
  main.cpp.o libplatform.a:* libplatform_linux.a:linux_services.cpp.o
  libplatform_linux.a:locale_name.cpp.o libplatform_linux.a:character_set_code_page.cpp.o
  libruntime.a:console.cpp.o libconsole_alphabet.a:select.cpp.o
  libconsole_alphabet.a:detect.cpp.o libcommand_line_options.a:command_line_options.cpp.o
  libstartup.a:program_start.cpp.o libcsv_driver.a:csv_options.cpp.o
  libcolumn_driver.a:column_driver.cpp.o libfilter_messages.a:filter_messages.cpp.o
  libnumber_entry.a:input_line.cpp.o
  # numwords in the DOS type.
  libnumwords_program.a:run_numwords.cpp.o libnumwords_program.a:column_step.cpp.o
  librequest.a:number_to_words.cpp.o librequest.a:dos_number.cpp.o librequest.a:request.cpp.o
  libcore.a:number_words.cpp.o
  # Today's modes and cashsplit.
  libnumber_entry.a:todays_number.cpp.o libcore.a:czech_notation.cpp.o
  libcore.a:exact_decimal.cpp.o libcore.a:cash_breakdown.cpp.o
  libcore.a:todays_amount.cpp.o
  libcashsplit_program.a:run_cashsplit.cpp.o libcashsplit_program.a:cash_style.cpp.o
  libcashsplit_program.a:column_step.cpp.o libcashsplit_program.a:cash_list_writer.cpp.o
  libcashsplit_program.a:list_lines.cpp.o
  libcash_lists.a:current_cash_list.cpp.o libcash_lists.a:cash_totals.cpp.o
  libcashsplit_program.a:fields.cpp.o libconsole_alphabet.a:convert.cpp.o
  # Output to a UTF-8 terminal.
  libconsole_alphabet.a:terminal_characters.cpp.o
)

# The list one entry a line, for that test and for scripts/hot-objects.
list(JOIN HOT_OBJECTS "\n" hot_object_lines)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/hot_objects.txt CONTENT "${hot_object_lines}\n" @ONLY)

set(HOT_TEXT "")
set(HOT_RODATA "")
foreach(object IN LISTS HOT_OBJECTS)
  string(APPEND HOT_TEXT "    *${object}(.text .text.*)\n")
  string(APPEND HOT_RODATA "    *${object}(.rodata .rodata.*)\n")
endforeach()
set(HOT_SECTIONS_SCRIPT ${PROJECT_BINARY_DIR}/hot_sections.ld)
configure_file(${CMAKE_CURRENT_LIST_DIR}/hot_sections.ld.in ${HOT_SECTIONS_SCRIPT} @ONLY)

# The layout is only a gain: a linker that does not take the script links the programs without it,
# and the script lays out ELF sections, so a Windows program never takes it.
include(CheckLinkerFlag)
if(NOT WIN32)
  check_linker_flag(CXX "-Wl,-T,${HOT_SECTIONS_SCRIPT}" LINKER_TAKES_HOT_SECTIONS)
endif()

# A program linked with the layout also leaves its link map, PROGRAM.map in the build folder; the
# global property HOT_LAYOUT_LINK_MAPS names them all, and is empty where no program has the layout.
set_property(GLOBAL PROPERTY HOT_LAYOUT_LINK_MAPS "")
function(link_program_statically target)
  if(NOT ENABLE_SANITIZERS AND NOT ENABLE_FUZZ AND NOT ENABLE_THREAD_SANITIZER)
    target_link_options(${target} PRIVATE -static -Wl,--gc-sections)
    if(LINKER_TAKES_HOT_SECTIONS)
      set(link_map ${PROJECT_BINARY_DIR}/${target}.map)
      target_link_options(${target} PRIVATE "-Wl,-T,${HOT_SECTIONS_SCRIPT}" "-Wl,-Map=${link_map}")
      set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${HOT_SECTIONS_SCRIPT})
      set_property(TARGET ${target} APPEND PROPERTY ADDITIONAL_CLEAN_FILES ${link_map})
      set_property(GLOBAL APPEND PROPERTY HOT_LAYOUT_LINK_MAPS ${link_map})
    endif()
  endif()
endfunction()
