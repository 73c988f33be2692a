find_package(PkgConfig REQUIRED)
find_package(Python3 3.9 REQUIRED COMPONENTS Interpreter)
find_package(Boost 1.81 REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

pkg_check_modules(libraries REQUIRED IMPORTED_TARGET
    sdl2 libpng glesv2 freetype2 harfbuzz libutf8proc nlohmann_json pugixml libzip zlib glm fmt CLI11)
pkg_check_modules(window REQUIRED IMPORTED_TARGET sdl2 glesv2)
# The game loads libcurl itself on its first web request, and the sound library on a helper thread when it starts,
# so only their headers are needed here.
pkg_check_modules(curl REQUIRED libcurl)
pkg_check_modules(mixer REQUIRED SDL2_mixer)
pkg_check_modules(httplib REQUIRED IMPORTED_TARGET cpp-httplib)

add_library(dependencies INTERFACE)
target_link_libraries(dependencies INTERFACE PkgConfig::libraries Boost::headers)
target_include_directories(dependencies SYSTEM INTERFACE ${curl_INCLUDE_DIRS} ${mixer_INCLUDE_DIRS})
target_compile_definitions(dependencies INTERFACE GLM_FORCE_CTOR_INIT ZLIB_CONST QUILLBROOK_VERSION="${PROJECT_VERSION}")
