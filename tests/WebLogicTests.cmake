# The browser build's logic tests: the engine's and the game's tests that need no GL, no window and no second
# process, compiled with emscripten into one program (logic_tests.js + .wasm) that scripts/web-test runs under
# node. The test folders add their files to engine_tests and game_tests as on the desktop; here those are
# object libraries linked into the one program, so that each file is compiled once and linked once.
add_library(engine_tests OBJECT)
target_link_libraries(engine_tests PUBLIC zedavavo_engine GTest::gtest GTest::gmock)
add_library(game_tests OBJECT)
target_link_libraries(game_tests PUBLIC zedavavo_game GTest::gtest GTest::gmock)
foreach(dir core input services prefs text tasks tween physics anim ui)
  add_subdirectory(engine/${dir})
endforeach()
add_subdirectory(game)

add_executable(logic_tests)
target_link_libraries(logic_tests PRIVATE engine_tests game_tests zedavavo_content SQLite::SQLite3 GTest::gtest_main)
set_target_properties(logic_tests PROPERTIES SUFFIX ".js")
# node's file system is emscripten's memory one: the baked font atlas and sprites where the game reads them,
# and the faces the atlas is baked from where Debian puts them.
set(dejavu /usr/share/fonts/truetype/dejavu)
target_link_options(logic_tests PRIVATE -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1
  "--embed-file=${ZEDAVAVO_NATIVE_DIR}/sprites@${ZEDAVAVO_BAKED_SPRITE_DIR}"
  "--embed-file=${ZEDAVAVO_NATIVE_DIR}/fonts/font.png@${ZEDAVAVO_BAKED_FONT_DIR}/font.png"
  "--embed-file=${ZEDAVAVO_NATIVE_DIR}/fonts/font.json@${ZEDAVAVO_BAKED_FONT_DIR}/font.json"
  "--embed-file=${dejavu}/DejaVuSans.ttf@${dejavu}/DejaVuSans.ttf"
  "--embed-file=${dejavu}/DejaVuSans-Bold.ttf@${dejavu}/DejaVuSans-Bold.ttf")
set_property(TARGET logic_tests APPEND PROPERTY LINK_DEPENDS "${ZEDAVAVO_NATIVE_DIR}/fonts/font.json")
