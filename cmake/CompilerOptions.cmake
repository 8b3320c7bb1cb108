# How every file of the project is compiled, and where the results go.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:-Wall;-Wextra;-Wshadow;-Werror>")

# Results are exact and the same in every build: no fused multiply-add, no x87 arithmetic.
add_compile_options(-ffp-contract=off)
if(CMAKE_SIZEOF_VOID_P EQUAL 4)
    set(VELTRACE_ARCH x86)
    add_compile_options(-msse2 -mfpmath=sse)
else()
    set(VELTRACE_ARCH x64)
endif()

if(WIN32)
    add_compile_definitions(UNICODE _UNICODE NOMINMAX WIN32_LEAN_AND_MEAN _WIN32_WINNT=0x0601)
    add_link_options(-static)
    link_libraries(comctl32 comdlg32 ole32 shlwapi version windowscodecs)
    if(VELTRACE_ARCH STREQUAL x86)
        # Windows and the host call us with a stack aligned to 4 bytes; SSE needs 16.
        add_compile_options(-mstackrealign)
    endif()
    set(VELTRACE_DIST_ROOT ${PROJECT_SOURCE_DIR}/build/dist CACHE PATH "Receives a plug-in folder per architecture")
    set(VELTRACE_DIST_DIR ${VELTRACE_DIST_ROOT}/${VELTRACE_ARCH})
endif()

set(VELTRACE_COMMON_HEADERS
    <windows.h> <algorithm> <array> <atomic> <cmath> <cstdint> <cstring> <functional> <map> <memory>
    <optional> <span> <string> <string_view> <utility> <vector>)
