# Run by CMake after a test program is built: writes, into OUTPUT, one CTest test for each test
# the program lists, run alone in WORKING_DIRECTORY. The program's exit code alone decides: 0
# passed, SKIPPED_EXIT_CODE not run, any other code failed.
execute_process(
  COMMAND ${PROGRAM} --gtest_list_tests
  WORKING_DIRECTORY ${WORKING_DIRECTORY}
  OUTPUT_VARIABLE listing
  ERROR_VARIABLE errors
  RESULT_VARIABLE result
  TIMEOUT 60)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} could not list its tests (${result}):\n${listing}${errors}")
endif()

# Suite lines end with a dot, test lines are indented; a comment after "#" gives a parameter.
string(REGEX REPLACE " *#[^\n]*" "" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(tests "")
foreach(line IN LISTS lines)
  if(line MATCHES "^  +(.+)$")
    set(test "${suite}${CMAKE_MATCH_1}")
    string(APPEND tests
      "add_test([==[${test}]==] [==[${PROGRAM}]==] [==[--gtest_filter=${test}]==])\n"
      "set_tests_properties([==[${test}]==] PROPERTIES\n"
      "  WORKING_DIRECTORY [==[${WORKING_DIRECTORY}]==]\n"
      "  ENVIRONMENT QT_QPA_PLATFORM=offscreen\n"
      "  TIMEOUT ${TIMEOUT}\n"
      "  SKIP_RETURN_CODE ${SKIPPED_EXIT_CODE})\n")
  elseif(NOT line STREQUAL "")
    set(suite "${line}")
  endif()
endforeach()
file(WRITE ${OUTPUT} "${tests}")
