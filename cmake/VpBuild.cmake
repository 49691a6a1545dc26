# Build helpers shared by every folder.

# vp_add_test(<name> SOURCES <files...> LIBS <targets...> [QT])
# One GoogleTest executable, registered with CTest test by test.
# QT marks tests that need a (headless) display.
find_package(GTest REQUIRED)
include(GoogleTest)

function(vp_add_test name)
  cmake_parse_arguments(T "QT" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${VP_TEST_BIN_DIR})
  target_compile_definitions(${name} PRIVATE
    VP_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    VP_OPENINGS_DIR="${VP_OPENINGS_DIR}"
    VP_PGN_FIXTURES_DIR="${VP_PGN_FIXTURES_DIR}"
    VP_BIN_DIR="${VP_BIN_DIR}"
    VP_TEST_BIN_DIR="${VP_TEST_BIN_DIR}")
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 120
    WORKING_DIRECTORY ${VP_TEST_BIN_DIR}
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# Adds every direct subfolder that has a CMakeLists.txt, so that one folder can hold
# several small libraries, each owned by its own CMakeLists.
function(vp_add_subfolders)
  file(GLOB children LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child IN LISTS children)
    if(IS_DIRECTORY ${child} AND EXISTS ${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()
