# Installing the game where a desktop expects it, and the .deb package built
# from the same rules (cpack -G DEB in the build folder).
include(GNUInstallDirs)

# The app's identifier is a deployment setting; the shipped default names the
# desktop entry, the icon and the metadata.
file(READ ${POLYANKA_ASSETS_DIR}/resources/Deployment.json polyanka_deployment)
string(JSON POLYANKA_APP_ID GET ${polyanka_deployment} app_package_id)
string(JSON polyanka_support_mail GET ${polyanka_deployment} support_mail)
set(packaging ${PROJECT_SOURCE_DIR}/packaging)

# Where this deployment's pages are. Nothing is assumed: an empty value leaves
# its tag out of the metadata and the package.
set(POLYANKA_HOMEPAGE "" CACHE STRING "The game's home page (https://...); empty: none")
set(POLYANKA_SCREENSHOTS_URL "" CACHE STRING
    "The folder on the web that serves packaging/screenshots/*.png (https://...); empty: no screenshots in the metadata")
foreach(address POLYANKA_HOMEPAGE POLYANKA_SCREENSHOTS_URL)
  if(${address} AND NOT ${address} MATCHES "^https?://[^/]+")
    message(FATAL_ERROR "${address} must be a web address (https://...), not '${${address}}'")
  endif()
endforeach()
string(REGEX REPLACE "/+$" "" polyanka_screenshots "${POLYANKA_SCREENSHOTS_URL}")
# The package's maintainer: given, else the one dch would take, else the
# deployment's support mailbox.
if(DEFINED ENV{DEBFULLNAME} AND DEFINED ENV{DEBEMAIL})
  set(polyanka_default_maintainer "$ENV{DEBFULLNAME} <$ENV{DEBEMAIL}>")
else()
  set(polyanka_default_maintainer "The Polyanka team <${polyanka_support_mail}>")
endif()
set(POLYANKA_MAINTAINER "${polyanka_default_maintainer}" CACHE STRING "The package's maintainer: Name <mail>")
# The program goes where Debian puts games; a relative folder is under the prefix.
set(POLYANKA_GAMESDIR games CACHE STRING "Where the program is installed (under the prefix unless absolute)")

install(TARGETS polyanka RUNTIME DESTINATION ${POLYANKA_GAMESDIR})
# The program looks for its modules in ../${POLYANKA_MODULE_DIR} from its own
# folder, so the package works wherever it is unpacked.
install(TARGETS ${POLYANKA_MODULES} LIBRARY DESTINATION ${POLYANKA_MODULE_DIR})
# The notes for whoever makes the assets stay in the source tree.
install(DIRECTORY ${POLYANKA_ASSETS_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/polyanka PATTERN "*.md" EXCLUDE
        PATTERN "*-OFL.txt" EXCLUDE)
install(FILES ${POLYANKA_ASSETS_DIR}/icons/polyanka.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${POLYANKA_APP_ID}.svg)
foreach(size 16 24 32 48 64 128 256 512)
  install(FILES ${POLYANKA_ASSETS_DIR}/icons/png/${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${POLYANKA_APP_ID}.png)
endforeach()
# The licences of everything installed, the font's included (so its own
# copy of the licence text stays in the source tree).
install(FILES ${packaging}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${packaging}/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME polyanka)

# The metadata: every value is known when the build is configured.
set(VERSION ${PROJECT_VERSION})
set(URL_TAGS "")
if(POLYANKA_HOMEPAGE)
  string(APPEND URL_TAGS "  <url type=\"homepage\">${POLYANKA_HOMEPAGE}</url>\n")
endif()
if(POLYANKA_BUG_REPORT MATCHES "^https?://")
  string(APPEND URL_TAGS "  <url type=\"bugtracker\">${POLYANKA_BUG_REPORT}</url>\n")
endif()
# AppStream takes screenshots only as web addresses, so without a folder on
# the web the metadata names none.
set(SCREENSHOT_TAGS "")
if(polyanka_screenshots)
  set(SCREENSHOT_TAGS "  <screenshots>\n")
  set(kind " type=\"default\"")
  foreach(shot "menu|The menu: one button for each game" "placeroom|Place room: every thing to its place"
               "food|Food: feed the animals what they ask for" "search|Search: find the toy a friend is looking for")
    string(REPLACE "|" ";" shot "${shot}")
    list(GET shot 0 name)
    list(GET shot 1 caption)
    string(APPEND SCREENSHOT_TAGS "    <screenshot${kind}>\n      <caption>${caption}</caption>\n"
           "      <image type=\"source\" width=\"1600\" height=\"900\">${polyanka_screenshots}/${name}.png</image>\n"
           "    </screenshot>\n")
    set(kind "")
  endforeach()
  string(APPEND SCREENSHOT_TAGS "  </screenshots>\n")
endif()
configure_file(${packaging}/${POLYANKA_APP_ID}.metainfo.xml.in ${CMAKE_BINARY_DIR}/${POLYANKA_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/${POLYANKA_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The manual page and the desktop entry name folders of the install itself,
# and `cmake --install --prefix` (or cpack) chooses the prefix only then. So
# they are filled in twice: the build's values now, leaving @PREFIX@, and the
# prefix when they are installed.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(DEB_VERSION ${PROJECT_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE})
set(MAINTAINER "${POLYANKA_MAINTAINER}")
set(COPYRIGHT "${POLYANKA_COPYRIGHT}")
set(LICENSE_TEXT "${POLYANKA_LICENSE_TEXT}")
if(POLYANKA_BUG_REPORT)
  set(BUG_REPORT_TEXT "Report a problem to ${POLYANKA_BUG_REPORT}.")
else()
  set(BUG_REPORT_TEXT "${POLYANKA_BUG_REPORT_NONE}")
endif()
set(PREFIX "@PREFIX@")
foreach(dir GAMES:${POLYANKA_GAMESDIR} DATA:${CMAKE_INSTALL_DATADIR})
  string(REPLACE ":" ";" dir "${dir}")
  list(GET dir 0 name)
  list(GET dir 1 path)
  if(IS_ABSOLUTE "${path}")
    set(${name}_PATH "${path}")
  else()
    set(${name}_PATH "@PREFIX@/${path}")
  endif()
endforeach()
set(stage ${CMAKE_BINARY_DIR}/packaging)
configure_file(${packaging}/polyanka.6.in ${stage}/polyanka.6 @ONLY)
configure_file(${packaging}/${POLYANKA_APP_ID}.desktop.in ${stage}/${POLYANKA_APP_ID}.desktop @ONLY)
configure_file(${packaging}/changelog.Debian.in ${stage}/changelog.Debian @ONLY)
install(CODE "
  set(POLYANKA_STAGE \"${stage}\")
  set(POLYANKA_DESKTOP \"${POLYANKA_APP_ID}.desktop\")
  set(POLYANKA_MANDIR \"${CMAKE_INSTALL_MANDIR}\")
  set(POLYANKA_APPSDIR \"${CMAKE_INSTALL_DATADIR}/applications\")
  set(POLYANKA_DOCDIR \"${CMAKE_INSTALL_DOCDIR}\")
  include(\"${PROJECT_SOURCE_DIR}/cmake/install_prefixed.cmake\")")

set(CPACK_PACKAGE_NAME polyanka)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${POLYANKA_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "educational mini-games for pre-school children")
set(CPACK_PACKAGE_DESCRIPTION "Short games for small children with cartoon animals and Russian voices:
put things in their places, feed the animals, sort, find and remember.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_GENERATOR DEB)
# Debug information stays in the build tree.
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
if(POLYANKA_HOMEPAGE)
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${POLYANKA_HOMEPAGE})
endif()
# The shared libraries the program and its modules link (SDL2 and its
# libraries; libav and libcurl through the modules) become the package's
# dependencies.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
