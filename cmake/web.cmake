# The browser build: configured with emcmake against the SDL libraries that
# tools/web/build_libs.sh made from Debian's sources (POLYANKA_WEB_LIBS is its
# prefix). libav and libcurl have no place in a page: the start-up video is
# decoded by the browser's own video element (app/web) and analytics posts
# with the browser's fetch (analytics/client/web).
set(POLYANKA_WEB_LIBS "" CACHE PATH "Prefix of the WebAssembly SDL libraries (tools/web/build_libs.sh)")
if(NOT EXISTS "${POLYANKA_WEB_LIBS}/lib/cmake/SDL2/SDL2Config.cmake")
  message(FATAL_ERROR "POLYANKA_WEB_LIBS must name the prefix that tools/web/build_libs.sh printed")
endif()

# Threads stay: the analytics client's writers and loader run on workers.
# Exceptions stay too, as on the desktop (the analytics set-up reports a bad
# address with one).
# Routines hand over from one coroutine to the next with a guaranteed tail
# call, which WebAssembly has as the tail-call feature (every current browser).
add_compile_options(-pthread -fexceptions -mtail-call)
add_link_options(-pthread -fexceptions -mtail-call)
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

# polyanka.html/.js/.wasm/.data: the assets are packed into polyanka.data and
# appear under /assets before main() runs; the page is app/web/shell.html.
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
    # Shared memory cannot grow without slowing every access from JavaScript;
    # the game with its pictures rasterised needs well under this.
    "SHELL:-s INITIAL_MEMORY=268435456"
    # Debian's emscripten has no HTML minifier.
    "SHELL:-s MINIFY_HTML=0"
    "SHELL:-s FETCH=1"
    "SHELL:--js-library ${PROJECT_SOURCE_DIR}/app/web/sdl_support.js"
    "SHELL:-s MIN_WEBGL_VERSION=1"
    "SHELL:-s EXPORTED_RUNTIME_METHODS=['ccall','UTF8ToString','FS','addRunDependency','removeRunDependency']"
    -lidbfs.js)
  set_property(TARGET polyanka APPEND PROPERTY LINK_DEPENDS ${shell} ${PROJECT_SOURCE_DIR}/app/web/sdl_support.js)
endfunction()
