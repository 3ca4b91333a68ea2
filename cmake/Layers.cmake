# The game's libraries, one per layer of src/ (see CONTRIBUTING.md).

include(${CMAKE_CURRENT_LIST_DIR}/SourceGroups.cmake)

# The engine sees only itself: its include root holds nothing but a link named
# engine/ to src/engine, so a game header cannot be named from engine code.
function(deepvein_engine_layer)
  set(root ${CMAKE_BINARY_DIR}/include-roots/engine)
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/engine ${root}/engine SYMBOLIC)
  deepvein_sources(sources src/engine)
  add_library(deepvein_engine STATIC ${sources})
  target_include_directories(deepvein_engine PUBLIC ${root})
  target_link_libraries(deepvein_engine PUBLIC deepvein::thirdparty)
endfunction()

# deepvein_layer(NAME [FOLDERS dir...] [EXCLUDE dir...] USES lower...)
# Builds deepvein_NAME from the .cpp files of src/NAME (or FOLDERS) and links
# the layers it USES, whole, so their registrations come along.
function(deepvein_layer name)
  cmake_parse_arguments(L "" "" "FOLDERS;EXCLUDE;USES" ${ARGN})
  if(NOT L_FOLDERS)
    set(L_FOLDERS src/${name})
  endif()
  deepvein_sources(sources ${L_FOLDERS})
  foreach(dir IN LISTS L_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "^${PROJECT_SOURCE_DIR}/${dir}/")
  endforeach()
  if(NOT sources)
    message(FATAL_ERROR "layer ${name}: no sources under ${L_FOLDERS}")
  endif()
  add_library(deepvein_${name} STATIC ${sources})
  target_include_directories(deepvein_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  foreach(lower IN LISTS L_USES)
    target_link_libraries(deepvein_${name} PUBLIC "$<LINK_LIBRARY:WHOLE_ARCHIVE,deepvein_${lower}>")
  endforeach()
endfunction()
