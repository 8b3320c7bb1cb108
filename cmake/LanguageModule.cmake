# A language module is a DLL of resources without any code.
include_guard()

# veltrace_language_module(<target> CODE <two letters> SCRIPT <file.rc>
#                          [DESTINATION <plug-in folder>] [HELP <folder>] [DEPENDS <files that the script uses>...])
#
# Builds the module into the languages folder below DESTINATION (the deliverable's by default), and copies HELP to
# Help/<CODE> there. The script may include files of its own source and build folders, and those of src/.
function(veltrace_language_module target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "CODE;SCRIPT;DESTINATION;HELP" DEPENDS)
    if(NOT arg_DESTINATION)
        set(arg_DESTINATION ${VELTRACE_DIST_DIR})
    endif()
    if(VELTRACE_ARCH STREQUAL x64)
        set(suffix _x64)
    else()
        set(suffix "")
    endif()

    add_library(${target} MODULE ${arg_SCRIPT})
    target_include_directories(${target} PRIVATE
        ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_BINARY_DIR} ${PROJECT_SOURCE_DIR}/src)
    set_property(SOURCE ${arg_SCRIPT} PROPERTY OBJECT_DEPENDS
        ${PROJECT_SOURCE_DIR}/src/platform/ResourceIds.h ${arg_DEPENDS})
    set_target_properties(${target} PROPERTIES
        COMPILE_OPTIONS "" LINK_LIBRARIES "" LINKER_LANGUAGE CXX LINK_OPTIONS "-nostdlib;-s;LINKER:-e,0"
        PREFIX "" OUTPUT_NAME VT_${arg_CODE}${suffix} LIBRARY_OUTPUT_DIRECTORY ${arg_DESTINATION}/Languages${suffix})

    if(arg_HELP)
        cmake_path(ABSOLUTE_PATH arg_HELP)
        add_custom_target(${target}_help
            COMMAND ${CMAKE_COMMAND} -E copy_directory ${arg_HELP} ${arg_DESTINATION}/Help/${arg_CODE}
            COMMENT "Copying the ${arg_CODE} help")
        add_dependencies(${target} ${target}_help)
    endif()
endfunction()
