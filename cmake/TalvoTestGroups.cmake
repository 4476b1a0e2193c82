# Registers a GoogleTest program's tests with CTest a suite at a time: one process runs a suite's tests
# (a large suite in chunks of at most TALVO_TEST_GROUP_SIZE), so that starting a process, which costs more
# than most tests, is paid per suite instead of per test. Each test still builds its own fixture.
#
# Included by talvo_test at configure time; CTest includes the generated file before it runs the tests,
# which lists the program's tests again whenever the program is newer than the list.

set(TALVO_TEST_GROUP_SIZE 16)
set(_TALVO_TEST_GROUPS_SCRIPT ${CMAKE_CURRENT_LIST_FILE})

# talvo_test_groups(target PROPERTIES props...): the configure-time half.
function(talvo_test_groups target)
  cmake_parse_arguments(G "" "" "PROPERTIES" ${ARGN})
  set(base "${CMAKE_CURRENT_BINARY_DIR}/${target}")
  set(ctest_file "${base}_groups.cmake")
  set(include_file "${base}_groups_include.cmake")
  string(CONCAT content
    "if(EXISTS \"$<TARGET_FILE:${target}>\")\n"
    "  if(NOT EXISTS \"${ctest_file}\" OR\n"
    "     NOT \"${ctest_file}\" IS_NEWER_THAN \"$<TARGET_FILE:${target}>\" OR\n"
    "     NOT \"${ctest_file}\" IS_NEWER_THAN \"${_TALVO_TEST_GROUPS_SCRIPT}\" OR\n"
    "     NOT \"${ctest_file}\" IS_NEWER_THAN \"\${CMAKE_CURRENT_LIST_FILE}\")\n"
    "    include(\"${_TALVO_TEST_GROUPS_SCRIPT}\")\n"
    "    talvo_test_groups_write([==[${target}]==] [==[$<TARGET_FILE:${target}>]==]\n"
    "                            [==[${CMAKE_CURRENT_BINARY_DIR}]==] [==[${ctest_file}]==] [==[${G_PROPERTIES}]==])\n"
    "  endif()\n"
    "  include(\"${ctest_file}\")\n"
    "else()\n"
    "  add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)\n"
    "endif()\n")
  file(GENERATE OUTPUT "${include_file}" CONTENT "${content}")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
endfunction()

function(_talvo_test_group_add out executable workdir name filter properties)
  string(APPEND ${out}
    "add_test([==[${name}]==] [==[${executable}]==] [==[--gtest_filter=${filter}]==])\n"
    "set_tests_properties([==[${name}]==] PROPERTIES WORKING_DIRECTORY [==[${workdir}]==]")
  foreach(p IN LISTS properties)
    string(APPEND ${out} " [==[${p}]==]")
  endforeach()
  string(APPEND ${out} ")\n")
  set(${out} "${${out}}" PARENT_SCOPE)
endfunction()

# The suite's tests as one test of CTest, or in numbered chunks when it has more than a group holds;
# named after the program too, as programs share suite names.
function(_talvo_test_group_suite out program executable workdir properties suite tests)
  list(LENGTH tests count)
  if(count EQUAL 0)
    return()
  endif()
  set(text "${${out}}")
  if(count LESS_EQUAL TALVO_TEST_GROUP_SIZE)
    _talvo_test_group_add(text "${executable}" "${workdir}" "${program}:${suite}" "${suite}.*" "${properties}")
  else()
    math(EXPR chunks "(${count} + ${TALVO_TEST_GROUP_SIZE} - 1) / ${TALVO_TEST_GROUP_SIZE}")
    math(EXPR last "${chunks} - 1")
    foreach(chunk RANGE ${last})
      math(EXPR first "${chunk} * ${TALVO_TEST_GROUP_SIZE}")
      list(SUBLIST tests ${first} ${TALVO_TEST_GROUP_SIZE} part)
      list(TRANSFORM part PREPEND "${suite}.")
      list(JOIN part ":" filter)
      math(EXPR number "${chunk} + 1")
      _talvo_test_group_add(text "${executable}" "${workdir}" "${program}:${suite} ${number}/${chunks}" "${filter}"
                            "${properties}")
    endforeach()
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The CTest-time half: lists the program's tests and writes the file that registers their groups.
function(talvo_test_groups_write program executable workdir ctest_file properties)
  execute_process(COMMAND "${executable}" --gtest_list_tests WORKING_DIRECTORY "${workdir}"
                  OUTPUT_VARIABLE listing RESULT_VARIABLE result TIMEOUT 30)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "listing the tests of ${executable} failed (${result}):\n${listing}")
  endif()
  string(REPLACE ";" "\\;" listing "${listing}")
  string(REPLACE "\n" ";" lines "${listing}")
  set(text "")
  set(suite "")
  set(tests "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^  ([^ ]+)")
      list(APPEND tests "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^([^ ]+)\\.( .*)?$")
      _talvo_test_group_suite(text "${program}" "${executable}" "${workdir}" "${properties}" "${suite}" "${tests}")
      set(suite "${CMAKE_MATCH_1}")
      set(tests "")
    endif()
  endforeach()
  _talvo_test_group_suite(text "${program}" "${executable}" "${workdir}" "${properties}" "${suite}" "${tests}")
  file(WRITE "${ctest_file}" "${text}")
endfunction()
