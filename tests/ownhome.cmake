# Checks that every test runs in a home of its own: each registered test starts through
# tests/support/ownhome, and a command run through it that writes into its home (documents,
# settings, runtime files) leaves the caller's home as it was and leaves no home of its own behind.
# Usage: cmake -DBUILD=<build folder> -DOWNHOME=<tests/support/ownhome> -DWORK=<folder> -P ownhome.cmake
execute_process(COMMAND ${CMAKE_CTEST_COMMAND} --show-only=json-v1 WORKING_DIRECTORY ${BUILD}
                OUTPUT_VARIABLE listing RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "ctest could not list the tests")
endif()
string(JSON count LENGTH "${listing}" tests)
if(count LESS 2)
  message(FATAL_ERROR "only ${count} tests listed")
endif()
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
  string(JSON name GET "${listing}" tests ${i} name)
  string(JSON launcher GET "${listing}" tests ${i} command 0)
  if(NOT launcher STREQUAL OWNHOME)
    message(FATAL_ERROR "test ${name} does not start through ${OWNHOME}: ${launcher}")
  endif()
endforeach()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/caller-home ${WORK}/tmp)
set(ENV{HOME} ${WORK}/caller-home)
set(ENV{TMPDIR} ${WORK}/tmp)
unset(ENV{XDG_CONFIG_HOME})
execute_process(
  COMMAND ${OWNHOME} sh -c "mkdir \"$HOME/Documents\" && touch \"$XDG_CONFIG_HOME\" \
\"$XDG_RUNTIME_DIR/socket\" \"$XDG_CACHE_HOME\" && test -z \"$(ls -A \"$HOME/Documents\")\""
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the command run in its own home failed (${result})")
endif()
file(GLOB left ${WORK}/caller-home/* ${WORK}/caller-home/.* ${WORK}/tmp/*)
if(left)
  message(FATAL_ERROR "left behind: ${left}")
endif()
file(REMOVE_RECURSE ${WORK})
