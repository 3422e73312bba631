# The programs run once per command, so their start-up is most of their time: linked statically,
# they need no dynamic loader, no shared C++ run time and no relocations, and dropping the
# sections nothing refers to keeps the pages the kernel maps in at start-up few. AddressSanitizer
# cannot be linked statically; sanitized builds (and fuzzing builds, which sanitize the libraries)
# link the programs as usual.
function(link_program_statically target)
  if(NOT ENABLE_SANITIZERS AND NOT ENABLE_FUZZ AND NOT ENABLE_THREAD_SANITIZER)
    target_link_options(${target} PRIVATE -static -Wl,--gc-sections)
  endif()
endfunction()
