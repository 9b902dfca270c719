# The web build (the web preset, through emscripten): SDL and its libraries are linked as the static
# libraries scripts/web/libraries.sh builds from Debian's source packages, the game's files are packed
# beside the .wasm, and saves live in the browser's IndexedDB. No tests, benchmarks or tools: they run on
# the desktop.
set(HAYLOFT_WEB_LIBRARIES "${CMAKE_SOURCE_DIR}/build/web-libraries/prefix" CACHE PATH
    "The prefix of the web build's SDL libraries (scripts/web/libraries.sh)")
set(HAYLOFT_LINK_SDL ON CACHE BOOL "" FORCE)
set(HAYLOFT_TESTS OFF CACHE BOOL "" FORCE)
set(HAYLOFT_BENCH OFF CACHE BOOL "" FORCE)
set(HAYLOFT_RESOURCE_DIR "/resources")

if(NOT EXISTS "${HAYLOFT_WEB_LIBRARIES}/lib/libSDL2.a")
  message(FATAL_ERROR "No web libraries in ${HAYLOFT_WEB_LIBRARIES}: scripts/web.sh builds them first")
endif()

# Debian's JSON library is headers alone; the folder holding them is taken by itself, never the rest of
# the system's headers.
set(HAYLOFT_WEB_INCLUDE "${CMAKE_BINARY_DIR}/web-include")
file(MAKE_DIRECTORY "${HAYLOFT_WEB_INCLUDE}")
file(CREATE_LINK /usr/include/nlohmann "${HAYLOFT_WEB_INCLUDE}/nlohmann" SYMBOLIC)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE "${HAYLOFT_WEB_INCLUDE}")

set(SDL2_INCLUDE_DIRS "${HAYLOFT_WEB_LIBRARIES}/include/SDL2")
# By full path, in the order they call each other: emcc takes -lSDL2_mixer for a port to download.
add_library(hayloft_web_sdl INTERFACE)
target_link_libraries(hayloft_web_sdl INTERFACE
  "${HAYLOFT_WEB_LIBRARIES}/lib/libSDL2_mixer.a" "${HAYLOFT_WEB_LIBRARIES}/lib/libSDL2_image.a"
  "${HAYLOFT_WEB_LIBRARIES}/lib/libSDL2_ttf.a" "${HAYLOFT_WEB_LIBRARIES}/lib/libfreetype.a"
  "${HAYLOFT_WEB_LIBRARIES}/lib/libSDL2.a")
set(HAYLOFT_PLATFORM_LIBRARIES hayloft_web_sdl)

# Built without catching C++ exceptions: the frame loop's start leaves main's stack in place only while
# no exception handler sits on it (a handler's catch-all would hand that stack back). The game's input
# is read without exceptions; anything thrown stops the game, and the page says so.
# The page (index.html, its script and start picture) and the files the game reads, packed for the
# browser's memory file system.
function(hayloft_web_page target)
  set(page "${CMAKE_SOURCE_DIR}/packaging/web")
  target_link_options(${target} PRIVATE
    -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864
    # SDL's sound needs these, and names them with a $, which the build's shell lines would eat.
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${page}/library_functions.json"
    -lidbfs.js --pre-js "${page}/pre.js")
  # Only what the first frame needs is packed with the program (scripts/web.sh packs the rest). The
  # packer takes @ for the end of a path; a name's own @ is written twice.
  file(STRINGS "${page}/first_frame_files.txt" first_frame_files REGEX "^[^#]")
  foreach(file ${first_frame_files})
    string(REPLACE "@" "@@" escaped "${file}")
    target_link_options(${target} PRIVATE "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/resources/${escaped}@/resources/${escaped}")
  endforeach()
  set_target_properties(${target} PROPERTIES SUFFIX ".js" LINK_DEPENDS "${page}/pre.js;${page}/first_frame_files.txt")
endfunction()
