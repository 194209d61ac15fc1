# bench/run-once on build folders of stand-in programs: each fault fails the run naming the
# program and why, a sound folder passes, and nothing is left in the temporary folder or running,
# also when a program leaves a child behind, is stopped at the time limit (ignoring the request
# to stop, too) or the run itself is stopped by a signal. The folders, and once the temporary
# folder, are given relative to the current folder, which is not the repository's. The list of
# programs is read line by line, and a name that is not a file name of the build's bench/ never
# runs anything.
# Usage: cmake -DRUN_ONCE=<bench/run-once> -DWORK=<folder> -P runonce.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../support/expectrun.cmake)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/tmp ${WORK}/json)
set(ENV{TMPDIR} ${WORK}/tmp)
# WORK as the file system resolves it. It may be reached through a symbolic link (a checkout
# opened by a link's path), while the shell names the folder it starts in by its real path: what
# the run takes from there (a relative folder, a relative TMPDIR) is named so.
file(REAL_PATH ${WORK} real_work)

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

# What each stand-in does once it has found where its results go ($out). The sound one writes
# its home and temporary folder as the file system resolves them, to be compared with real_work.
set(body_ran "cp '${WORK}/json/ran.json' \"$out\"
echo \"$(cd \"$HOME\" && pwd -P) $(cd \"$TMPDIR\" && pwd -P)\" >>'${WORK}/seen'")
set(body_error "cp '${WORK}/json/error.json' \"$out\"")
set(body_noresults "exit 0")
set(body_emptyfile ": >\"$out\"")
set(body_empty "cp '${WORK}/json/none.json' \"$out\"")
set(body_crash "ulimit -c 0; kill -SEGV $$")
set(body_fails "cp '${WORK}/json/ran.json' \"$out\"; exit 3")
set(body_hang "sleep 600 & echo $! >'${WORK}/hang.pid'; wait")
# Asked to stop (TERM), it and its child go on: only a kill ends them. It writes its child's number
# once it ignores the request.
set(body_ignoreterm "trap '' TERM; sleep 600 & echo $! >'${WORK}/hang.pid'; wait")
# Its results are sound, but a child it started goes on after it, holding the run's output and
# ignoring the request to stop.
set(body_background "trap '' TERM; sleep 600 & echo $! >'${WORK}/hang.pid'
cp '${WORK}/json/ran.json' \"$out\"")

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

# Nothing in the temporary folder, and the process whose number the hanging stand-ins wrote is
# not running: gone, or ended and waiting to be reaped (not every system's first process reaps
# orphans). Read from /proc, which every Linux system has (ps may be missing). AT_ONCE: it must
# have ended when the run returned; else it is given a few seconds.
function(expect_nothing_left what)
  cmake_parse_arguments(PARSE_ARGV 1 check "AT_ONCE" "" "")
  file(GLOB left ${WORK}/tmp/*)
  if(left)
    message(FATAL_ERROR "${what}: left behind: ${left}")
  endif()
  if(NOT EXISTS ${WORK}/hang.pid)
    return()
  endif()
  file(READ ${WORK}/hang.pid pid)
  string(STRIP "${pid}" pid)
  file(REMOVE ${WORK}/hang.pid)
  set(tries 50)
  if(check_AT_ONCE)
    set(tries 0)
  endif()
  foreach(try RANGE ${tries})
    set(state "")
    if(EXISTS /proc/${pid}/stat)
      file(READ /proc/${pid}/stat stat)
      string(REGEX REPLACE ".*\\) ([A-Za-z]).*" "\\1" state "${stat}")
    endif()
    if(state STREQUAL "" OR state MATCHES "^[ZX]$")
      return()
    endif()
    execute_process(COMMAND sleep 0.1)
  endforeach()
  execute_process(COMMAND kill -KILL ${pid})
  message(FATAL_ERROR "${what}: the stand-in's child ${pid} still runs (state ${state})")
endfunction()

# case name; the run's options and folder; the exit expected; texts its messages must hold.
function(expect case arguments exit)
  expect_run(NAME ${case} EXIT ${exit} WORKING_DIRECTORY ${WORK} COMMAND ${RUN_ONCE} ${arguments}
             TEXTS ${ARGN})
  expect_nothing_left(${case})
endfunction()

build_folder(sound ran ran2)
file(COPY_FILE ${WORK}/sound/bench/bench_ran ${WORK}/sound/bench/bench_ran2)
# An empty line is skipped; the last line may lack its line end.
file(WRITE ${WORK}/sound/bench/programs.txt "bench_ran\n\nbench_ran2")
# Each program's home and temporary files are inside the run's own folder in the temporary
# folder, which the run removes even when a program was killed and could not remove its home
# itself.
# The work folder as a pattern matching itself only: a path may hold '+', '(' or '.'.
string(REGEX REPLACE "([][+.*?()^$|{}\\])" "\\\\\\1" real_work_pattern "${real_work}")
function(expect_sound case)
  file(REMOVE ${WORK}/seen)
  expect(${case} "sound" 0 "all 2 benchmark programs ran every benchmark\n")
  file(STRINGS ${WORK}/seen seen)
  list(LENGTH seen count)
  foreach(line ${seen})
    set(inside "${real_work_pattern}/tmp/vemiro-run-once[^/ ]*/tmp")
    if(NOT line MATCHES "^${inside}/[^ ]+ ${inside}(/[^ ]+)?$")
      message(FATAL_ERROR "${case}: a program ran with its home and temporary folder at ${line}")
    endif()
  endforeach()
  if(NOT count EQUAL 2)
    message(FATAL_ERROR "${case}: the stand-ins saw ${count} homes")
  endif()
endfunction()
expect_sound("sound")
# A relative temporary folder is the one in the folder the run was started in.
set(ENV{TMPDIR} tmp)
expect_sound("sound, relative TMPDIR")
set(ENV{TMPDIR} ${WORK}/tmp)

# A child left running is stopped with the program's whole process group; the run's output,
# which the child holds, then ends too, so the run returns.
foreach(fault
        "error=a benchmark stopped with an error"
        "noresults=wrote no results file"
        "emptyfile=wrote an empty results file"
        "empty=its results hold no benchmark"
        "crash=ended by signal 11"
        "fails=failed with exit status 3"
        "background=left processes running when it ended"
        "missing=not built, though bench/CMakeLists.txt declares it")
  string(REGEX REPLACE "=.*" "" kind "${fault}")
  string(REGEX REPLACE "^[^=]*=" "" why "${fault}")
  build_folder(${kind} ran ${kind})
  expect(${kind} ${kind} 1 "bench_${kind}: ${why}"
         "benchmark programs that failed: bench_${kind}\n")
endforeach()

# The whole process group is stopped at the limit; what ignores the request is killed a moment
# later (without that, the run would wait for the program however long it takes), and only the
# program stopped is named. A run counts only when the stand-in wrote its child's number before
# the limit, which it does only once it runs as it stands for (ignoring the request to stop, for
# ignoreterm), and the sound program before it finished within the limit: on a busy machine
# either may take longer, the stand-in then ends as any program would, and the run proves
# nothing. It is then run again with a limit twice as long.
function(expect_time_limit kind limit)
  foreach(try RANGE 4)
    if(try GREATER 0)
      math(EXPR limit "${limit} * 2")
    endif()
    set(case "time limit ${limit} s (${kind})")
    file(REMOVE ${WORK}/hang.pid)
    expect_run(NAME ${case} EXIT 1 WORKING_DIRECTORY ${WORK} OUTPUT output
               COMMAND ${RUN_ONCE} --time-limit ${limit} ${kind}
               TEXTS "bench_${kind}: did not finish within ${limit} s")
    set(started FALSE)
    if(EXISTS ${WORK}/hang.pid)
      set(started TRUE)
    endif()
    expect_nothing_left(${case})
    string(FIND "${output}" "bench_ran: did not finish within ${limit} s" slow)
    if(started AND slow EQUAL -1)
      string(FIND "${output}" "benchmark programs that failed: bench_${kind}\n" named)
      if(named EQUAL -1)
        message(FATAL_ERROR "${case}: expected only bench_${kind} named as failed")
      endif()
      return()
    endif()
  endforeach()
  message(FATAL_ERROR "${kind}: the stand-in did not start its child, or the sound program did"
                      " not finish, within ${limit} s")
endfunction()
build_folder(hang ran hang)
expect_time_limit(hang 2)
build_folder(ignoreterm ran ignoreterm)
expect_time_limit(ignoreterm 1)

# A time limit that is not a whole number of seconds from 1 is refused before anything runs (0
# would tell timeout to set none).
foreach(limit "0" "abc" "1.5" "-1" "05")
  expect("time limit '${limit}'" "--time-limit;${limit};sound" 2
         "--time-limit takes a whole number of seconds, not '${limit}'" "!all 2")
endforeach()
expect("time limit without a value" "sound;--time-limit" 2
       "usage: bench/run-once [--time-limit SECONDS] [BUILD_FOLDER]")

# A name in the list is a plain file name of the build's bench/: one that reaches elsewhere
# refuses the list before any program runs; a pattern stands for itself, never for the files it
# would match.
file(MAKE_DIRECTORY ${WORK}/outside)
file(WRITE ${WORK}/outside/prog "#!/bin/sh\ntouch '${WORK}/outside/ran'\n")
file(CHMOD ${WORK}/outside/prog PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
file(REMOVE ${WORK}/seen)
foreach(name "../../outside/prog" "${WORK}/outside/prog" "sub/bench_ran" "." "..")
  build_folder(badname ran)
  file(WRITE ${WORK}/badname/bench/programs.txt "bench_ran\n${name}\n")
  expect("listed '${name}'" "badname" 1
         "badname/bench/programs.txt: '${name}' is not the file name of a program in ")
  if(EXISTS ${WORK}/outside/ran OR EXISTS ${WORK}/seen)
    message(FATAL_ERROR "listed '${name}': a program ran")
  endif()
  file(REMOVE_RECURSE ${WORK}/badname)
endforeach()
build_folder(pattern ran)
file(WRITE ${WORK}/pattern/bench/programs.txt "bench_ran\n*\nbench_r?n [a]\n")
expect("listed patterns" "pattern" 1 "*: not built, though"
       "bench_r?n [a]: not built, though" "benchmark programs that failed: * bench_r?n [a]\n")

foreach(list "" "\n\n")
  build_folder(nothing)
  file(WRITE ${WORK}/nothing/bench/programs.txt "${list}")
  expect("empty list" "nothing" 1 "nothing/bench/programs.txt names no benchmark program")
endforeach()
file(MAKE_DIRECTORY ${WORK}/unlisted/bench)
expect("no list" "unlisted" 1 "no list of benchmark programs in ${real_work}/unlisted/bench")
expect("no folder" "absent" 1 "no build folder absent")

# The run stopped by a signal while a program runs: it ends with the signal's status, and the
# program's whole group has ended by the time it returns, also one that ignores the request to
# stop. The run's output goes to a file, which a process left running would not hold open as it
# would a pipe. INT is restored for the run: a shell starts its background commands with it
# ignored.
foreach(case "TERM;hang;143" "INT;hang;130" "HUP;hang;129" "TERM;ignoreterm;143")
  list(GET case 0 signal)
  list(GET case 1 folder)
  list(GET case 2 status)
  execute_process(
    COMMAND sh -c "env --default-signal=INT \"$0\" --time-limit 600 \"$1\" >stopped.log 2>&1 &
run=$!
i=0
while [ ! -s hang.pid ] && [ $i -lt 100 ]; do sleep 0.1; i=$((i + 1)); done
kill -$2 $run
wait $run" ${RUN_ONCE} ${folder} ${signal}
    WORKING_DIRECTORY ${WORK} RESULT_VARIABLE result TIMEOUT 30)
  file(READ ${WORK}/stopped.log out)
  message(STATUS "run stopped by ${signal} (${folder}): exit ${result}\n${out}")
  if(NOT result EQUAL status)
    message(FATAL_ERROR "run stopped by ${signal}: expected exit ${status}, got ${result}")
  endif()
  expect_nothing_left("run stopped by ${signal} (${folder})" AT_ONCE)
endforeach()
file(REMOVE_RECURSE ${WORK})
