# What `cmake --install` puts under the prefix: the game, its content and the art the build drew. The game
# looks for them relative to its own executable (src/app/ContentPaths.cpp), so the prefix can be anywhere.
include(GNUInstallDirs)
install(TARGETS dressup RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${DRESSUP_CONTENT_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/dressup/content)
install(DIRECTORY ${DRESSUP_GEN_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/dressup/art
  PATTERN ".artgen-stamp" EXCLUDE)
