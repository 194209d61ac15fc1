# scripts/check-printout-pdf --self-check passes and leaves the home of whoever runs it as it was
# (the word processor writes its settings and caches into a home of its own), and nothing in the
# temporary folder. Skipped where the word processor or the PDF tools are not installed.
# Usage: cmake -DSOURCE=<source folder> -DWORK=<folder> -P printoutpdfcheck.cmake
foreach(tool soffice pdftoppm python3)
  find_program(found ${tool} NO_CACHE)
  if(NOT found)
    message(STATUS "skipped: ${tool} is not installed (scripts/check-printout-pdf installs it)")
    return()
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/home ${WORK}/tmp)
execute_process(COMMAND env -u XDG_CONFIG_HOME -u XDG_DATA_HOME -u XDG_STATE_HOME
                -u XDG_CACHE_HOME -u XDG_RUNTIME_DIR HOME=${WORK}/home TMPDIR=${WORK}/tmp
                ${SOURCE}/scripts/check-printout-pdf --self-check
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
message(STATUS "exit ${result}\n${out}${err}")
if(NOT result EQUAL 0 OR NOT out MATCHES "self-check passed")
  message(FATAL_ERROR "the self-check did not pass")
endif()
file(GLOB_RECURSE left LIST_DIRECTORIES true ${WORK}/home/* ${WORK}/home/.* ${WORK}/tmp/*)
if(left)
  message(FATAL_ERROR "left behind: ${left}")
endif()
file(REMOVE_RECURSE ${WORK})
