# The one place for warning and sanitizer flags. Every target of the project gets them.
add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Werror)

if(ENABLE_SANITIZERS)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined -fno-sanitize-recover=all)
endif()
