# How the project's own targets are declared.

# Link this to be built under the sanitizers when ONDAVEL_SANITIZE is on.
add_library(ondavel_sanitizers INTERFACE)
if(ONDAVEL_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    target_compile_options(ondavel_sanitizers INTERFACE ${sanitizers} -fno-omit-frame-pointer)
    target_compile_definitions(ondavel_sanitizers INTERFACE _GLIBCXX_ASSERTIONS)
    target_link_options(ondavel_sanitizers INTERFACE ${sanitizers})
endif()

# Sets OUT to every .cpp file below the given folders, and notices when files come and go.
function(ondavel_glob out)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${out} ${sources} PARENT_SCOPE)
endfunction()

# Precompiles the headers that nearly every unit includes, and any further ones given.
function(ondavel_precompile target)
    target_precompile_headers(${target} PRIVATE
        <algorithm> <array> <cmath> <cstdint> <deque> <filesystem> <functional> <map> <memory> <optional> <set>
        <span> <string> <string_view> <unordered_map> <utility> <variant> <vector>
        <fmt/format.h> <glm/geometric.hpp> <glm/mat3x3.hpp> <glm/vec2.hpp> ${ARGN})
endfunction()

# Declares a program that links the engine.
function(ondavel_program target)
    add_executable(${target} ${ARGN})
    if(ONDAVEL_SANITIZE)
        target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/sanitizer_hooks.cpp)
    endif()
endfunction()

# Declares the library of a layer, made of every source below the current folder. A layer that has no code yet is an
# interface library, so that the layers above can name it from the first day. LINKS go to target_link_libraries.
function(ondavel_layer target)
    ondavel_glob(sources .)
    if(sources)
        add_library(${target} STATIC ${sources})
        target_link_libraries(${target} ${ARGN})
        ondavel_precompile(${target})
    else()
        add_library(${target} INTERFACE)
        string(REGEX REPLACE "PRIVATE.*" "" public "${ARGN}")
        list(REMOVE_ITEM public PUBLIC)
        target_link_libraries(${target} INTERFACE ${public})
    endif()
endfunction()
