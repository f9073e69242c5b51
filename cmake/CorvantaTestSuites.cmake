# ctest runs one entry per GoogleTest suite: the tests of a suite share one process, as their
# fixtures put back whatever process state they change. Each instantiation of a typed or
# value-parameterised suite is a suite of its own, as GoogleTest counts them ("Product/RecordShape/0"
# is the entry "records/Product/RecordShape"), so that a suite run over many types spreads over the
# cores. Entries are named after the test folder and the suite, without a type's index.
#
# corvanta_test_suites(<target> <folder>) registers the entries of a test program. They are listed
# when ctest starts, from the program's own --gtest_list_tests, and listed again only when the
# program was relinked or this file changed, so a build that adds a suite needs no new cmake run.
#
# Run as a script (cmake -P) it writes the entries of one program:
#   -D PROGRAM=<test program> -D FOLDER=<test folder> -D WORKING_DIRECTORY=<dir> -D OUTPUT=<file>
#   -D TIMEOUT=<seconds for the listing>
#   -D ENGINE_SUITES=<regex>: the suites that run a second time with their database on the MariaDB
#      server of the run (entries "<folder>@MariaDB/<suite>", CORVANTA_TEST_ENGINE=MariaDB)
#   -D SERVER_SUITES=<regex>: the suites that run once and reach that server themselves (an engine
#      among their parameters): their entries need the server of the run as well
#   -D SERVER_FOLDER=<folder of that server>

function(corvanta_test_suites target folder)
  set(engine_suites "${ARGV2}")
  set(server_suites "${ARGV3}")
  set(list_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake")
  set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites_include.cmake")
  file(GENERATE OUTPUT "${include_file}" CONTENT
"if(NOT EXISTS \"${list_file}\" OR \"$<TARGET_FILE:${target}>\" IS_NEWER_THAN \"${list_file}\"
   OR \"${CMAKE_CURRENT_FUNCTION_LIST_FILE}\" IS_NEWER_THAN \"${list_file}\")
  execute_process(COMMAND \"${CMAKE_COMMAND}\"
    -D \"PROGRAM=$<TARGET_FILE:${target}>\" -D \"FOLDER=${folder}\"
    -D \"WORKING_DIRECTORY=${CMAKE_CURRENT_BINARY_DIR}\" -D \"OUTPUT=${list_file}\" -D TIMEOUT=60
    -D \"ENGINE_SUITES=${engine_suites}\" -D \"SERVER_SUITES=${server_suites}\"
    -D \"SERVER_FOLDER=${CMAKE_BINARY_DIR}/mariadb-test-server\"
    -P \"${CMAKE_CURRENT_FUNCTION_LIST_FILE}\")
endif()
include(\"${list_file}\")
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
endfunction()

if(CMAKE_SCRIPT_MODE_FILE AND PROGRAM)
  cmake_policy(VERSION 3.25)
  # The listing runs on the headless display, as the tests do.
  set(ENV{CORVANTA_DISPLAY} headless)
  execute_process(COMMAND "${PROGRAM}" --gtest_list_tests
    WORKING_DIRECTORY "${WORKING_DIRECTORY}" TIMEOUT ${TIMEOUT}
    OUTPUT_VARIABLE listing ERROR_VARIABLE listing_errors RESULT_VARIABLE result)
  set(entries "")
  if(NOT result EQUAL 0)
    # A program that cannot list its tests is one failing entry, which shows what it printed.
    string(APPEND entries "add_test(\"${FOLDER}/(listing)\" \"${PROGRAM}\" --gtest_list_tests)\n"
      "set_tests_properties(\"${FOLDER}/(listing)\" PROPERTIES ENVIRONMENT CORVANTA_DISPLAY=headless)\n")
  else()
    # Suite lines stand at the start of a line and end in "." (a typed suite's line also carries
    # "  # TypeParam = ..."); test lines are indented.
    string(REPLACE "\n" ";" lines "${listing}")
    set(suites "")
    foreach(line IN LISTS lines)
      if(NOT line MATCHES "^([^ #][^ ]*)\\.( .*)?$")
        continue()
      endif()
      set(instance "${CMAKE_MATCH_1}")
      # "Prefix/Suite/3" (typed), "Prefix/Suite" (value-parameterised), "Suite/3" and "Suite"; the
      # types of a typed suite without a prefix share its entry.
      string(REGEX REPLACE "/[0-9]+$" "" suite "${instance}")
      if(suite MATCHES "(^|/)DISABLED_")
        continue()
      endif()
      if(NOT suite IN_LIST suites)
        list(APPEND suites "${suite}")
        set(filter_${suite} "")
      endif()
      string(APPEND filter_${suite} ":${instance}.*")
    endforeach()
    foreach(suite IN LISTS suites)
      string(SUBSTRING "${filter_${suite}}" 1 -1 filter)
      string(APPEND entries "add_test(\"${FOLDER}/${suite}\" \"${PROGRAM}\" \"--gtest_filter=${filter}\")\n")
      if(SERVER_SUITES AND suite MATCHES "${SERVER_SUITES}")
        string(APPEND entries
          "set_tests_properties(\"${FOLDER}/${suite}\" PROPERTIES ENVIRONMENT \"CORVANTA_DISPLAY=headless;"
          "CORVANTA_TEST_MARIADB=${SERVER_FOLDER}\" FIXTURES_REQUIRED MariaDbServer"
          " WORKING_DIRECTORY \"${WORKING_DIRECTORY}\")\n")
      else()
        string(APPEND entries
          "set_tests_properties(\"${FOLDER}/${suite}\" PROPERTIES ENVIRONMENT CORVANTA_DISPLAY=headless"
          " WORKING_DIRECTORY \"${WORKING_DIRECTORY}\")\n")
      endif()
      if(ENGINE_SUITES AND suite MATCHES "${ENGINE_SUITES}")
        set(name "${FOLDER}@MariaDB/${suite}")
        string(APPEND entries
          "add_test(\"${name}\" \"${PROGRAM}\" \"--gtest_filter=${filter}\")\n"
          "set_tests_properties(\"${name}\" PROPERTIES ENVIRONMENT \"CORVANTA_DISPLAY=headless;"
          "CORVANTA_TEST_ENGINE=MariaDB;CORVANTA_TEST_MARIADB=${SERVER_FOLDER}\""
          " FIXTURES_REQUIRED MariaDbServer WORKING_DIRECTORY \"${WORKING_DIRECTORY}\")\n")
      endif()
    endforeach()
  endif()
  file(WRITE "${OUTPUT}" "${entries}")
endif()
