# Copies the hand-written assets (tables, templates, scenes, rigs) into the
# build tree, and rasterises every SVG under assets/Images to a PNG beside them.
# Each PNG depends on its own SVG only, so editing one picture rebuilds one file.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

file(GLOB_RECURSE DEEPVEIN_PLAIN_ASSETS CONFIGURE_DEPENDS
  RELATIVE ${PROJECT_SOURCE_DIR}/assets
  ${PROJECT_SOURCE_DIR}/assets/Data/*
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

add_custom_target(deepvein_assets ALL DEPENDS ${asset_outputs})
add_dependencies(deepvein deepvein_assets)
