# Language level, warnings and everything that keeps builds fast.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Line tables are all that a sanitizer report needs; pass -DCMAKE_CXX_FLAGS=-g3 for a debugger.
set(CMAKE_CXX_FLAGS_DEBUG "-g1")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")

add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Werror
                    -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # At -O2, g++ 12 raises these falsely inside std::string and std::optional (its inlined memcpy bounds).
    add_compile_options(-Wshadow=local -Wno-restrict -Wno-maybe-uninitialized -Wno-array-bounds
                        -Wno-stringop-overread -Wno-stringop-overflow)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # These settings let ccache serve units with a precompiled header, across checkouts.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros CCACHE_DEPEND=1
        CCACHE_INODECACHE=1 CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

# lld links the sanitized test programs in seconds (the packaged mold aborts on some of them).
find_program(LLD ld.lld)
if(LLD)
    add_link_options(-fuse-ld=lld)
endif()
