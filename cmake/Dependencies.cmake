# Every third-party library comes from Debian's packages (scripts/setup installs them).
find_package(PkgConfig REQUIRED)
find_package(glm CONFIG REQUIRED)
find_package(nlohmann_json CONFIG REQUIRED)
find_package(SDL2 CONFIG REQUIRED)
find_package(Bullet MODULE REQUIRED)  # its CONFIG mode is broken on Debian
find_package(Threads REQUIRED)
if(ZEDAVAVO_TESTS)
  find_package(GTest CONFIG REQUIRED)
endif()
if(ZEDAVAVO_BENCH)
  find_package(benchmark CONFIG REQUIRED)
endif()
