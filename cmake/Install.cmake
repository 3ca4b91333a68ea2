# `cmake --install` and the .deb (scripts/package): the game under bin/, its
# assets under share/deepvein/assets (found from the binary's own place, see
# UseAssetsBesideBinary), and the desktop's entry, icons and metainfo where
# the freedesktop specifications look for them.
include(GNUInstallDirs)

set(DEEPVEIN_APP_ID org.deepvein.Deepvein)
set(DEEPVEIN_ICON_SVG ${PROJECT_SOURCE_DIR}/assets/Images/UI/AppIcon.svg)

# The launcher icon at each size the icon themes index, from the same picture
# the game's window shows.
set(icon_outputs)
foreach(size 64 128 256 512)
  set(dst ${CMAKE_BINARY_DIR}/icons/${size}/${DEEPVEIN_APP_ID}.png)
  add_custom_command(OUTPUT ${dst}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${size}
    COMMAND ${RSVG_CONVERT} --format=png --width=${size} --height=${size} --output=${dst} ${DEEPVEIN_ICON_SVG}
    DEPENDS ${DEEPVEIN_ICON_SVG}
    COMMENT "Rasterising the ${size} px launcher icon" VERBATIM)
  list(APPEND icon_outputs ${dst})
  install(FILES ${dst} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(deepvein_icons ALL DEPENDS ${icon_outputs})

install(TARGETS deepvein RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${DEEPVEIN_ASSET_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/deepvein/assets)
install(FILES ${DEEPVEIN_ICON_SVG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${DEEPVEIN_APP_ID}.svg)
install(FILES packaging/linux/${DEEPVEIN_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/linux/${DEEPVEIN_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Only the game has install rules, so the package holds the game alone: the
# web service, the tools and the tests stay in the build tree.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME deepvein)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "The Deepvein developers <dev@deepvein.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Portrait idle mining game")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The shared libraries are worked out from the binary; the fonts are looked up
# through fontconfig at run time, so no library names them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-cjk, fonts-dejavu-core")
set(CPACK_STRIP_FILES ON)
include(CPack)
