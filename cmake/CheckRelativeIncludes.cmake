# Run as a test (cmake -DSRC=<src> -P): an include written relative to the
# including file ("../game/X.h") would slip past the folders' include views,
# so none may climb out of its folder.
file(GLOB_RECURSE files ${SRC}/*.h ${SRC}/*.cpp)
set(found)
foreach(file IN LISTS files)
  file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][^\">]*\\.\\./")
  foreach(line IN LISTS lines)
    string(REPLACE "\"" "" line "${line}")
    list(APPEND found "${file}: ${line}")
  endforeach()
endforeach()
if(found)
  list(JOIN found "\n" message)
  message(FATAL_ERROR "includes that climb out of their folder:\n${message}")
endif()
message(STATUS "1 passed, 0 failed: no include climbs out of its folder")
