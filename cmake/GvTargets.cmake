include(GoogleTest)

# One static library per source folder. Sources are picked up from the folder
# itself (not its sub-folders), so adding a class needs no edit here.
function(gv_library name dir)
  cmake_parse_arguments(GV "QT" "" "LINKS" ${ARGN})
  file(GLOB _src CONFIGURE_DEPENDS "${dir}/*.cpp" "${dir}/*.h")
  file(GLOB _cpp CONFIGURE_DEPENDS "${dir}/*.cpp")
  if(NOT _cpp)
    # A folder whose classes are still to come: a library with nothing in it.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${CMAKE_SOURCE_DIR}")
    target_link_libraries(${name} INTERFACE ${GV_LINKS})
    return()
  endif()
  add_library(${name} STATIC ${_src})
  target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}")
  target_link_libraries(${name} PUBLIC ${GV_LINKS})
  if(GV_QT)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
  endif()
endfunction()

# One GoogleTest binary per library; each test case becomes a ctest entry.
# Window tests run on the offscreen platform and find the screenshot folder.
function(gv_test name dir)
  cmake_parse_arguments(GV "QT" "" "LINKS" ${ARGN})
  file(GLOB _src CONFIGURE_DEPENDS "${dir}/*.cpp" "${dir}/*.h")
  file(GLOB _cpp CONFIGURE_DEPENDS "${dir}/*.cpp")
  if(NOT _cpp)
    return()
  endif()
  add_executable(${name} ${_src})
  target_include_directories(${name} PRIVATE "${CMAKE_SOURCE_DIR}" "${CMAKE_SOURCE_DIR}/tests")
  target_compile_definitions(${name} PRIVATE
    GV_SCREENS_DIR="${GV_SCREENS_DIR}"
    GV_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    GV_BIN_DIR="${GV_BIN_DIR}")
  if(GV_QT)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    target_link_libraries(${name} PRIVATE ${GV_LINKS} gv_test_support_qt GTest::gtest)
  else()
    target_link_libraries(${name} PRIVATE ${GV_LINKS} gv_test_support GTest::gtest)
  endif()
  # A sanitized binary lists its tests when ctest runs, under ctest's
  # ASAN_OPTIONS, rather than at build time under the defaults.
  if(GV_SANITIZE)
    set(_mode PRE_TEST)
  else()
    set(_mode POST_BUILD)
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE ${_mode}
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;GV_SCREENS_DIR=${GV_SCREENS_DIR}"
               TIMEOUT 120)
endfunction()
