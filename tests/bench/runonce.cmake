# bench/run-once on build folders of stand-in programs: each fault fails the run naming the
# program and why, a sound folder passes, and nothing is left in the temporary folder or running,
# also when a program is stopped at the time limit or the run itself is stopped. The folders are
# given relative to the current folder, which is not the repository's.
# Usage: cmake -DRUN_ONCE=<bench/run-once> -DWORK=<folder> -P runonce.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../support/expectrun.cmake)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/tmp ${WORK}/json)
set(ENV{TMPDIR} ${WORK}/tmp)

file(WRITE ${WORK}/json/ran.json [=[{
  "context": {"executable": "stand-in", "host_name": "test"},
  "benchmarks": [
    {"name": "BM_work", "run_name": "BM_work", "iterations": 1, "real_time": 1.5}
  ]
}
]=])
file(WRITE ${WORK}/json/error.json [=[{
  "context": {"executable": "stand-in", "host_name": "test"},
  "benchmarks": [
    {"name": "BM_work", "run_name": "BM_work", "iterations": 0, "real_time": 0,
     "error_occurred": true, "error_message": "a message was shown: Errore"}
  ]
}
]=])
file(WRITE ${WORK}/json/none.json [=[{
  "context": {"executable": "stand-in", "host_name": "test"},
  "benchmarks": [
  ]
}
]=])

# What each stand-in does once it has found where its results go ($out).
set(body_ran "cp '${WORK}/json/ran.json' \"$out\"; echo \"$HOME $TMPDIR\" >>'${WORK}/seen'")
set(body_error "cp '${WORK}/json/error.json' \"$out\"")
set(body_noresults "exit 0")
set(body_empty "cp '${WORK}/json/none.json' \"$out\"")
set(body_crash "ulimit -c 0; kill -SEGV $$")
set(body_fails "cp '${WORK}/json/ran.json' \"$out\"; exit 3")
set(body_hang "sleep 600 & echo $! >'${WORK}/hang.pid'; wait")

# A build folder named `folder` whose bench/programs.txt lists bench_<kind> for each kind given;
# only kinds with a body are built.
function(build_folder folder)
  file(MAKE_DIRECTORY ${WORK}/${folder}/bench)
  set(list "")
  foreach(kind ${ARGN})
    string(APPEND list "bench_${kind}\n")
    if(DEFINED body_${kind})
      file(WRITE ${WORK}/${folder}/bench/bench_${kind} "#!/bin/sh
for argument; do
  case $argument in --benchmark_out=*) out=\${argument#--benchmark_out=} ;; esac
done
${body_${kind}}
")
      file(CHMOD ${WORK}/${folder}/bench/bench_${kind} PERMISSIONS OWNER_READ OWNER_WRITE
           OWNER_EXECUTE)
    endif()
  endforeach()
  file(WRITE ${WORK}/${folder}/bench/programs.txt "${list}")
endfunction()

function(expect_nothing_left what)
  file(GLOB left ${WORK}/tmp/*)
  if(left)
    message(FATAL_ERROR "${what}: left behind: ${left}")
  endif()
  if(EXISTS ${WORK}/hang.pid)
    file(READ ${WORK}/hang.pid pid)
    string(STRIP "${pid}" pid)
    # Gone, or dead and waiting to be reaped by a system that is slow to do so.
    foreach(try RANGE 50)
      execute_process(COMMAND ps -o stat= -p ${pid} OUTPUT_VARIABLE state)
      if(NOT state MATCHES "^ *[^Z ]")
        break()
      endif()
      execute_process(COMMAND sleep 0.1)
    endforeach()
    if(state MATCHES "^ *[^Z ]")
      execute_process(COMMAND kill -KILL ${pid})
      message(FATAL_ERROR "${what}: the hanging stand-in's process ${pid} still runs")
    endif()
    file(REMOVE ${WORK}/hang.pid)
  endif()
endfunction()

# case name; the run's options and folder; the exit expected; texts its messages must hold.
function(expect case arguments exit)
  expect_run(NAME ${case} EXIT ${exit} WORKING_DIRECTORY ${WORK} COMMAND ${RUN_ONCE} ${arguments}
             TEXTS ${ARGN})
  expect_nothing_left(${case})
endfunction()

build_folder(sound ran ran2)
file(COPY_FILE ${WORK}/sound/bench/bench_ran ${WORK}/sound/bench/bench_ran2)
expect("sound" "sound" 0 "all 2 benchmark programs ran every benchmark\n")
# Each program's home and temporary files are inside the run's own folder, which the run
# removes even when a program was killed and could not remove its home itself.
file(STRINGS ${WORK}/seen seen)
list(LENGTH seen count)
foreach(line ${seen})
  set(inside "${WORK}/tmp/vemiro-run-once[^/ ]*/tmp")
  if(NOT line MATCHES "^${inside}/[^ ]+ ${inside}(/[^ ]+)?$")
    message(FATAL_ERROR "a program ran with its home and temporary folder at ${line}")
  endif()
endforeach()
if(NOT count EQUAL 2)
  message(FATAL_ERROR "the stand-ins saw ${count} homes")
endif()

foreach(fault
        "error=a benchmark stopped with an error"
        "noresults=wrote no results file"
        "empty=its results hold no benchmark"
        "crash=ended by signal 11"
        "fails=failed with exit status 3"
        "missing=not built, though bench/CMakeLists.txt declares it")
  string(REGEX REPLACE "=.*" "" kind "${fault}")
  string(REGEX REPLACE "^[^=]*=" "" why "${fault}")
  build_folder(${kind} ran ${kind})
  expect(${kind} ${kind} 1 "bench_${kind}: ${why}"
         "benchmark programs that failed: bench_${kind}\n")
endforeach()

build_folder(hang ran hang)
expect("time limit" "--time-limit;2;hang" 1 "bench_hang: did not finish within 2 s"
       "benchmark programs that failed: bench_hang\n")

file(MAKE_DIRECTORY ${WORK}/unlisted/bench)
expect("no list" "unlisted" 1 "no list of benchmark programs in ${WORK}/unlisted/bench")
expect("no folder" "absent" 1 "no build folder absent")

# The run stopped while a program runs: the program's whole group stops with it, promptly.
execute_process(
  COMMAND sh -c "\"$0\" --time-limit 600 hang & run=$!
i=0
while [ ! -s hang.pid ] && [ $i -lt 100 ]; do sleep 0.1; i=$((i + 1)); done
kill -TERM $run
wait $run" ${RUN_ONCE}
  WORKING_DIRECTORY ${WORK} RESULT_VARIABLE result TIMEOUT 30)
if(NOT result EQUAL 143)
  message(FATAL_ERROR "stopped run: expected exit 143, got ${result}")
endif()
expect_nothing_left("stopped run")
file(REMOVE_RECURSE ${WORK})
