# cmake --install <build folder> [--prefix DIR]: the game, its resource root, its menu
# entry with its icons, and the README, where a Linux desktop looks for them.
install(TARGETS varovazu RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/ DESTINATION ${VZ_ASSETS_INSTALL_DIR})
install(DIRECTORY ${VZ_ICON_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The menu entry starts the program by its installed path, so that it works where bin/
# is not on the PATH (~/.local/bin often is not). That path is known only at install
# time, when --prefix may differ from the configured prefix.
if(IS_ABSOLUTE ${CMAKE_INSTALL_BINDIR})
  set(vz_bindir "${CMAKE_INSTALL_BINDIR}")
else()
  set(vz_bindir "\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}")
endif()
install(CODE "
  set(VZ_PROGRAM \"${vz_bindir}/varovazu\")
  configure_file(\"${PROJECT_SOURCE_DIR}/app/varovazu.desktop.in\" \"${PROJECT_BINARY_DIR}/varovazu.desktop\" @ONLY)
")
install(FILES ${PROJECT_BINARY_DIR}/varovazu.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
