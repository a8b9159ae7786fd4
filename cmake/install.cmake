# Installing the game where a desktop expects it, and the .deb package built
# from the same rules (cpack -G DEB in the build folder).
include(GNUInstallDirs)

# The app's identifier and publisher site are deployment settings; the
# shipped defaults name the desktop entry, the icon and the metadata.
file(READ ${POLYANKA_ASSETS_DIR}/resources/Deployment.json polyanka_deployment)
string(JSON POLYANKA_APP_ID GET ${polyanka_deployment} app_package_id)
string(JSON POLYANKA_PUBLISHER_SITE GET ${polyanka_deployment} publisher_site)
set(packaging ${PROJECT_SOURCE_DIR}/packaging)

install(TARGETS polyanka RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The program looks for its modules in ../${POLYANKA_MODULE_DIR} from its own
# folder, so the package works wherever it is unpacked.
install(TARGETS ${POLYANKA_MODULES} LIBRARY DESTINATION ${POLYANKA_MODULE_DIR})
install(DIRECTORY ${POLYANKA_ASSETS_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/polyanka)
install(FILES ${packaging}/${POLYANKA_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${POLYANKA_ASSETS_DIR}/icons/polyanka.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${POLYANKA_APP_ID}.svg)
foreach(size 16 24 32 48 64 128 256 512)
  install(FILES ${POLYANKA_ASSETS_DIR}/icons/png/${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${POLYANKA_APP_ID}.png)
endforeach()

set(VERSION ${PROJECT_VERSION})
set(PUBLISHER_SITE ${POLYANKA_PUBLISHER_SITE})
set(DATADIR ${CMAKE_INSTALL_FULL_DATADIR})
configure_file(${packaging}/${POLYANKA_APP_ID}.metainfo.xml.in ${CMAKE_BINARY_DIR}/${POLYANKA_APP_ID}.metainfo.xml @ONLY)
configure_file(${packaging}/polyanka.6 ${CMAKE_BINARY_DIR}/polyanka.6 @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/${POLYANKA_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_BINARY_DIR}/polyanka.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

set(CPACK_PACKAGE_NAME polyanka)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "The Polyanka team <support@${POLYANKA_PUBLISHER_SITE}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "educational mini-games for pre-school children")
set(CPACK_PACKAGE_DESCRIPTION "Short games for small children with cartoon animals and Russian voices:
put things in their places, feed the animals, sort, find and remember.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_GENERATOR DEB)
# Debug information stays in the build tree.
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://${POLYANKA_PUBLISHER_SITE}/)
# The shared libraries the program and its modules link (SDL2 and its
# libraries; libav and libcurl through the modules) become the package's
# dependencies.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
