# Host build: the portable layer under the sanitizers, the text-form compiler
# and the native tests; then the Windows build as an external project.
add_compile_options(-Wall -Wextra -Werror)
option(QUILLMOOR_SANITIZE "Build host code with AddressSanitizer and UBSan" ON)
if(QUILLMOOR_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)
  add_link_options(-fsanitize=address,undefined)
endif()

add_subdirectory(src/classes)
add_subdirectory(tools)
add_subdirectory(tests/classes)
