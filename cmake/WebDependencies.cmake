# The browser build's libraries (emscripten): SDL2, SDL2_mixer, Bullet, SQLite and FreeType as static WebAssembly
# libraries that scripts/web-deps built into ZEDAVAVO_WEB_DEPS from Debian's source packages; the header-only
# libraries (GLM, nlohmann-json, stb) from the machine's Debian packages, seen through that prefix. GLES 3 is
# emscripten's own (WebGL 2). Cairo, FluidSynth and the benchmarks stay native: the sprites and sounds they
# make are baked by a native stage (ZEDAVAVO_NATIVE_DIR) and shipped with the page.
set(ZEDAVAVO_WEB_DEPS "${CMAKE_SOURCE_DIR}/build/web-deps/prefix" CACHE PATH "Where scripts/web-deps installed")
list(APPEND CMAKE_FIND_ROOT_PATH "${ZEDAVAVO_WEB_DEPS}")
list(APPEND CMAKE_PREFIX_PATH "${ZEDAVAVO_WEB_DEPS}")
set(headers "${ZEDAVAVO_WEB_DEPS}/include")

add_library(glm::glm INTERFACE IMPORTED)
target_include_directories(glm::glm SYSTEM INTERFACE "${headers}")
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE "${headers}")

# Ours, not the sysroot's stand-in config that would fetch emscripten's own SDL port.
find_package(SDL2 CONFIG REQUIRED PATHS "${ZEDAVAVO_WEB_DEPS}/lib/cmake/SDL2" NO_DEFAULT_PATH)
find_package(SDL2_mixer CONFIG REQUIRED)
if(NOT TARGET SDL2_mixer::SDL2_mixer)  # a static-only install names its target -static
  add_library(SDL2_mixer::SDL2_mixer INTERFACE IMPORTED)
  target_link_libraries(SDL2_mixer::SDL2_mixer INTERFACE SDL2_mixer::SDL2_mixer-static)
endif()
find_package(Bullet MODULE REQUIRED)
find_package(SQLite3 REQUIRED)
add_library(PkgConfig::FREETYPE STATIC IMPORTED)
set_target_properties(PkgConfig::FREETYPE PROPERTIES IMPORTED_LOCATION "${ZEDAVAVO_WEB_DEPS}/lib/libfreetype.a"
                                                     INTERFACE_INCLUDE_DIRECTORIES "${headers}/freetype2")

# stb's implementations: Debian ships them as a shared library, the browser needs them compiled in.
add_library(zedavavo_stb STATIC "${CMAKE_SOURCE_DIR}/web/StbImplementation.c")
target_include_directories(zedavavo_stb SYSTEM PUBLIC "${headers}/stb")
add_library(PkgConfig::STB ALIAS zedavavo_stb)
add_library(PkgConfig::GLESV2 INTERFACE IMPORTED)

if(ZEDAVAVO_TESTS)
  # GoogleTest from the machine's source package (googletest), built for the browser's node.
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest "${CMAKE_BINARY_DIR}/googletest" EXCLUDE_FROM_ALL)
  if(NOT TARGET GTest::gtest_main)  # its own build names them from googletest 1.11 on
    add_library(GTest::gtest ALIAS gtest)
    add_library(GTest::gtest_main ALIAS gtest_main)
    add_library(GTest::gmock ALIAS gmock)
  endif()
endif()
