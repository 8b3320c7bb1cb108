# Renders the SVG drawings of the calling folder's art/ and collects the resource statements for them.
#
# A drawing serves several pictures. It takes these arguments:
#   COLOR <css colour>   what `currentColor` stands for
#   SHOW <class>         reveals the elements of that class, which are display="none" in the file
include_guard()

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_program(ICOTOOL icotool REQUIRED)
find_program(IMAGEMAGICK_CONVERT convert REQUIRED)

set(VELTRACE_COLOR_KEY "#c0c0c0") # in a bitmap, the colour that is shown as the dialog's face

# Renders art/<drawing>.svg to <name>.png in the build folder.
function(veltrace_render name drawing zoom)
    cmake_parse_arguments(PARSE_ARGV 3 arg "" "COLOR;SHOW" "")
    set(style "")
    if(arg_COLOR)
        string(APPEND style "svg { color: ${arg_COLOR} }\n")
    endif()
    if(arg_SHOW)
        string(APPEND style ".${arg_SHOW} { display: inline }\n")
    endif()
    file(CONFIGURE OUTPUT ${name}.css CONTENT "${style}")
    set(svg ${CMAKE_CURRENT_SOURCE_DIR}/art/${drawing}.svg)
    add_custom_command(OUTPUT ${name}.png
        COMMAND ${RSVG_CONVERT} --zoom ${zoom} --stylesheet ${name}.css --output ${name}.png ${svg}
        DEPENDS ${svg} ${CMAKE_CURRENT_BINARY_DIR}/${name}.css VERBATIM)
endfunction()

# Makes a file of the build folder a resource.
function(veltrace_resource id type file)
    set_property(DIRECTORY APPEND_STRING PROPERTY ART_SCRIPT "${id} ${type} \"${CMAKE_CURRENT_BINARY_DIR}/${file}\"\n")
    set_property(DIRECTORY APPEND PROPERTY ART_FILES ${CMAKE_CURRENT_BINARY_DIR}/${file})
endfunction()

# A button's picture, for 96 DPI ("PNG") and for 192 DPI ("PNG2X").
function(veltrace_picture id drawing)
    veltrace_render(${id} buttons/${drawing} 1 ${ARGN})
    veltrace_render(${id}_2x buttons/${drawing} 2 ${ARGN})
    veltrace_resource(${id} PNG ${id}.png)
    veltrace_resource(${id} PNG2X ${id}_2x.png)
endfunction()

function(veltrace_cursor id drawing hotX hotY)
    veltrace_render(${id} ${drawing} 1 ${ARGN})
    add_custom_command(OUTPUT ${id}.cur
        COMMAND ${ICOTOOL} --create --cursor --hotspot-x=${hotX} --hotspot-y=${hotY} --output=${id}.cur ${id}.png
        DEPENDS ${id}.png VERBATIM)
    veltrace_resource(${id} CURSOR ${id}.cur)
endfunction()

# An icon of 16, 24, 32, 48 and 64 pixels, from a drawing of 32.
function(veltrace_icon id drawing)
    set(images "")
    foreach(zoom 0.5 0.75 1 1.5 2)
        veltrace_render(${id}_${zoom} ${drawing} ${zoom})
        list(APPEND images ${id}_${zoom}.png)
    endforeach()
    add_custom_command(OUTPUT ${id}.ico
        COMMAND ${ICOTOOL} --create --output=${id}.ico ${images} DEPENDS ${images} VERBATIM)
    veltrace_resource(${id} ICON ${id}.ico)
endfunction()

# A bitmap of PNG files of the build folder, side by side. Clear pixels become the colour key; translucent ones are
# laid over the usual face colour, since a key cannot be translucent.
function(veltrace_bitmap id)
    add_custom_command(OUTPUT ${id}.bmp
        COMMAND ${IMAGEMAGICK_CONVERT} ${ARGN} -background none +append +repage
            "(" -clone 0 -background "#f0f0f0" -alpha remove -alpha off ")"
            "(" -clone 0 -alpha extract -threshold 0 ")" -delete 0 -compose CopyOpacity -composite
            -background ${VELTRACE_COLOR_KEY} -alpha remove -alpha off -type TrueColor BMP3:${id}.bmp
        DEPENDS ${ARGN} VERBATIM)
    veltrace_resource(${id} BITMAP ${id}.bmp)
endfunction()

# Writes the statements collected so far to Art.rc in the build folder, and returns the files that they need.
function(veltrace_write_art_script files)
    get_directory_property(script ART_SCRIPT)
    get_directory_property(resources ART_FILES)
    file(CONFIGURE OUTPUT Art.rc CONTENT "${script}" @ONLY)
    set(${files} ${CMAKE_CURRENT_BINARY_DIR}/Art.rc ${resources} PARENT_SCOPE)
endfunction()
