include(GoogleTest)

set(QUILLABY_SRC ${CMAKE_SOURCE_DIR}/src)
set(QUILLABY_TESTS ${CMAKE_SOURCE_DIR}/tests)

# The include folder through which a library is seen: it shows the source
# folders named, and nothing else of src/, so an include of a folder that the
# library may not see fails to compile.
function(quillaby_include_view out name)
  set(view ${CMAKE_BINARY_DIR}/include-views/${name})
  file(MAKE_DIRECTORY ${view})
  foreach(folder IN LISTS ARGN)
    if(NOT EXISTS ${view}/${folder})
      file(CREATE_LINK ${QUILLABY_SRC}/${folder} ${view}/${folder} SYMBOLIC)
    endif()
  endforeach()
  set(${out} ${view} PARENT_SCOPE)
endfunction()

# Builds a library from every .cpp under the given folders; a folder set with
# no sources yet becomes an interface library, so the tree configures while it
# is being filled in. VIEW names the source folders its users see through it.
function(quillaby_library name)
  cmake_parse_arguments(ARG "" "" "DIRS;VIEW;PUBLIC;PRIVATE" ${ARGN})
  set(sources)
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  quillaby_include_view(view ${name} ${ARG_VIEW})
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${view})
    target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${view})
    target_link_libraries(${name} INTERFACE ${ARG_PUBLIC})
  endif()
endfunction()

# A test reports its failure itself; full debug information for optimised
# test code, where a debugger finds most values optimised away, was a fifth of
# its compile. Line tables stay for a stack trace; a Debug build keeps -g.
function(quillaby_test_options target)
  target_compile_options(${target} PRIVATE $<$<NOT:$<CONFIG:Debug>>:-g1>)
  target_compile_definitions(${target} PRIVATE QUILLABY_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
endfunction()

# One precompiled header for every test executable under clang: GoogleTest,
# json, fmt and the standard headers the tests use, with their templates
# instantiated once, were a quarter of each sanitized test file's compile. It
# holds no header of ours, so a test's missing include of our code still fails.
# GCC 12 is left without: its header saved a tenth at most, and code compiled
# through it raised false -Warray-bounds errors on std::string.
function(quillaby_test_pch target)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    return()
  endif()
  if(TARGET quillaby_test_pch)
    target_precompile_headers(${target} REUSE_FROM quillaby_test_pch)
    return()
  endif()
  set(source ${CMAKE_BINARY_DIR}/test-pch.cpp)
  if(NOT EXISTS ${source})
    file(WRITE ${source} "")
  endif()
  add_library(quillaby_test_pch OBJECT ${source})
  target_link_libraries(quillaby_test_pch PRIVATE GTest::gtest GTest::gmock PkgConfig::FMT
    PkgConfig::NLOHMANN_JSON)
  quillaby_test_options(quillaby_test_pch)
  target_precompile_headers(quillaby_test_pch PRIVATE
    <gtest/gtest.h> <gmock/gmock.h> <nlohmann/json.hpp> <fmt/format.h> <fmt/ranges.h>
    <algorithm> <filesystem> <functional> <map> <memory> <optional> <set> <sstream> <string>
    <unordered_map> <vector>)
  target_precompile_headers(${target} REUSE_FROM quillaby_test_pch)
endfunction()

# A test executable from every .cpp under the given test folders (none in a
# release build).
function(quillaby_test name)
  # The tests run on the desktop (none in a release build); the browser build
  # is tested in a browser.
  if(NOT QUILLABY_DEVELOPMENT OR EMSCRIPTEN)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "DIRS;LIBS" ${ARGN})
  set(sources)
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  if(sources)
    add_executable(${name} ${sources})
    target_include_directories(${name} PRIVATE ${QUILLABY_SRC} ${QUILLABY_TESTS})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
    quillaby_test_options(${name})
    quillaby_test_pch(${name})
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
      PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
  endif()
endfunction()

function(quillaby_module name)
  cmake_parse_arguments(ARG "" "" "PUBLIC;PRIVATE" ${ARGN})
  quillaby_library(quillaby_${name} DIRS ${QUILLABY_SRC}/platform/${name} VIEW platform
    PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
  target_compile_definitions(quillaby_${name} INTERFACE QUILLABY_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  quillaby_test(test_platform_${name} DIRS ${QUILLABY_TESTS}/platform/${name} LIBS quillaby_${name})
endfunction()

# Compiles every header of a game folder on its own, through the folder's
# view, so a header that includes a folder above it fails even when only
# code above includes it. What is checked is that it compiles: no
# optimisation, no debug information.
function(quillaby_header_check dir)
  if(NOT QUILLABY_DEVELOPMENT OR NOT QUILLABY_HEADER_CHECKS)
    return()
  endif()
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE ${QUILLABY_SRC}/${dir}
    ${QUILLABY_SRC}/${dir}/*.h)
  set(sources)
  foreach(header IN LISTS headers)
    set(source ${CMAKE_BINARY_DIR}/header-check/${dir}/${header}.cpp)
    set(text "#include \"${dir}/${header}\"\n")
    if(EXISTS ${source})
      file(READ ${source} old)
    endif()
    if(NOT EXISTS ${source} OR NOT old STREQUAL text)
      file(WRITE ${source} ${text})
    endif()
    list(APPEND sources ${source})
  endforeach()
  if(sources)
    add_library(quillaby_${dir}_headers OBJECT ${sources})
    target_link_libraries(quillaby_${dir}_headers PRIVATE quillaby_${dir})
    target_compile_options(quillaby_${dir}_headers PRIVATE -O0 -g0)
  endif()
endfunction()

# One library per game folder. Each links only the folders below it, and is
# seen through its own folder alone, so code may include its own folder, the
# folders below and the platform; an include that points up does not compile.
function(quillaby_game_folder dir)
  cmake_parse_arguments(ARG "" "" "BELOW" ${ARGN})
  set(below)
  foreach(lower IN LISTS ARG_BELOW)
    list(APPEND below quillaby_${lower})
  endforeach()
  quillaby_library(quillaby_${dir} DIRS ${QUILLABY_SRC}/${dir} VIEW ${dir}
    PUBLIC ${below} quillaby_engine)
  quillaby_header_check(${dir})
endfunction()

set(QUILLABY_GAME_DIRS core pools sound board systems ui meta game)

function(quillaby_game_library)
  quillaby_game_folder(core)
  quillaby_game_folder(pools BELOW core)
  quillaby_game_folder(sound BELOW pools core)
  quillaby_game_folder(board BELOW sound pools core)
  quillaby_game_folder(systems BELOW board sound pools core)
  quillaby_game_folder(ui BELOW systems board sound pools core)
  quillaby_game_folder(meta BELOW ui systems board sound pools core)
  quillaby_game_folder(game BELOW meta ui systems board sound pools core)
  set(test_dirs)
  foreach(dir IN LISTS QUILLABY_GAME_DIRS)
    list(APPEND test_dirs ${QUILLABY_TESTS}/${dir})
  endforeach()
  quillaby_test(test_game DIRS ${test_dirs} LIBS quillaby_app)
  if(QUILLABY_DEVELOPMENT)
    add_test(NAME SourceLayout.NoIncludeClimbsOutOfItsFolder
      COMMAND ${CMAKE_COMMAND} -DSRC=${QUILLABY_SRC} -P ${CMAKE_SOURCE_DIR}/cmake/CheckRelativeIncludes.cmake)
  endif()
endfunction()

# The app library holds everything of src/app but main.cpp, so tools and tests
# can build the real scenes.
function(quillaby_app)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${QUILLABY_SRC}/app/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/app/main\\.cpp$")
  if(sources)
    add_library(quillaby_app STATIC ${sources})
    target_include_directories(quillaby_app PUBLIC ${QUILLABY_SRC})
    # The bot's figures (app/bot/) read and write JSON.
    target_link_libraries(quillaby_app PUBLIC quillaby_game PkgConfig::NLOHMANN_JSON)
    # For --version; only the file that answers it sees it, so a new version rebuilds one file.
    set_property(SOURCE ${QUILLABY_SRC}/app/CommandLine.cpp APPEND PROPERTY
      COMPILE_DEFINITIONS QUILLABY_VERSION="${PROJECT_VERSION}")
  else()
    add_library(quillaby_app INTERFACE)
    target_include_directories(quillaby_app INTERFACE ${QUILLABY_SRC})
    target_link_libraries(quillaby_app INTERFACE quillaby_game)
  endif()
  if(EXISTS ${QUILLABY_SRC}/app/main.cpp)
    add_executable(quillaby ${QUILLABY_SRC}/app/main.cpp)
    target_link_libraries(quillaby PRIVATE quillaby_app)
  endif()
  quillaby_test(test_app DIRS ${QUILLABY_TESTS}/app ${QUILLABY_TESTS}/tools LIBS quillaby_app)
  if(TARGET quillaby AND TARGET test_app)
    # The command-line tests run the built game.
    add_dependencies(test_app quillaby)
  endif()
endfunction()

# Every tools/<name>.cpp (or tools/<name>/ folder) is one command-line tool.
# A folder's code other than its main.cpp is also the library <name>_parts,
# which the tests and benchmarks link.
function(quillaby_tools)
  find_package(Threads REQUIRED)
  file(GLOB entries RELATIVE ${CMAKE_SOURCE_DIR}/tools CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/*)
  foreach(entry IN LISTS entries)
    set(path ${CMAKE_SOURCE_DIR}/tools/${entry})
    set(parts)
    if(IS_DIRECTORY ${path})
      file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${path}/*.cpp)
      set(tool ${entry})
      set(parts ${sources})
      list(FILTER parts EXCLUDE REGEX "/main\\.cpp$")
      list(FILTER sources INCLUDE REGEX "/main\\.cpp$")
    elseif(entry MATCHES "\\.cpp$")
      set(sources ${path})
      string(REGEX REPLACE "\\.cpp$" "" tool ${entry})
    else()
      continue()
    endif()
    if(parts)
      add_library(${tool}_parts STATIC ${parts})
      target_include_directories(${tool}_parts PUBLIC ${path})
      target_link_libraries(${tool}_parts PUBLIC quillaby_app PkgConfig::NLOHMANN_JSON Threads::Threads)
      if(TARGET test_app)
        target_link_libraries(test_app PRIVATE ${tool}_parts)
      endif()
    endif()
    if(sources)
      add_executable(${tool} ${sources})
      target_link_libraries(${tool} PRIVATE quillaby_app PkgConfig::NLOHMANN_JSON)
      if(parts)
        target_link_libraries(${tool} PRIVATE ${tool}_parts)
      endif()
      if(TARGET test_app)
        # The tool tests run the built tools.
        add_dependencies(test_app ${tool})
      endif()
    endif()
  endforeach()
endfunction()

# Every bench/<name>.cpp is one Google Benchmark executable; run on purpose.
function(quillaby_benchmarks)
  find_package(benchmark REQUIRED)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/bench/*.cpp)
  foreach(source IN LISTS sources)
    get_filename_component(name ${source} NAME_WE)
    add_executable(bench_${name} ${source})
    target_include_directories(bench_${name} PRIVATE ${QUILLABY_SRC} ${QUILLABY_TESTS})
    target_link_libraries(bench_${name} PRIVATE quillaby_app benchmark::benchmark)
    if(TARGET quillaby-sim_parts)
      target_link_libraries(bench_${name} PRIVATE quillaby-sim_parts)
    endif()
  endforeach()
endfunction()
