# One library per folder of src/, made of whatever the folder holds.

# The sources below a folder. Files named *Win.cpp call into GDI, the registry or the message queue,
# and are left out of native builds.
function(veltrace_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    if(NOT WIN32)
        list(FILTER sources EXCLUDE REGEX "Win\\.cpp$")
    endif()
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Adds the library of src/<name> on top of the floor added before it. All floors are built with the
# same flags, so the first one's precompiled header serves them all.
function(veltrace_floor name)
    veltrace_sources(sources ${PROJECT_SOURCE_DIR}/src/${name})
    list(FILTER sources EXCLUDE REGEX "/src/shell/module/")
    if(sources)
        add_library(${name} STATIC ${sources})
        target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
        target_link_libraries(${name} PUBLIC ${VELTRACE_TOP_FLOOR})
        if(VELTRACE_HEADER_FLOOR)
            target_precompile_headers(${name} REUSE_FROM ${VELTRACE_HEADER_FLOOR})
        else()
            target_precompile_headers(${name} PRIVATE ${VELTRACE_COMMON_HEADERS})
            set(VELTRACE_HEADER_FLOOR ${name} PARENT_SCOPE)
        endif()
    else()
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
        target_link_libraries(${name} INTERFACE ${VELTRACE_TOP_FLOOR})
    endif()
    set(VELTRACE_TOP_FLOOR ${name} PARENT_SCOPE)
endfunction()
