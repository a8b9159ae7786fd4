# The two loadable modules: the start-up video's decoder (libav) and the
# analytics HTTP client (libcurl). The program dlopens them the first time it
# needs them, so a run that plays no clip and sends nothing never loads those
# libraries (about 150 of the 180 shared objects the program used to start
# with). Each module is a static library of its code, which the unit tests
# link directly, and a MODULE that adds the one exported entry point.
#
# The modules call nothing of the program (-z defs checks that): they see only
# headers of the engine and the analytics client, and everything else they
# export stays hidden.
function(polyanka_module name)
  cmake_parse_arguments(M "" "" "DIR;ENTRY;DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${M_DIR}/*.cpp)
  list(REMOVE_ITEM srcs ${PROJECT_SOURCE_DIR}/${M_DIR}/${M_ENTRY})
  add_library(${name}_code STATIC ${srcs})
  target_link_libraries(${name}_code PUBLIC ${M_DEPS})
  add_library(${name} MODULE ${PROJECT_SOURCE_DIR}/${M_DIR}/${M_ENTRY})
  target_link_libraries(${name} PRIVATE ${name}_code)
  set_target_properties(${name}_code ${name} PROPERTIES POSITION_INDEPENDENT_CODE ON
    CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  # polyanka_video.so beside build/polyanka, as the program looks for it.
  set_target_properties(${name} PROPERTIES PREFIX "" LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
  # The build id is half of the identity the program checks (below).
  target_link_options(${name} PRIVATE -Wl,--build-id=sha1)
  if(NOT POLYANKA_SANITIZE)
    # The sanitizer runtimes are the program's, so only a plain build can ask this.
    target_link_options(${name} PRIVATE -Wl,-z,defs)
  endif()
  add_dependencies(polyanka ${name})
endfunction()

polyanka_module(polyanka_video DIR engine/platform/sdl/libav ENTRY video_module_entry.cpp DEPS ${POLYANKA_LIBAV})
polyanka_module(polyanka_http DIR analytics/client/curl ENTRY http_module_entry.cpp DEPS ${POLYANKA_HTTP})
set(POLYANKA_MODULES polyanka_video polyanka_http)

# The program maps only the modules it was built with: once they are linked,
# their identities (engine/core/module_file.h: build id and a hash of what is
# mapped, both the same after stripping) are written into a file of their
# own that every program of this build links (engine/core/loadable_module.cpp
# asks it). A module cut short, damaged or from another build is refused
# before it is mapped.
add_executable(polyanka_module_identity ${PROJECT_SOURCE_DIR}/tools/build/module_identity.cpp
  ${PROJECT_SOURCE_DIR}/engine/core/module_file.cpp ${PROJECT_SOURCE_DIR}/engine/core/hash64.cpp)
set(polyanka_identities ${CMAKE_BINARY_DIR}/generated/module_identities.cpp)
set(polyanka_module_files)
foreach(m ${POLYANKA_MODULES})
  list(APPEND polyanka_module_files $<TARGET_FILE:${m}>)
endforeach()
add_custom_command(OUTPUT ${polyanka_identities}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated
  COMMAND polyanka_module_identity ${polyanka_identities} ${polyanka_module_files}
  DEPENDS polyanka_module_identity ${POLYANKA_MODULES}
  COMMENT "Recording the identities of the loadable modules" VERBATIM)
add_library(polyanka_module_identities STATIC ${polyanka_identities})
target_link_libraries(engine_core PUBLIC polyanka_module_identities)

# Programs in other folders of the build tree (tests, benchmarks) find the
# modules beside themselves through links.
function(polyanka_modules_beside dir)
  file(MAKE_DIRECTORY ${dir})
  foreach(m ${POLYANKA_MODULES})
    file(CREATE_LINK ${CMAKE_BINARY_DIR}/${m}.so ${dir}/${m}.so SYMBOLIC)
  endforeach()
endfunction()
