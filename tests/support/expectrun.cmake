# For tests written as CMake scripts: runs a command and checks its exit status and what it
# printed. Each text given must stand in its output (standard output and error together); one
# starting with "!" must not. The output goes to the test's log either way, and to the variable
# named by OUTPUT when one is.
# Usage: expect_run(NAME name EXIT status [WORKING_DIRECTORY dir] [TIMEOUT seconds]
#                   [OUTPUT variable] COMMAND command [argument ...] [TEXTS text ...])
function(expect_run)
  cmake_parse_arguments(PARSE_ARGV 0 run "" "NAME;EXIT;WORKING_DIRECTORY;TIMEOUT;OUTPUT"
                        "COMMAND;TEXTS")
  if(NOT run_TIMEOUT)
    set(run_TIMEOUT 60)
  endif()
  if(NOT run_WORKING_DIRECTORY)
    set(run_WORKING_DIRECTORY .)
  endif()
  execute_process(COMMAND ${run_COMMAND} WORKING_DIRECTORY ${run_WORKING_DIRECTORY}
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err
                  TIMEOUT ${run_TIMEOUT})
  message(STATUS "${run_NAME}: exit ${result}\n${out}${err}")
  if(run_OUTPUT)
    set(${run_OUTPUT} "${out}${err}" PARENT_SCOPE)
  endif()
  if(NOT result STREQUAL run_EXIT)
    message(FATAL_ERROR "${run_NAME}: expected exit ${run_EXIT}, got ${result}")
  endif()
  foreach(text IN LISTS run_TEXTS)
    set(absent FALSE)
    if(text MATCHES "^!")
      set(absent TRUE)
      string(SUBSTRING "${text}" 1 -1 text)
    endif()
    string(FIND "${out}${err}" "${text}" at)
    if(absent AND NOT at EQUAL -1)
      message(FATAL_ERROR "${run_NAME}: did not expect \"${text}\"")
    elseif(NOT absent AND at EQUAL -1)
      message(FATAL_ERROR "${run_NAME}: expected \"${text}\"")
    endif()
  endforeach()
endfunction()
