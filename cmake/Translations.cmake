# The game's texts in other languages: po/<language>.po for every language of
# po/LINGUAS, compiled by msgfmt into build/locale/<language>/LC_MESSAGES/
# quillaby.mo (where the game looks beside its executable) and installed into
# the system's locale folder. `cmake --build build --target pot` makes
# po/quillaby.pot again from the sources.
find_program(QUILLABY_MSGFMT msgfmt REQUIRED)
find_program(QUILLABY_XGETTEXT xgettext REQUIRED)
include(GNUInstallDirs)

function(quillaby_translations)
  set(po ${CMAKE_SOURCE_DIR}/po)
  file(STRINGS ${po}/LINGUAS languages REGEX "^[^#]")
  set(catalogues)
  foreach(language IN LISTS languages)
    set(mo ${CMAKE_BINARY_DIR}/locale/${language}/LC_MESSAGES/quillaby.mo)
    add_custom_command(OUTPUT ${mo}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/locale/${language}/LC_MESSAGES
      COMMAND ${QUILLABY_MSGFMT} --check -o ${mo} ${po}/${language}.po
      DEPENDS ${po}/${language}.po
      COMMENT "Compiling the ${language} texts")
    list(APPEND catalogues ${mo})
    install(FILES ${mo} DESTINATION ${CMAKE_INSTALL_LOCALEDIR}/${language}/LC_MESSAGES)
  endforeach()
  add_custom_target(translations ALL DEPENDS ${catalogues})

  add_custom_target(pot
    COMMAND ${CMAKE_SOURCE_DIR}/scripts/translations pot ${po}/quillaby.pot
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    COMMENT "Collecting the texts of the sources into po/quillaby.pot")
  add_test(NAME TranslationsComplete
    COMMAND ${CMAKE_SOURCE_DIR}/scripts/translations check ${CMAKE_BINARY_DIR}/quillaby.pot)
endfunction()

# The translation tests read the catalogues of this build.
function(quillaby_translation_tests)
  foreach(tests IN ITEMS test_platform_util test_app)
    if(TARGET ${tests})
      add_dependencies(${tests} translations)
      target_compile_definitions(${tests} PRIVATE QUILLABY_LOCALE_DIR="${CMAKE_BINARY_DIR}/locale")
    endif()
  endforeach()
endfunction()
