# What `cmake --install` puts under the prefix: the game, its content and the art the build drew, its desktop
# entry, icon and metainfo. The game looks for its content relative to its own executable
# (src/app/ContentPaths.cpp), so the prefix can be anywhere.
include(GNUInstallDirs)
install(TARGETS dressup RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${DRESSUP_CONTENT_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/dressup/content)
install(DIRECTORY ${DRESSUP_GEN_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/dressup/art
  PATTERN ".artgen-stamp" EXCLUDE)

# The product's name, identifier and site come from the content settings, the version from project().
file(READ ${DRESSUP_CONTENT_DIR}/settings.json DRESSUP_SETTINGS)
string(JSON DRESSUP_PRODUCT_NAME GET "${DRESSUP_SETTINGS}" productName)
string(JSON DRESSUP_APP_ID GET "${DRESSUP_SETTINGS}" identifier)
string(JSON DRESSUP_SITE GET "${DRESSUP_SETTINGS}" siteHost)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${DRESSUP_CONTENT_DIR}/settings.json)
# Under the usual prefixes the binary is on the PATH; elsewhere the entry names it in full.
if((CMAKE_INSTALL_PREFIX STREQUAL "/usr" OR CMAKE_INSTALL_PREFIX STREQUAL "/usr/local") AND CMAKE_INSTALL_BINDIR STREQUAL "bin")
  set(DRESSUP_DESKTOP_EXEC dressup)
else()
  set(DRESSUP_DESKTOP_EXEC "${CMAKE_INSTALL_FULL_BINDIR}/dressup")
endif()
configure_file(${CMAKE_SOURCE_DIR}/dist/dressup.desktop.in ${CMAKE_BINARY_DIR}/dist/${DRESSUP_APP_ID}.desktop @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/dist/dressup.metainfo.xml.in ${CMAKE_BINARY_DIR}/dist/${DRESSUP_APP_ID}.metainfo.xml
  @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/dist/${DRESSUP_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/dist/${DRESSUP_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The icon in every size the art tool draws (tools/artgen/Icon.cpp), into the hicolor theme.
foreach(size 16 22 24 32 48 64 128 256 512)
  install(FILES ${DRESSUP_GEN_DIR}/Icons/${size}/dressup.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${DRESSUP_APP_ID}.png)
endforeach()
# The licence itself is in the copyright file below.
install(FILES ${CMAKE_SOURCE_DIR}/THIRD-PARTY-NOTICES.md ${CMAKE_SOURCE_DIR}/CHANGELOG.md DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The manual page, and for the Debian package its copyright file and changelog (gzipped, as Debian wants them).
execute_process(COMMAND date -R -u -d "${DRESSUP_RELEASE_DATE} 12:00" OUTPUT_VARIABLE DRESSUP_RELEASE_RFC2822
  OUTPUT_STRIP_TRAILING_WHITESPACE)
configure_file(${CMAKE_SOURCE_DIR}/dist/changelog.Debian.in ${CMAKE_BINARY_DIR}/dist/changelog @ONLY)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/dist/dressup.6.gz ${CMAKE_BINARY_DIR}/dist/changelog.gz
  COMMAND gzip -9nc ${CMAKE_SOURCE_DIR}/dist/dressup.6 > ${CMAKE_BINARY_DIR}/dist/dressup.6.gz
  COMMAND gzip -9nc ${CMAKE_BINARY_DIR}/dist/changelog > ${CMAKE_BINARY_DIR}/dist/changelog.gz
  DEPENDS ${CMAKE_SOURCE_DIR}/dist/dressup.6 ${CMAKE_BINARY_DIR}/dist/changelog)
add_custom_target(dist_docs ALL DEPENDS ${CMAKE_BINARY_DIR}/dist/dressup.6.gz ${CMAKE_BINARY_DIR}/dist/changelog.gz)
install(FILES ${CMAKE_BINARY_DIR}/dist/dressup.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_SOURCE_DIR}/dist/copyright ${CMAKE_BINARY_DIR}/dist/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
# What lintian says of the package and is so on purpose, each with its reason.
install(FILES ${CMAKE_SOURCE_DIR}/dist/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME dressup)

# `cpack` (scripts/package) makes a Debian package of the above, installed under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME dressup)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Style Wheel Studio")
set(CPACK_PACKAGE_CONTACT "Style Wheel Studio <games@stylewheel.example.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "fashion dress-up game for children")
set(CPACK_PACKAGE_DESCRIPTION "Four girls on a spinning wheel, eight clothing categories in four styles, a
random-item wheel, an album of saved looks on a magazine cover and photos of
the screen into the picture folder. Every sprite and sound is generated.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${DRESSUP_SITE})
# The libraries from what the binary links; the font from what the game asks fontconfig for.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
include(CPack)
