# Every dependency comes from Debian's packages (scripts/setup installs them).
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

# Bullet's own CMake config on Debian is broken; pkg-config's float build is the one.
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
# The window watches for its destruction by another X client.
pkg_check_modules(X11 REQUIRED IMPORTED_TARGET x11)
pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
pkg_check_modules(SQLITE3 REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(LIBCRYPTO REQUIRED IMPORTED_TARGET libcrypto)

find_package(glm REQUIRED)
find_package(nlohmann_json 3 REQUIRED)

# stb is header-only; its headers warn under -Wextra, so they are SYSTEM includes.
# Debian's libstb carries the compiled implementations: nobody defines STB_*_IMPLEMENTATION.
find_path(STB_INCLUDE_DIR stb_image.h PATH_SUFFIXES stb REQUIRED)
find_library(VZ_STB_LIBRARY stb REQUIRED)
add_library(vz_stb INTERFACE)
target_include_directories(vz_stb SYSTEM INTERFACE ${STB_INCLUDE_DIR})
target_link_libraries(vz_stb INTERFACE ${VZ_STB_LIBRARY})

find_path(TWEENY_INCLUDE_DIR tweeny.h PATH_SUFFIXES tweeny)

if(VZ_BUILD_TESTS)
  find_package(GTest REQUIRED)
  include(GoogleTest)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)  # the include check (tests/layers)
endif()
if(VZ_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()
