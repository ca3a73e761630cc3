# Third-party libraries; packages.txt names the Debian packages that hold them.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

find_package(CLI11 REQUIRED)
find_package(CURL REQUIRED)
find_package(fmt REQUIRED)
find_package(Freetype REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(OpenSSL 3 REQUIRED)
find_package(Protobuf REQUIRED)
find_package(pugixml REQUIRED)
find_package(ZLIB REQUIRED)

pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(ZIP REQUIRED IMPORTED_TARGET libzip)
# For tests and tools only: the client speaks HTTP through libcurl.
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
