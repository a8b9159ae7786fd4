# The browser build: configured with emcmake against the SDL libraries that
# tools/web/build_libs.sh made from Debian's sources (POLYANKA_WEB_LIBS is its
# prefix). libav and libcurl have no place in a page: the start-up video is
# decoded by the browser's own video element (app/web) and analytics posts
# with the browser's fetch (analytics/client/web).
set(POLYANKA_WEB_LIBS "" CACHE PATH "Prefix of the WebAssembly SDL libraries (tools/web/build_libs.sh)")
if(NOT EXISTS "${POLYANKA_WEB_LIBS}/lib/cmake/SDL2/SDL2Config.cmake")
  message(FATAL_ERROR "POLYANKA_WEB_LIBS must name the prefix that tools/web/build_libs.sh printed")
endif()

# Threads stay: the analytics client's writers and loader run on workers,
# which need shared memory and so a cross-origin isolated page (the service
# worker makes one on any host). Exceptions stay too, as on the desktop (the
# analytics set-up reports a bad address with one). No optional WebAssembly
# feature beyond threads is asked for (no tail calls, no SIMD), so that the
# browsers of a few years back run it.
add_compile_options(-pthread -fexceptions)
add_link_options(-pthread -fexceptions)
add_compile_definitions(POLYANKA_WEB=1)
# emscripten's libc++ lacks <coroutine>; tools/web/include has it.
include_directories(BEFORE SYSTEM ${PROJECT_SOURCE_DIR}/tools/web/include)
add_library(Threads::Threads INTERFACE IMPORTED)

# nlohmann/json is header-only: Debian's copy is used as it is, from a folder
# of its own so that no other host header comes along.
find_file(POLYANKA_JSON_HEADER nlohmann/json.hpp PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
get_filename_component(json_dir "${POLYANKA_JSON_HEADER}" DIRECTORY)
file(COPY "${json_dir}" DESTINATION "${CMAKE_BINARY_DIR}/web-include")
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES "${CMAKE_BINARY_DIR}/web-include")

# The SDL libraries as imported targets under the desktop's pkg-config names.
# They are named file by file: emscripten's sysroot carries package files and
# headers of its own downloaded "ports" (and an old SDL under include/SDL, on
# the system include path), and the host's SDL packages would be found through
# the root path, so a find_package could pick any of those. The include
# folders are ordinary ones (-I) so that they come before the sysroot's.
set(CMAKE_NO_SYSTEM_FROM_IMPORTED ON)
function(polyanka_web_library name file)
  add_library(PkgConfig::${name} STATIC IMPORTED)
  set_target_properties(PkgConfig::${name} PROPERTIES
    IMPORTED_LOCATION "${POLYANKA_WEB_LIBS}/lib/${file}"
    INTERFACE_INCLUDE_DIRECTORIES "${POLYANKA_WEB_LIBS}/include/SDL2;${POLYANKA_WEB_LIBS}/include"
    INTERFACE_LINK_LIBRARIES "${ARGN}")
endfunction()
polyanka_web_library(SDL2 libSDL2.a)
polyanka_web_library(SDL2_IMAGE libSDL2_image.a PkgConfig::SDL2)
polyanka_web_library(SDL2_MIXER libSDL2_mixer.a PkgConfig::SDL2)
polyanka_web_library(SDL2_TTF libSDL2_ttf.a PkgConfig::SDL2 "${POLYANKA_WEB_LIBS}/lib/libfreetype.a")

set(POLYANKA_NOT_HERE)
# The libav and libcurl folders are left out on every platform (they become
# the desktop's loadable modules); so is the loader of the video module here.
set(POLYANKA_SDL_NOT_HERE engine/platform/sdl/video_module_loader.cpp)
set(POLYANKA_HTTP_NOT_HERE)
set(POLYANKA_LIBAV)
set(POLYANKA_HTTP)

set(POLYANKA_WEB_INITIAL_MEMORY 100663296 CACHE STRING "The page's memory at start, bytes (a multiple of 64 KiB)")
set(POLYANKA_WEB_MAXIMUM_MEMORY 536870912 CACHE STRING "The most the page's memory may grow to, bytes")
find_program(POLYANKA_PYTHON python3 NO_CMAKE_FIND_ROOT_PATH REQUIRED)

# polyanka.html/.js/.wasm/.data: the assets are packed into polyanka.data and
# appear under /assets before main() runs; the page is app/web/shell.html.
# Beside them the page's own files: the app manifest and its icons, the
# picture asking to turn the device, and the service worker that keeps all of
# it for offline starts (tools/web/make_offline.py, run after every link).
function(polyanka_web_executable)
  file(GLOB web_srcs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/app/web/*.cpp)
  add_executable(polyanka ${web_srcs})
  target_link_libraries(polyanka PRIVATE polyanka_app)
  set_target_properties(polyanka PROPERTIES SUFFIX ".html")
  set(shell ${PROJECT_SOURCE_DIR}/app/web/shell.html)
  target_link_options(polyanka PRIVATE
    "SHELL:--preload-file ${POLYANKA_ASSETS_DIR}@/assets"
    "SHELL:--exclude-file *.md"
    "SHELL:--shell-file ${shell}"
    "SHELL:-s PTHREAD_POOL_SIZE=6"
    # The game's measured peak in the page (./web.sh test reports it) with
    # room; it grows past that if a large screen needs more pictures. The
    # ceiling is modest because shared memory reserves its whole maximum up
    # front, which phones refuse for large ones.
    "SHELL:-s INITIAL_MEMORY=${POLYANKA_WEB_INITIAL_MEMORY}"
    "SHELL:-s ALLOW_MEMORY_GROWTH=1"
    "SHELL:-s MAXIMUM_MEMORY=${POLYANKA_WEB_MAXIMUM_MEMORY}"
    # Debian's emscripten has no HTML minifier.
    "SHELL:-s MINIFY_HTML=0"
    "SHELL:-s FETCH=1"
    "SHELL:--js-library ${PROJECT_SOURCE_DIR}/app/web/sdl_support.js"
    "SHELL:-s MIN_WEBGL_VERSION=1"
    "SHELL:-s EXPORTED_RUNTIME_METHODS=['ccall','UTF8ToString','FS','addRunDependency','removeRunDependency']"
    -lidbfs.js)
  set_property(TARGET polyanka APPEND PROPERTY LINK_DEPENDS ${shell} ${PROJECT_SOURCE_DIR}/app/web/sdl_support.js)
  set(page_files
    ${PROJECT_SOURCE_DIR}/app/web/index.html
    ${PROJECT_SOURCE_DIR}/app/web/polyanka.webmanifest
    ${PROJECT_SOURCE_DIR}/app/web/turn_device.svg
    ${PROJECT_SOURCE_DIR}/app/web/service_worker.js
    ${POLYANKA_ASSETS_DIR}/icons/png/192.png
    ${POLYANKA_ASSETS_DIR}/icons/png/512.png
    ${POLYANKA_ASSETS_DIR}/icons/png/maskable-192.png
    ${POLYANKA_ASSETS_DIR}/icons/png/maskable-512.png)
  # The assets are packed at link time: a changed picture or sound links again.
  file(GLOB_RECURSE asset_files CONFIGURE_DEPENDS ${POLYANKA_ASSETS_DIR}/*)
  set_property(TARGET polyanka APPEND PROPERTY LINK_DEPENDS ${page_files} ${asset_files})
  add_custom_command(TARGET polyanka POST_BUILD
    COMMAND ${POLYANKA_PYTHON} ${PROJECT_SOURCE_DIR}/tools/web/make_offline.py
            --source ${PROJECT_SOURCE_DIR} --out ${CMAKE_BINARY_DIR} --version ${PROJECT_VERSION}
    VERBATIM)
endfunction()
