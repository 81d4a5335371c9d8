# The fuzz targets: the game's code without the SDL2 backends, over a headless Game.
# `ninja pesten_fuzzers` builds them all; scripts/fuzz.sh runs them.
add_library(pesten_fuzz_support STATIC tests/support/test_game.cpp)
target_include_directories(pesten_fuzz_support PUBLIC tests src)
target_link_libraries(pesten_fuzz_support PUBLIC pesten_run)
set(PESTEN_FUZZERS ini_settings savegame replay name_filter catalogue)
add_custom_target(pesten_fuzzers)
foreach(target IN LISTS PESTEN_FUZZERS)
  add_executable(fuzz_${target} EXCLUDE_FROM_ALL tests/fuzz/${target}_fuzz.cpp)
  target_link_libraries(fuzz_${target} PRIVATE pesten_fuzz_support)
  target_link_options(fuzz_${target} PRIVATE -fsanitize=fuzzer)
  add_dependencies(pesten_fuzzers fuzz_${target})
endforeach()
