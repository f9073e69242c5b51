# ctest runs one entry per GoogleTest suite: the tests of a suite share one process, as their
# fixtures put back whatever process state they change. Each instantiation of a typed or
# value-parameterised suite is a suite of its own, as GoogleTest counts them ("Product/RecordShape/0"
# is the entry "records/Product/RecordShape"), so that a suite run over many types spreads over the
# cores. Entries are named after the test folder and the suite, without a type's index.
#
# A test that starts processes of the program (its file, or a header of the tests that it includes,
# names XvfbServer or SdlDisplaySession: it starts an X server of its own; or CorvantaProgram: it starts
# the real program) is an entry of its own, each run of it (each window manager, each engine it is
# instantiated for) one, named "<folder>/<suite>.<test>": such a run takes up to a minute where a
# headless suite takes seconds, so that a suite of them in one entry would bound the whole run however
# many cores ctest is given. Those entries also cost more (COST), so that a run with no timings of an
# earlier one (a fresh clone) starts them first rather than last.
#
# corvanta_test_suites(<target> <folder>) registers the entries of a test program. They are listed
# when ctest starts, from the program's own --gtest_list_tests, and listed again only when the
# program was relinked or this file changed, so a build that adds a suite needs no new cmake run.
#
# Run as a script (cmake -P) it writes the entries of one program:
#   -D PROGRAM=<test program> -D FOLDER=<test folder> -D WORKING_DIRECTORY=<dir> -D OUTPUT=<file>
#   -D TIMEOUT=<seconds for the listing>
#   -D SOURCES=<the tests' source folder>, which holds <test folder>
#   -D ENGINE_SUITES=<regex>: the suites that run a second time with their database on the MariaDB
#      server of the run (entries "<folder>@MariaDB/<suite>", CORVANTA_TEST_ENGINE=MariaDB)
#   -D SERVER_SUITES=<regex>: the suites that run once and reach that server themselves (an engine
#      among their parameters): their entries need the server of the run as well
#   -D REPEATABLE_READ_SUITES=<regex>: of the ENGINE_SUITES, those that run a third time on the server
#      with its sessions in REPEATABLE READ (entries "<folder>@MariaDB-RepeatableRead/<suite>",
#      CORVANTA_TEST_ISOLATION=REPEATABLE-READ)
#   -D SERVER_FOLDER=<folder of that server>

function(corvanta_test_suites target folder)
  set(engine_suites "${ARGV2}")
  set(server_suites "${ARGV3}")
  set(repeatable_read_suites "${ARGV4}")
  set(list_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake")
  set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites_include.cmake")
  file(GENERATE OUTPUT "${include_file}" CONTENT
"if(NOT EXISTS \"${list_file}\" OR \"$<TARGET_FILE:${target}>\" IS_NEWER_THAN \"${list_file}\"
   OR \"${CMAKE_CURRENT_FUNCTION_LIST_FILE}\" IS_NEWER_THAN \"${list_file}\")
  execute_process(COMMAND \"${CMAKE_COMMAND}\"
    -D \"PROGRAM=$<TARGET_FILE:${target}>\" -D \"FOLDER=${folder}\"
    -D \"WORKING_DIRECTORY=${CMAKE_CURRENT_BINARY_DIR}\" -D \"OUTPUT=${list_file}\" -D TIMEOUT=60
    -D \"SOURCES=${CMAKE_CURRENT_SOURCE_DIR}\"
    -D \"ENGINE_SUITES=${engine_suites}\" -D \"SERVER_SUITES=${server_suites}\"
    -D \"REPEATABLE_READ_SUITES=${repeatable_read_suites}\"
    -D \"SERVER_FOLDER=${CMAKE_BINARY_DIR}/mariadb-test-server\"
    -P \"${CMAKE_CURRENT_FUNCTION_LIST_FILE}\")
endif()
include(\"${list_file}\")
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
endfunction()

# Whether the test source (or a header of the tests' own that it includes, followed through theirs)
# names the classes that start an X server or the real program. Each file's answer is kept as a global property; a file
# that is being read counts as no while its includes are followed, which ends an include cycle.
function(corvanta_starts_processes file result)
  get_property(known GLOBAL PROPERTY "corvanta_processes:${file}" SET)
  if(NOT known)
    set_property(GLOBAL PROPERTY "corvanta_processes:${file}" OFF)
    set(answer OFF)
    set(lines "")
    if(EXISTS "${file}")
      file(STRINGS "${file}" lines REGEX "XvfbServer|SdlDisplaySession|CorvantaProgram|^#include \"")
    endif()
    get_filename_component(folder "${file}" DIRECTORY)
    foreach(line IN LISTS lines)
      if(line MATCHES "XvfbServer|SdlDisplaySession|CorvantaProgram")
        set(answer ON)
        break()
      endif()
      # A header of the tests: next to the file, or below the tests' folder ("support/...").
      string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" included "${line}")
      foreach(base IN ITEMS "${folder}" "${SOURCES}")
        if(EXISTS "${base}/${included}" AND NOT IS_DIRECTORY "${base}/${included}")
          get_filename_component(header "${base}/${included}" ABSOLUTE)
          corvanta_starts_processes("${header}" answer)
          break()
        endif()
      endforeach()
      if(answer)
        break()
      endif()
    endforeach()
    set_property(GLOBAL PROPERTY "corvanta_processes:${file}" ${answer})
  endif()
  get_property(answer GLOBAL PROPERTY "corvanta_processes:${file}")
  set(${result} ${answer} PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE AND PROGRAM)
  cmake_policy(VERSION 3.25)
  # The listing runs on the headless display, as the tests do. Its XML form names each test's file.
  set(ENV{CORVANTA_DISPLAY} headless)
  set(listing_file "${OUTPUT}.xml")
  file(REMOVE "${listing_file}")
  execute_process(COMMAND "${PROGRAM}" --gtest_list_tests "--gtest_output=xml:${listing_file}"
    WORKING_DIRECTORY "${WORKING_DIRECTORY}" TIMEOUT ${TIMEOUT}
    OUTPUT_VARIABLE listing ERROR_VARIABLE listing_errors RESULT_VARIABLE result)
  set(entries "")
  if(NOT result EQUAL 0 OR NOT EXISTS "${listing_file}")
    # A program that cannot list its tests is one failing entry, which shows what it printed.
    string(APPEND entries "add_test(\"${FOLDER}/(listing)\" \"${PROGRAM}\" --gtest_list_tests)\n"
      "set_tests_properties(\"${FOLDER}/(listing)\" PROPERTIES ENVIRONMENT CORVANTA_DISPLAY=headless)\n")
  else()
    # <testsuite name="..."> lines, each followed by its <testcase name="..." ... file="..."> lines.
    file(STRINGS "${listing_file}" lines REGEX "<testsuite |<testcase ")
    file(REMOVE "${listing_file}")
    set(suites "")
    set(instance "")
    foreach(line IN LISTS lines)
      if(line MATCHES "<testsuite name=\"([^\"]+)\"")
        set(instance "${CMAKE_MATCH_1}")
        # "Prefix/Suite/3" (typed), "Prefix/Suite" (value-parameterised), "Suite/3" and "Suite"; the
        # types of a typed suite without a prefix share its entry.
        string(REGEX REPLACE "/[0-9]+$" "" suite "${instance}")
        continue()
      endif()
      if(NOT line MATCHES "<testcase name=\"([^\"]+)\"")
        continue()
      endif()
      set(test "${CMAKE_MATCH_1}")
      if(suite MATCHES "(^|/)DISABLED_" OR test MATCHES "(^|/)DISABLED_")
        continue()
      endif()
      # The file as the compiler was given it, perhaps relative: its path below the test folder.
      set(apart OFF)
      if(line MATCHES "file=\"([^\"]*/)?(${FOLDER}/[^\"]+)\"")
        corvanta_starts_processes("${SOURCES}/${CMAKE_MATCH_2}" apart)
      endif()
      if(apart)
        set(entry "${suite}.${test}")
        set(pattern "${instance}.${test}")
      else()
        set(entry "${suite}")
        set(pattern "${instance}.*")
      endif()
      if(NOT entry IN_LIST suites)
        list(APPEND suites "${entry}")
        set(patterns_${entry} "")
        set(suite_${entry} "${suite}")
        set(apart_${entry} ${apart})
      endif()
      if(NOT pattern IN_LIST patterns_${entry})
        list(APPEND patterns_${entry} "${pattern}")
      endif()
    endforeach()
    foreach(entry IN LISTS suites)
      set(suite "${suite_${entry}}")
      list(JOIN patterns_${entry} ":" filter)
      string(APPEND entries "add_test(\"${FOLDER}/${entry}\" \"${PROGRAM}\" \"--gtest_filter=${filter}\")\n")
      if(SERVER_SUITES AND suite MATCHES "${SERVER_SUITES}")
        string(APPEND entries
          "set_tests_properties(\"${FOLDER}/${entry}\" PROPERTIES ENVIRONMENT \"CORVANTA_DISPLAY=headless;"
          "CORVANTA_TEST_MARIADB=${SERVER_FOLDER}\" FIXTURES_REQUIRED MariaDbServer"
          " WORKING_DIRECTORY \"${WORKING_DIRECTORY}\")\n")
      else()
        string(APPEND entries
          "set_tests_properties(\"${FOLDER}/${entry}\" PROPERTIES ENVIRONMENT CORVANTA_DISPLAY=headless"
          " WORKING_DIRECTORY \"${WORKING_DIRECTORY}\")\n")
      endif()
      if(apart_${entry})
        string(APPEND entries "set_tests_properties(\"${FOLDER}/${entry}\" PROPERTIES COST 100)\n")
      endif()
      if(ENGINE_SUITES AND suite MATCHES "${ENGINE_SUITES}")
        set(name "${FOLDER}@MariaDB/${entry}")
        string(APPEND entries
          "add_test(\"${name}\" \"${PROGRAM}\" \"--gtest_filter=${filter}\")\n"
          "set_tests_properties(\"${name}\" PROPERTIES ENVIRONMENT \"CORVANTA_DISPLAY=headless;"
          "CORVANTA_TEST_ENGINE=MariaDB;CORVANTA_TEST_MARIADB=${SERVER_FOLDER}\""
          " FIXTURES_REQUIRED MariaDbServer WORKING_DIRECTORY \"${WORKING_DIRECTORY}\")\n")
        if(REPEATABLE_READ_SUITES AND suite MATCHES "${REPEATABLE_READ_SUITES}")
          set(name "${FOLDER}@MariaDB-RepeatableRead/${entry}")
          string(APPEND entries
            "add_test(\"${name}\" \"${PROGRAM}\" \"--gtest_filter=${filter}\")\n"
            "set_tests_properties(\"${name}\" PROPERTIES ENVIRONMENT \"CORVANTA_DISPLAY=headless;"
            "CORVANTA_TEST_ENGINE=MariaDB;CORVANTA_TEST_ISOLATION=REPEATABLE-READ;CORVANTA_TEST_MARIADB=${SERVER_FOLDER}\""
            " FIXTURES_REQUIRED MariaDbServer WORKING_DIRECTORY \"${WORKING_DIRECTORY}\")\n")
        endif()
      endif()
    endforeach()
  endif()
  file(WRITE "${OUTPUT}" "${entries}")
endif()
