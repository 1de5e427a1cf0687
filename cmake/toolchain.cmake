# Compiler settings, and the two functions through which every target is declared.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Qt wants position-independent code, and targets can share a precompiled header only if their flags agree.
# Designated initialisers leave fields at their defaults on purpose.
add_compile_options(-fPIC -Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()
if(QUORVALE_SANITIZERS)
    add_compile_options(-fsanitize=${QUORVALE_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${QUORVALE_SANITIZERS})
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
                                    ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

set(QUORVALE_STANDARD_HEADERS
    <algorithm> <array> <chrono> <cmath> <cstdint> <filesystem> <functional> <map> <memory> <optional> <set> <span>
    <string> <string_view> <tuple> <unordered_map> <utility> <variant> <vector> <nlohmann/json.hpp>)

# A target that only compiles a header for other targets to reuse.
function(quorvale_precompile name)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompile.cpp CONTENT "")
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/precompile.cpp)
    target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

# quorvale_library(<name> <folder>... [PRECOMPILED <target>] [USES <library>...] [HIDES <library>...])
# A library of the sources that lie directly in the folders. What it USES its users see too; what it HIDES they don't.
function(quorvale_library name)
    cmake_parse_arguments(arg "" "PRECOMPILED" "USES;HIDES" ${ARGN})
    list(TRANSFORM arg_UNPARSED_ARGUMENTS APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB sources CONFIGURE_DEPENDS ${patterns})
    add_library(${name} STATIC ${sources} ${PROJECT_BINARY_DIR}/precompile.cpp)
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${arg_USES} PRIVATE ${arg_HIDES})
    if(NOT arg_PRECOMPILED)
        set(arg_PRECOMPILED precompiled_standard)
    endif()
    target_precompile_headers(${name} REUSE_FROM ${arg_PRECOMPILED})
endfunction()

quorvale_precompile(precompiled_standard ${QUORVALE_STANDARD_HEADERS})
