# Copies the hand-written assets (tables, templates, scenes, rigs) into the
# build tree, and rasterises every SVG under assets/Images to a PNG beside them.
# Each PNG depends on its own SVG only, so editing one picture rebuilds one file.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

file(GLOB_RECURSE DEEPVEIN_PLAIN_ASSETS CONFIGURE_DEPENDS
  RELATIVE ${PROJECT_SOURCE_DIR}/assets
  ${PROJECT_SOURCE_DIR}/assets/Config/*
  ${PROJECT_SOURCE_DIR}/assets/Data/*
  ${PROJECT_SOURCE_DIR}/assets/Images/*.json
  ${PROJECT_SOURCE_DIR}/assets/Prefabs/*
  ${PROJECT_SOURCE_DIR}/assets/Scenes/*
  ${PROJECT_SOURCE_DIR}/assets/Skeletons/*
  ${PROJECT_SOURCE_DIR}/assets/Fonts/*
  ${PROJECT_SOURCE_DIR}/assets/Text/*)
file(GLOB_RECURSE DEEPVEIN_SVG_ASSETS CONFIGURE_DEPENDS
  RELATIVE ${PROJECT_SOURCE_DIR}/assets
  ${PROJECT_SOURCE_DIR}/assets/Images/*.svg)

set(asset_outputs)
foreach(rel IN LISTS DEEPVEIN_PLAIN_ASSETS)
  set(src ${PROJECT_SOURCE_DIR}/assets/${rel})
  set(dst ${DEEPVEIN_ASSET_DIR}/${rel})
  add_custom_command(OUTPUT ${dst}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${src} ${dst}
    DEPENDS ${src} VERBATIM)
  list(APPEND asset_outputs ${dst})
endforeach()
foreach(rel IN LISTS DEEPVEIN_SVG_ASSETS)
  set(src ${PROJECT_SOURCE_DIR}/assets/${rel})
  string(REGEX REPLACE "\\.svg$" ".png" rel_png ${rel})
  set(dst ${DEEPVEIN_ASSET_DIR}/${rel_png})
  get_filename_component(dst_dir ${dst} DIRECTORY)
  add_custom_command(OUTPUT ${dst}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dst_dir}
    COMMAND ${RSVG_CONVERT} --format=png --output=${dst} ${src}
    DEPENDS ${src}
    COMMENT "Rasterising ${rel}" VERBATIM)
  list(APPEND asset_outputs ${dst})
endforeach()

# Sounds: tools/sfx synthesises Audios/<kind>/<name>.wav from its parameter
# file Audios/Params/<kind>/<name>.json. A sound is made again only when its
# parameter file or the synthesiser's own sources change (not when the tool
# is merely relinked against a changed game library).
file(GLOB_RECURSE DEEPVEIN_SOUND_PARAMS CONFIGURE_DEPENDS
  RELATIVE ${PROJECT_SOURCE_DIR}/assets/Audios/Params
  ${PROJECT_SOURCE_DIR}/assets/Audios/Params/*.json)
file(GLOB DEEPVEIN_SFX_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/sfx/*)
foreach(rel IN LISTS DEEPVEIN_SOUND_PARAMS)
  set(src ${PROJECT_SOURCE_DIR}/assets/Audios/Params/${rel})
  string(REGEX REPLACE "\\.json$" ".wav" rel_wav ${rel})
  set(dst ${DEEPVEIN_ASSET_DIR}/Audios/${rel_wav})
  get_filename_component(dst_dir ${dst} DIRECTORY)
  add_custom_command(OUTPUT ${dst}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dst_dir}
    COMMAND sfx ${src} ${dst}
    DEPENDS ${src} ${DEEPVEIN_SFX_SOURCES}
    COMMENT "Synthesising Audios/${rel_wav}" VERBATIM)
  list(APPEND asset_outputs ${dst})
endforeach()

add_custom_target(deepvein_assets ALL DEPENDS ${asset_outputs})
add_dependencies(deepvein deepvein_assets)
