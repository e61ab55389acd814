# Writes OUTPUT, a header that defines GV_BUILD_NUMBER: NUMBER when given,
# else the number of commits in the history of the source folder SOURCE (0
# without one). Run at every build; the header is rewritten only when the
# number changes, so nothing is compiled again for nothing.
if(NUMBER STREQUAL "")
  # The source may belong to another user than the one building (root on a
  # user's checkout): git would refuse to read it.
  execute_process(
    COMMAND git -c safe.directory=* -C "${SOURCE}" rev-list --count HEAD
    OUTPUT_VARIABLE NUMBER
    RESULT_VARIABLE result
    OUTPUT_STRIP_TRAILING_WHITESPACE
    ERROR_QUIET)
  if(NOT result EQUAL 0 OR NOT NUMBER MATCHES "^[0-9]+$")
    set(NUMBER 0)
  endif()
endif()
set(content "// Made by the build (cmake/BuildNumber.cmake); not edited by hand.\n#define GV_BUILD_NUMBER ${NUMBER}\n")
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" old)
  if(old STREQUAL content)
    return()
  endif()
endif()
file(WRITE "${OUTPUT}" "${content}")
