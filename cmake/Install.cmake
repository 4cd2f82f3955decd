# Installs the game the way Debian installs its games: the programs under
# games/, the assets under share/games/quillaby/ (the game finds them from its
# own folder), a desktop entry, hicolor icons rasterised from the mascot's SVG,
# AppStream metainfo and manual pages.

set(QUILLABY_APP_ID org.quillaby.Quillaby)
set(QUILLABY_INSTALL_GAMEDIR games CACHE STRING "Where the game and its tools go, below the prefix")
set(QUILLABY_INSTALL_DATADIR share/games/quillaby CACHE STRING "Where the assets go, below the prefix")
set(QUILLABY_HOMEPAGE https://quillaby.org CACHE STRING "The project's web page, also serving the screenshots")
set(QUILLABY_ICON_SIZES 16 22 24 32 48 64 128 256 512)

set(QUILLABY_DESKTOP ${CMAKE_SOURCE_DIR}/desktop)
set(QUILLABY_ICON_SVG ${CMAKE_SOURCE_DIR}/assets/art/mascot.svg)

function(quillaby_icons)
  set(pngs)
  foreach(size IN LISTS QUILLABY_ICON_SIZES)
    set(folder ${CMAKE_BINARY_DIR}/icons/${size}x${size}/apps)
    set(png ${folder}/${QUILLABY_APP_ID}.png)
    add_custom_command(OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
      COMMAND ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=dummy $<TARGET_FILE:svg-icon> ${QUILLABY_ICON_SVG} ${size} ${png}
      DEPENDS svg-icon ${QUILLABY_ICON_SVG}
      COMMENT "Rasterising the ${size} px icon")
    list(APPEND pngs ${png})
  endforeach()
  add_custom_target(quillaby_icons ALL DEPENDS ${pngs})
  install(DIRECTORY ${CMAKE_BINARY_DIR}/icons/ DESTINATION share/icons/hicolor)
  install(FILES ${QUILLABY_ICON_SVG} DESTINATION share/icons/hicolor/scalable/apps
    RENAME ${QUILLABY_APP_ID}.svg)
endfunction()

function(quillaby_install)
  install(TARGETS quillaby quillaby-sim quillaby-check-levels
    RUNTIME DESTINATION ${QUILLABY_INSTALL_GAMEDIR})
  install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION ${QUILLABY_INSTALL_DATADIR}
    PATTERN "*.md" EXCLUDE)

  # The menu entry names the game by its full path, which only the install
  # step knows (cmake --install --prefix may differ from the configured one).
  set(QUILLABY_ENTRY_IN ${QUILLABY_DESKTOP}/${QUILLABY_APP_ID}.desktop.in)
  set(QUILLABY_ENTRY ${CMAKE_BINARY_DIR}/install-time/${QUILLABY_APP_ID}.desktop)
  install(CODE "
    set(QUILLABY_GAME_PATH \"\${CMAKE_INSTALL_PREFIX}/${QUILLABY_INSTALL_GAMEDIR}/quillaby\")
    configure_file(\"${QUILLABY_ENTRY_IN}\" \"${QUILLABY_ENTRY}\" @ONLY)
    file(INSTALL \"${QUILLABY_ENTRY}\" DESTINATION \"\${CMAKE_INSTALL_PREFIX}/share/applications\")
  ")
  configure_file(${QUILLABY_DESKTOP}/${QUILLABY_APP_ID}.metainfo.xml.in
    ${CMAKE_BINARY_DIR}/${QUILLABY_APP_ID}.metainfo.xml @ONLY)
  install(FILES ${CMAKE_BINARY_DIR}/${QUILLABY_APP_ID}.metainfo.xml DESTINATION share/metainfo)
  install(FILES ${QUILLABY_DESKTOP}/quillaby.6 ${QUILLABY_DESKTOP}/quillaby-sim.6
    ${QUILLABY_DESKTOP}/quillaby-check-levels.6 DESTINATION share/man/man6)
  quillaby_icons()
  if(QUILLABY_DEVELOPMENT)
    add_test(NAME Install.TreeMenuEntryAndMetainfoAreSound
      COMMAND ${CMAKE_SOURCE_DIR}/tests/install/check-install.sh ${CMAKE_BINARY_DIR} ${CMAKE_SOURCE_DIR})
  endif()
endfunction()
