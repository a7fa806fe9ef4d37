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
if(CMAKE_INSTALL_PREFIX STREQUAL "/usr" OR CMAKE_INSTALL_PREFIX STREQUAL "/usr/local")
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
install(FILES ${CMAKE_SOURCE_DIR}/LICENSE ${CMAKE_SOURCE_DIR}/THIRD-PARTY-NOTICES.md ${CMAKE_SOURCE_DIR}/CHANGELOG.md
  DESTINATION ${CMAKE_INSTALL_DOCDIR})
