# The one place for warning and sanitizer flags. Every target of the project gets them.
add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Werror)

if(ENABLE_SANITIZERS)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined -fno-sanitize-recover=all)
endif()

# ThreadSanitizer, for the library's test of many threads at once; it cannot be combined with
# AddressSanitizer, and like it, it needs the programs linked as usual.
option(ENABLE_THREAD_SANITIZER "Build with ThreadSanitizer" OFF)
if(ENABLE_THREAD_SANITIZER)
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()
