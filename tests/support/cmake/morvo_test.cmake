# How the project's GoogleTest programs are built and registered with CTest: each test on its own,
# passed, failed or skipped by the exit code of its program, never by what it prints.
include_guard(GLOBAL)

# The exit code of a test program in which nothing failed but a test did not run.
set(MORVO_TEST_SKIPPED_EXIT_CODE 77)

add_library(test_support INTERFACE)
target_include_directories(test_support INTERFACE ${CMAKE_CURRENT_LIST_DIR}/../..)

add_library(test_run STATIC ${CMAKE_CURRENT_LIST_DIR}/../test_run.cpp)
target_link_libraries(test_run PUBLIC test_support GTest::gtest)
target_compile_definitions(test_run PRIVATE MORVO_TEST_SKIPPED_EXIT_CODE=${MORVO_TEST_SKIPPED_EXIT_CODE})

add_library(test_main STATIC ${CMAKE_CURRENT_LIST_DIR}/../test_main.cpp)
target_link_libraries(test_main PUBLIC test_run)

# morvo_test(<name> [QT] [TIMEOUT seconds] SOURCES ... LIBS ...): one GoogleTest program, its
# tests run through CTest without a display. QT gives it a QApplication for the whole run (the
# target test_support_qt); TIMEOUT is for tests that run slow outside tools such as LibreOffice.
function(morvo_test name)
  cmake_parse_arguments(T "QT" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 120)
  endif()
  add_executable(${name} ${T_SOURCES})
  if(T_QT)
    target_link_libraries(${name} PRIVATE test_support_qt)
  else()
    target_link_libraries(${name} PRIVATE test_main)
  endif()
  target_link_libraries(${name} PRIVATE ${T_LIBS} test_support GTest::gtest GTest::gmock)
  target_compile_definitions(${name} PRIVATE
    MORVO_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/data"
    MORVO_PROGRAM_DIR="${MORVO_PROGRAM_DIR}")
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  morvo_register_tests(${name} ${T_TIMEOUT})
endfunction()

# Lists the program's tests each time it is built and has CTest read that list.
function(morvo_register_tests name timeout)
  set(list_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_tests.cmake)
  add_custom_command(TARGET ${name} POST_BUILD
    COMMAND ${CMAKE_COMMAND}
      -D PROGRAM=$<TARGET_FILE:${name}>
      -D WORKING_DIRECTORY=${CMAKE_BINARY_DIR}/tests
      -D TIMEOUT=${timeout}
      -D SKIPPED_EXIT_CODE=${MORVO_TEST_SKIPPED_EXIT_CODE}
      -D OUTPUT=${list_file}
      -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/list_tests.cmake
    BYPRODUCTS ${list_file}
    VERBATIM)
  set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_include.cmake)
  file(WRITE ${include_file}
    "if(EXISTS [==[${list_file}]==])\n"
    "  include([==[${list_file}]==])\n"
    "else()\n"
    "  add_test(${name}_NOT_BUILT ${name}_NOT_BUILT)\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()
