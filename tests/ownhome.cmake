# Checks that every test runs in a home of its own: each registered test starts through
# tests/support/ownhome, and a command run through it that writes into its home (documents,
# settings, runtime files) leaves the caller's home as it was and leaves no home of its own behind,
# even when its launcher is killed outright or it leaves a child running; a relative TMPDIR still
# gives it absolute paths, and the launcher's clearing takes only this user's run folders. Nothing
# is written into the build but WORK: the test list is read by a ctest run in WORK.
# Usage: cmake -DBUILD=<build folder> -DOWNHOME=<tests/support/ownhome> -DWORK=<folder>
#              -P ownhome.cmake

# What is in the build's Testing folder, each file with its time and contents, but for what the
# ctest running this test writes while it runs (its log, a .tmp file renamed at the end, and its
# checkpoint): a ctest started inside the build would write over that log. A folder's own time
# changes with them, so it counts by its name only.
function(testing_record variable)
  file(GLOB_RECURSE files LIST_DIRECTORIES true "${BUILD}/Testing/*")
  list(FILTER files EXCLUDE REGEX "(\\.tmp|/CTestCheckpoint\\.txt)$")
  set(record "")
  foreach(path IN LISTS files)
    if(IS_DIRECTORY "${path}")
      list(APPEND record "${path}/")
    else()
      file(TIMESTAMP "${path}" time "%Y-%m-%dT%H:%M:%S.%f")
      file(SHA256 "${path}" hash)
      list(APPEND record "${path} ${time} ${hash}")
    endif()
  endforeach()
  set(${variable} "${record}" PARENT_SCOPE)
endfunction()
testing_record(testing_before)

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/listing")
file(WRITE "${WORK}/listing/CTestTestfile.cmake" "subdirs([==[${BUILD}]==])\n")
execute_process(COMMAND ${CMAKE_CTEST_COMMAND} --show-only=json-v1
                WORKING_DIRECTORY "${WORK}/listing" OUTPUT_VARIABLE listing
                RESULT_VARIABLE result)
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

file(MAKE_DIRECTORY "${WORK}/caller-home" "${WORK}/tmp")
set(ENV{HOME} "${WORK}/caller-home")
set(ENV{TMPDIR} "${WORK}/tmp")
unset(ENV{XDG_CONFIG_HOME})
execute_process(
  COMMAND "${OWNHOME}" sh -c "mkdir \"$HOME/Documents\" && touch \"$XDG_CONFIG_HOME\" \
\"$XDG_RUNTIME_DIR/socket\" \"$XDG_CACHE_HOME\" && test -z \"$(ls -A \"$HOME/Documents\")\""
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the command run in its own home failed (${result})")
endif()
file(GLOB left "${WORK}/caller-home/*" "${WORK}/caller-home/.*" "${WORK}/tmp/*")
if(left)
  message(FATAL_ERROR "left behind: ${left}")
endif()

# A launcher killed outright (ctest's SIGKILL at a test's timeout) cannot remove its home: the
# next launcher does once the run has ended, and never while a program of the run is still in it,
# even when the program outlived its launcher. Here the program runs through a launcher of its own
# too, as the printout check does, and leaves a temporary file, which goes with the homes.
function(run_sh script)
  execute_process(COMMAND sh -c "${script}" sh ${ARGN} RESULT_VARIABLE result
                  OUTPUT_VARIABLE out OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT result EQUAL 0)
    fail("failed (${result}): ${script}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()
# Waits (at most a minute) until the process has ended: gone or a zombie, its files closed.
function(wait_ended pid)
  run_sh([[i=0; while s=$(cat /proc/$1/stat 2>/dev/null); do
             s=${s##*) }; [ "${s%% *}" != Z ] || break
             i=$((i + 1)); [ $i -lt 600 ] || exit 1; sleep 0.1; done]] ${pid})
endfunction()
function(next_launcher)
  execute_process(COMMAND "${OWNHOME}" true RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    fail("the next launcher failed (${result})")
  endif()
endfunction()
# Nothing started here outlives a failure.
function(fail message)
  execute_process(COMMAND kill -KILL ${launcher} ${child} ERROR_QUIET)
  message(FATAL_ERROR "${message}")
endfunction()
# The one run folder there is, set in `homes`: it must stay through the next launcher's clearing.
function(only_folder_stays expected removed)
  file(GLOB homes "${WORK}/tmp/*")
  list(LENGTH homes count)
  if(NOT count EQUAL 1)
    fail("expected ${expected}, found: ${homes}")
  endif()
  next_launcher()
  if(NOT EXISTS "${homes}")
    fail("${removed}")
  endif()
  set(homes "${homes}" PARENT_SCOPE)
endfunction()
# Once the process, the last of its run, is killed and has ended, and with it the launcher it ran
# through if any (given after the message), the next launcher leaves nothing.
function(cleared_once_ended pid message)
  run_sh("kill -KILL ${pid}")
  foreach(ended ${pid} ${ARGN})
    wait_ended(${ended})
  endforeach()
  next_launcher()
  file(GLOB left "${WORK}/tmp/*")
  if(left)
    message(FATAL_ERROR "${message}: ${left}")
  endif()
endfunction()

set(launcher "")
set(child "")

# A relative TMPDIR is taken from the folder the launcher starts in: the command sees absolute
# paths inside its run's folder, which still hold once it has changed folder. The run's folder is
# compared with WORK as the file system resolves both: WORK may be reached through a symbolic
# link (a checkout opened by a link's path), and the shell names its folder by the real path.
set(ENV{TMPDIR} tmp)
execute_process(
  COMMAND "${OWNHOME}" sh -c [[cd / && test -d "$HOME" && test -d "$TMPDIR" &&
                             test -d "$XDG_RUNTIME_DIR" &&
                             printf '%s\n' "$HOME" "$TMPDIR" "$XDG_RUNTIME_DIR" &&
                             cd "$HOME/.." && pwd -P]]
  WORKING_DIRECTORY "${WORK}" RESULT_VARIABLE result OUTPUT_VARIABLE seen)
set(ENV{TMPDIR} "${WORK}/tmp")
string(REGEX MATCHALL "[^\n]+" seen "${seen}")
list(LENGTH seen count)
if(NOT result EQUAL 0 OR NOT count EQUAL 4)
  fail("with TMPDIR=tmp the command did not find its folders (${result}): ${seen}")
endif()
list(POP_BACK seen real_run)
list(GET seen 0 home)
get_filename_component(run "${home}" DIRECTORY)
file(REAL_PATH "${WORK}/tmp" real_tmp)
string(FIND "${real_run}" "${real_tmp}/vemiro-test." at)
if(NOT at EQUAL 0 OR NOT seen STREQUAL "${run}/home;${run}/tmp;${run}/runtime")
  fail("with TMPDIR=tmp the command's folders are not those of its run in ${WORK}/tmp: ${seen}")
endif()
file(GLOB left "${WORK}/tmp/*")
if(left)
  fail("left behind with TMPDIR=tmp: ${left}")
endif()

# A command that returns while a child it started still runs: the child holds the run's lock, so
# its folder stays, also through the next launcher's clearing, until the child has ended; then the
# next launcher removes it.
run_sh([["$1" sh -c 'sleep 600 </dev/null >/dev/null 2>&1 & echo $!']] "${OWNHOME}")
set(child ${out})
only_folder_stays("the folder of the run whose child still runs"
                  "the folder of a run was removed while a child of its command still ran")
cleared_once_ended(${child} "left behind after the child of its command ended")
set(child "")

# The launcher starts a command that leaves a temporary file and waits.
run_sh([["$1" "$1" sh -c 'touch "$TMPDIR/left" && echo $$ >"$0.tmp" && mv "$0.tmp" "$0" &&
           exec sleep 600' "$2" </dev/null >/dev/null 2>&1 & echo $!]] "${OWNHOME}" "${WORK}/child")
set(launcher ${out})
run_sh([[i=0; until [ -s "$1" ]; do i=$((i + 1)); [ $i -lt 600 ] || exit 1; sleep 0.1; done
         cat "$1"]] "${WORK}/child")
set(child ${out})
# The launcher the program runs through, its parent: it holds the run's lock until it has ended,
# a moment after its program.
run_sh([[s=$(cat "/proc/$1/stat") && s=${s##*) } && set -- $s && echo "$2"]] ${child})
set(inner ${out})
only_folder_stays("the running launcher's folder alone"
                  "the next launcher removed the home of one still running")
run_sh("kill -KILL ${launcher}")
wait_ended(${launcher})
next_launcher()
if(NOT EXISTS "${homes}")
  fail("the next launcher removed a home whose program still runs")
endif()
cleared_once_ended(${child} "left behind by a launcher killed with its program" ${inner})

# A run folder of another user, its lock free, stays with everything in it: a launcher run by root
# would otherwise clear the runs of every user. One of this user's goes. Only root can give a
# folder to another user (here nobody's ID).
set(launcher "")
set(child "")
set(others "${WORK}/tmp/vemiro-test.others")
set(own "${WORK}/tmp/vemiro-test.ownrun")
file(MAKE_DIRECTORY "${own}/home" "${others}/home/Documents")
file(TOUCH "${others}/home/Documents/Prova.docx")
run_sh("id -u")
set(root_runs "${out}")
if(root_runs STREQUAL "0")
  run_sh([[chown -R 65534:65534 "$1"]] "${others}")
else()
  file(REMOVE_RECURSE "${others}")
  message(STATUS "skipped: a run folder of another user, which only root can make")
endif()
next_launcher()
if(root_runs STREQUAL "0" AND NOT EXISTS "${others}/home/Documents/Prova.docx")
  fail("the launcher removed the run folder of another user, or what it held")
endif()
if(EXISTS "${own}")
  fail("the launcher left a run folder of this user whose lock was free")
endif()

file(REMOVE_RECURSE "${WORK}")
testing_record(testing_after)
if(NOT testing_after STREQUAL testing_before)
  list(JOIN testing_before "\n" before)
  list(JOIN testing_after "\n" after)
  message(FATAL_ERROR "the build's Testing folder changed, from:\n${before}\nto:\n${after}")
endif()
