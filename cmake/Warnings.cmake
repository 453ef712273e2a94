# Project-wide compile options, applied to our own targets through zedavavo_options.
add_library(zedavavo_options INTERFACE)
target_compile_options(zedavavo_options INTERFACE -Wall -Wextra -Wpedantic)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  # GCC 12's optimiser reports `"0" + std::to_string(n)` and the like as an overlapping copy of 2^63 bytes
  # (its own string headers, inlined); the warning says nothing about our code there.
  target_compile_options(zedavavo_options INTERFACE -Wno-restrict)
endif()
if(ZEDAVAVO_WERROR)
  target_compile_options(zedavavo_options INTERFACE -Werror)
endif()
if(ZEDAVAVO_SANITIZE)
  target_compile_options(zedavavo_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                                    -fno-sanitize-recover=undefined)
  target_link_options(zedavavo_options INTERFACE -fsanitize=address,undefined)
endif()
target_include_directories(zedavavo_options INTERFACE ${PROJECT_SOURCE_DIR})
target_compile_definitions(zedavavo_options INTERFACE ZEDAVAVO_VERSION="${PROJECT_VERSION}")
if(ZEDAVAVO_FUZZ)
  # Coverage feedback and sanitizers in every library of ours, so that the fuzzers see into them; the fuzz
  # targets themselves link libFuzzer (fuzz/CMakeLists.txt).
  target_compile_options(zedavavo_options INTERFACE -fsanitize=fuzzer-no-link,address,undefined
                                                    -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(zedavavo_options INTERFACE -fsanitize=address,undefined)
endif()
