# The browser build (emcmake, from scripts/web). The SDL2 family, freetype and
# SQLite were compiled for the browser into QUILLABY_WEB_PREFIX; they stand in
# for the desktop's pkg-config targets under the same names, so the modules
# link them unchanged. fmt and nlohmann-json are Debian's headers alone.
if(NOT QUILLABY_WEB_PREFIX)
  message(FATAL_ERROR "The browser build is made by scripts/web (QUILLABY_WEB_PREFIX is not set)")
endif()
set(QUILLABY_WEB_LIB ${QUILLABY_WEB_PREFIX}/lib)

# Debian's header-only libraries, seen without the rest of /usr/include.
set(QUILLABY_WEB_HEADERS ${CMAKE_BINARY_DIR}/web-headers)
file(MAKE_DIRECTORY ${QUILLABY_WEB_HEADERS})
foreach(folder fmt nlohmann)
  if(NOT EXISTS ${QUILLABY_WEB_HEADERS}/${folder})
    file(CREATE_LINK /usr/include/${folder} ${QUILLABY_WEB_HEADERS}/${folder} SYMBOLIC)
  endif()
endforeach()

function(quillaby_web_dependency name)
  cmake_parse_arguments(ARG "" "" "LIBS;INCLUDES;DEFINES" ${ARGN})
  add_library(PkgConfig::${name} INTERFACE IMPORTED)
  set_target_properties(PkgConfig::${name} PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${ARG_INCLUDES}"
    INTERFACE_LINK_LIBRARIES "${ARG_LIBS}"
    INTERFACE_COMPILE_DEFINITIONS "${ARG_DEFINES}")
endfunction()

quillaby_web_dependency(SDL2 INCLUDES ${QUILLABY_WEB_PREFIX}/include/SDL2
  LIBS ${QUILLABY_WEB_LIB}/libSDL2.a)
quillaby_web_dependency(SDL2_IMAGE LIBS ${QUILLABY_WEB_LIB}/libSDL2_image.a PkgConfig::SDL2)
quillaby_web_dependency(SDL2_TTF
  LIBS ${QUILLABY_WEB_LIB}/libSDL2_ttf.a ${QUILLABY_WEB_LIB}/libfreetype.a PkgConfig::SDL2)
quillaby_web_dependency(SDL2_MIXER LIBS ${QUILLABY_WEB_LIB}/libSDL2_mixer.a PkgConfig::SDL2)
# The browser has no fontconfig: the fonts are packed and opened by path.
quillaby_web_dependency(FONTCONFIG)
quillaby_web_dependency(SQLITE3 INCLUDES ${QUILLABY_WEB_PREFIX}/include
  LIBS ${QUILLABY_WEB_LIB}/libsqlite3.a)
quillaby_web_dependency(FMT INCLUDES ${QUILLABY_WEB_HEADERS} DEFINES FMT_HEADER_ONLY)
quillaby_web_dependency(NLOHMANN_JSON INCLUDES ${QUILLABY_WEB_HEADERS})

# JSON reading reports errors by exception.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# The variant with worker threads (scripts/web --threads). Its workers are
# made before main: a thread asked for later would start only once the main
# thread, waiting for it, returned to the browser. Twelve cover the art's
# eight, the sound's and the text's.
option(QUILLABY_WEB_THREADS "Build the browser game with worker threads" OFF)
set(QUILLABY_WEB_ENVIRONMENT web)
if(QUILLABY_WEB_THREADS)
  add_compile_options(-pthread)
  add_link_options(-pthread -sPTHREAD_POOL_SIZE=12)
  set(QUILLABY_WEB_ENVIRONMENT web,worker)
endif()

# The page and its files: quillaby.js, .wasm and .data (the assets and the
# fonts, packed) beside index.html, in site/, ready for a static host.
function(quillaby_web_site)
  set(site ${CMAKE_BINARY_DIR}/site)
  set(page ${CMAKE_SOURCE_DIR}/web)
  set(fonts /usr/share/fonts/truetype/dejavu)
  set_target_properties(quillaby PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${site})
  target_link_options(quillaby PRIVATE
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
    "SHELL:--preload-file ${fonts}/DejaVuSans.ttf@/fonts/DejaVuSans.ttf"
    "SHELL:--preload-file ${fonts}/DejaVuSans-Bold.ttf@/fonts/DejaVuSans-Bold.ttf"
    "SHELL:--preload-file ${CMAKE_BINARY_DIR}/locale@/locale"
    "SHELL:--pre-js ${page}/persist.js"
    "SHELL:--pre-js ${page}/language.js"
    -lidbfs.js
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=64MB
    -sENVIRONMENT=${QUILLABY_WEB_ENVIRONMENT}
    -sMAX_WEBGL_VERSION=2
    # SDL's renderer needs none of WebGL's extensions; turning every one on
    # cost the first frame some 50 ms in software GL.
    -sGL_SUPPORT_AUTOMATIC_ENABLE_EXTENSIONS=0
    -sEXPORTED_RUNTIME_METHODS=['FS','UTF8ToString']
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_BINARY_DIR}/library-functions.json)
  # SDL2 2.26 calls these emscripten 3.1.6 leaves out; in a file, since a
  # "$" does not pass unharmed through CMake, ninja and the shell.
  file(WRITE ${CMAKE_BINARY_DIR}/library-functions.json "[\"\$autoResumeAudioContext\", \"\$dynCall\"]\n")
  set_property(TARGET quillaby APPEND PROPERTY LINK_DEPENDS ${page}/persist.js ${page}/language.js)
  # The catalogues (quillaby_translations) are packed as they are built.
  add_dependencies(quillaby translations)
  file(STRINGS ${CMAKE_SOURCE_DIR}/po/LINGUAS languages REGEX "^[^#]")
  foreach(language IN LISTS languages)
    set_property(TARGET quillaby APPEND PROPERTY LINK_DEPENDS
      ${CMAKE_BINARY_DIR}/locale/${language}/LC_MESSAGES/quillaby.mo)
  endforeach()
  file(GLOB_RECURSE assets CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
  set_property(TARGET quillaby APPEND PROPERTY LINK_DEPENDS ${assets})
  # The mascot is the page's icon.
  set(icon ${CMAKE_SOURCE_DIR}/assets/art/mascot.svg)
  add_custom_target(quillaby_web ALL
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${page}/index.html ${site}/index.html
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${icon} ${site}/icon.svg
    DEPENDS quillaby ${page}/index.html ${icon})
endfunction()
