# The libraries of the browser build: built for WebAssembly by scripts/web.sh
# from Debian's sources into YONKAI_WEB_DEPS. They are static, and the
# browser's linker finds symbols in archives whatever their order.
set(YONKAI_WEB_DEPS "${CMAKE_SOURCE_DIR}/build/web-deps/prefix" CACHE PATH
    "Where scripts/web.sh installed the libraries built for the browser")

set(PLATFORM_LIBRARIES "")
foreach(name SDL2 SDL2_ttf SDL2_image SDL2_mixer freetype harfbuzz png16 z
             vorbisfile vorbis ogg sqlite3 unibreak)
    find_library(YONKAI_WEB_LIB_${name} NAMES ${name} PATHS "${YONKAI_WEB_DEPS}/lib"
                 NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
    list(APPEND PLATFORM_LIBRARIES "${YONKAI_WEB_LIB_${name}}")
endforeach()
include_directories(SYSTEM "${YONKAI_WEB_DEPS}/include" "${YONKAI_WEB_DEPS}/include/SDL2")

# A frame task's failure is caught and logged on the desktop; the browser
# build keeps that, with WebAssembly's own exception handling. A frame task
# that awaits another hands over by a tail call, which this compiler demands
# as WebAssembly's tail calls (browsers of 2023 on; Safari from 18.2).
add_compile_options(-fwasm-exceptions -mtail-call -Wno-deprecated-experimental-coroutine)
add_link_options(-fwasm-exceptions -mtail-call)

# The page around the game: the shell and the page script. The game's data
# (assets, and the font the desktop finds through fontconfig) is packed next
# to it by scripts/web.sh; the font lands at this path.
function(yonkai_web_page target)
    target_compile_definitions(yonkai_platform PRIVATE
        YONKAI_WEB_FONT_PATH="/fonts/game-font.ttf")
    set(web "${CMAKE_SOURCE_DIR}/src/platform/web")
    set_target_properties(${target} PROPERTIES OUTPUT_NAME yonkai SUFFIX ".js")
    target_link_options(${target} PRIVATE
        -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728 -sTOTAL_STACK=1048576
        -sFORCE_FILESYSTEM=1 -lidbfs.js -sEXIT_RUNTIME=0
        -sEXPORTED_RUNTIME_METHODS=[FS,addRunDependency,removeRunDependency,ccall]
        # What SDL's sound for the browser calls in the page's runtime.
        "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${web}/runtime-functions.json"
        "--pre-js=${web}/page.js")
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${web}/page.js")
    configure_file("${web}/index.html" "${CMAKE_BINARY_DIR}/index.html" COPYONLY)
endfunction()
