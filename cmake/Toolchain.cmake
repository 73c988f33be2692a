set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Prices and timers must round alike on every machine, hence no fused multiply-add.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -ffp-contract=off)
# Once it inlines the standard library, GCC 12 raises these on correct code. The sanitizers look for the real thing.
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU AND NOT CMAKE_CXX_FLAGS_DEBUG MATCHES -O0)
    add_compile_options(-Wno-array-bounds -Wno-maybe-uninitialized -Wno-restrict -Wno-stringop-overflow
        -Wno-stringop-overread)
endif()
# It takes a source file that a unity build includes for a header.
if(CMAKE_UNITY_BUILD)
    add_compile_options(-Wno-subobject-linkage)
endif()
if(QUILLBROOK_WERROR)
    add_compile_options(-Werror)
endif()

# Paths are made relative so that checkouts share one cache. Depend mode, because running the preprocessor for the
# precompiled header would read the previous one and so find a stale entry. The cache keeps its check of the times of
# included files: a file saved while a compile that reads it runs is then not cached, where it would otherwise pair the
# new text with the object of the old (tests/build/compiler_cache_test.sh).
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
