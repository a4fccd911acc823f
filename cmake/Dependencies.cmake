# Everything comes from Debian's packages; scripts/setup lists them.

find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)

find_package(Boost REQUIRED)
find_package(CLI11 REQUIRED)
find_package(CURL 7.87 REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(OpenSSL 3 REQUIRED)
pkg_check_modules(Zip REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_ttf SDL2_image)
find_path(UTF8_INCLUDE_DIR utf8.h REQUIRED)
find_file(TOVRELIN_FONT wqy-microhei.ttc PATHS /usr/share/fonts/truetype/wqy REQUIRED)

# Only the headers and the compiler: the VM's library is opened at the first Java call, never linked.
set(TOVRELIN_JAVA_HOME /usr/lib/jvm/default-java CACHE PATH "The JDK to build against and to run by default")
set(JAVA_HOME ${TOVRELIN_JAVA_HOME})
find_package(Java REQUIRED COMPONENTS Development)
find_package(JNI REQUIRED COMPONENTS JVM)
include(UseJava)

find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
pkg_check_modules(Httplib REQUIRED IMPORTED_TARGET cpp-httplib)
