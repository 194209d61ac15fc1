# The stand-in benchmarks of workcheck_standins.cpp: each message or dialog shown, and work not
# done, stops its benchmark with an error naming it; work done reports a figure.
# Usage: cmake -DSTANDINS=<workcheck_standins> -P workcheck.cmake
execute_process(COMMAND ${STANDINS} --benchmark_min_time=0 --benchmark_format=json
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the stand-ins ended with ${result}:\n${err}")
endif()
set(expected
    "BM_messageShown=a message was shown: Il file non esiste"
    "BM_openDialogShown=a file dialog was shown: open \"Apri il file\""
    "BM_saveDialogInSetUp=a file dialog was shown: save \"Salva con nome\""
    "BM_colourDialogShown=a colour dialog was shown: \"Colore dello sfondo\""
    "BM_workNotDone=the work left no result"
    "BM_workDone=")
string(JSON count LENGTH "${out}" benchmarks)
foreach(case ${expected})
  string(REGEX REPLACE "=.*" "" name "${case}")
  string(REGEX REPLACE "^[^=]*=" "" message "${case}")
  set(found "")
  math(EXPR last "${count} - 1")
  foreach(i RANGE ${last})
    string(JSON run_name GET "${out}" benchmarks ${i} name)
    if(run_name STREQUAL name)
      set(found ${i})
    endif()
  endforeach()
  if(found STREQUAL "")
    message(FATAL_ERROR "${name} did not run:\n${out}")
  endif()
  string(JSON error ERROR_VARIABLE none GET "${out}" benchmarks ${found} error_message)
  if(none)
    set(error "")
  endif()
  if(NOT error STREQUAL message)
    message(FATAL_ERROR "${name}: expected the error \"${message}\", got \"${error}\"")
  endif()
endforeach()
