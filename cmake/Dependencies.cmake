# Everything comes from Debian's packages (scripts/setup); nothing is fetched.
find_package(SDL2 REQUIRED CONFIG)
find_package(SDL2_image REQUIRED CONFIG)
find_package(SDL2_ttf REQUIRED CONFIG)
find_package(SDL2_mixer REQUIRED CONFIG)
find_package(nlohmann_json 3.11 REQUIRED)
find_package(fmt REQUIRED)
find_package(CLI11 REQUIRED)
find_package(CURL REQUIRED)
find_package(Fontconfig REQUIRED)
find_package(Threads REQUIRED)
find_package(ZLIB REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(LIBNOTIFY REQUIRED IMPORTED_TARGET libnotify)

# tweeny ships headers only, with no CMake or pkg-config file.
find_path(TWEENY_INCLUDE_DIR tweeny/tweeny.h REQUIRED)

add_library(deepvein_thirdparty INTERFACE)
add_library(deepvein::thirdparty ALIAS deepvein_thirdparty)
target_include_directories(deepvein_thirdparty SYSTEM INTERFACE ${TWEENY_INCLUDE_DIR})
target_link_libraries(deepvein_thirdparty INTERFACE
  SDL2::SDL2 SDL2_image::SDL2_image SDL2_ttf::SDL2_ttf SDL2_mixer::SDL2_mixer
  nlohmann_json::nlohmann_json fmt::fmt CLI11::CLI11 CURL::libcurl Fontconfig::Fontconfig
  Threads::Threads ZLIB::ZLIB PkgConfig::LIBNOTIFY)
