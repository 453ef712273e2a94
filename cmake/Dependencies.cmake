# Every third-party library comes from Debian's packages (scripts/setup installs them).
find_package(PkgConfig REQUIRED)
find_package(glm CONFIG REQUIRED)
find_package(nlohmann_json CONFIG REQUIRED)
find_package(SDL2 CONFIG REQUIRED)
find_package(Bullet MODULE REQUIRED)  # its CONFIG mode is broken on Debian
find_package(Threads REQUIRED)
find_package(SQLite3 REQUIRED)
if(ZEDAVAVO_TESTS)
  find_package(GTest CONFIG REQUIRED)
endif()
if(ZEDAVAVO_BENCH)
  find_package(benchmark CONFIG REQUIRED)
endif()
find_package(SDL2_mixer CONFIG REQUIRED)
pkg_check_modules(FluidSynth REQUIRED IMPORTED_TARGET fluidsynth)
# Rendering: GLES 3 headers (entry points are loaded at run time through SDL) and stb_image_write.
pkg_check_modules(GLESV2 REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
# UI: Cairo draws the vector sprites (stb above also gives stb_image); FreeType renders the font atlas.
pkg_check_modules(CAIRO REQUIRED IMPORTED_TARGET cairo)
pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
