# Language level, warnings, and the settings that keep rebuilds short.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

if(NOT CMAKE_BUILD_TYPE)
    set(CMAKE_BUILD_TYPE Release CACHE STRING "Release or Debug" FORCE)
endif()
# The client's own code is glue between Qt calls: -O1 runs as fast as -O2 and compiles in far less time.
set(CMAKE_CXX_FLAGS_RELEASE "-O1")
set(CMAKE_CXX_FLAGS_DEBUG "-O0 -g1")
add_compile_options(-Wall -Wextra -Werror -pipe)
if(CMAKE_CXX_COMPILER_ID STREQUAL Clang)
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp" -Wno-missing-field-initializers -Wno-unused-lambda-capture)
endif()

# The sanitizer build (the preset "asan", in build-asan/) stops at the first report. With clang it also records which
# branches an input reaches, for the fuzz targets of tests/fuzz.
set(TESSARAN_SANITIZE "" CACHE STRING "Sanitizers to build with, such as address,undefined")
if(TESSARAN_SANITIZE)
    add_compile_options(-fsanitize=${TESSARAN_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer -g1)
    add_link_options(-fsanitize=${TESSARAN_SANITIZE} -fno-sanitize-recover=all)
    if(CMAKE_CXX_COMPILER_ID STREQUAL Clang)
        add_compile_options(-fsanitize=fuzzer-no-link)
    endif()
endif()

# Relative paths let several checkouts share one cache; the sloppiness is what precompiled headers need. A header's
# times are still checked: one saved while a file that includes it compiles would otherwise be stored under its new
# contents with the object of its old ones, and a later build would link that object against the new layout.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_INODECACHE=1
        CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
