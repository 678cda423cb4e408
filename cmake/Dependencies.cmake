# Every library comes from the system; packages.txt names the Debian packages.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(pugixml REQUIRED)
find_package(CLI11 REQUIRED)
# Its headers only: the engine opens the library while the game runs.
find_package(CURL REQUIRED)
find_package(OpenSSL REQUIRED COMPONENTS Crypto)
find_package(SQLite3 REQUIRED)
find_package(ZLIB REQUIRED)
find_package(GTest REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf)
# The mixer's library is opened while the game runs (platform/engine/src/mixer_library.h), so only its headers
# are used, except by a test that asks the mixer itself what plays.
pkg_check_modules(SDL_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
# The letters of the text, shaped and rasterised one by one beside what SDL2_ttf renders whole.
pkg_check_modules(GLYPHS REQUIRED IMPORTED_TARGET freetype2 harfbuzz)
pkg_check_modules(CJSON REQUIRED IMPORTED_TARGET libcjson)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
