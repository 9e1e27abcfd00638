# Windows build: the framework, the component pack and the program, and (in
# the build that Wine runs) the tests that need Windows.
enable_language(RC)
add_compile_options(-Wall -Wextra -Werror)
add_compile_definitions(UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0601)
add_link_options(-static -static-libgcc -static-libstdc++)
# Every function and datum in a section of its own, so that the linker drops
# what nothing uses, of our code and of the libraries linked in.
add_compile_options(-ffunction-sections -fdata-sections)
add_link_options(-Wl,--gc-sections)

set(FORMC "" CACHE FILEPATH "The text-form compiler, built by the host build")
if(NOT FORMC)
  message(FATAL_ERROR "Set FORMC to the formc tool of the host build")
endif()
option(QUILLMOOR_TESTS "Build the tests that run under Wine" OFF)

# Compiles a text form into the binary stream that a resource script embeds.
function(compile_form output input)
  add_custom_command(OUTPUT ${output}
    COMMAND ${FORMC} ${input} ${output}
    DEPENDS ${input} ${FORMC} ${ARGN}
    COMMENT "Compiling form ${input}")
endfunction()

add_subdirectory(src/classes)
add_subdirectory(src/vcl)
add_subdirectory(src/pack)
add_subdirectory(src/app)
if(QUILLMOOR_TESTS)
  add_subdirectory(tests/wine)
  add_subdirectory(bench)
endif()
# The built program's headers and resources, checked in both builds: the
# 32-bit one is the product, the 64-bit one is what the Wine tests run.
add_subdirectory(tests/product)
