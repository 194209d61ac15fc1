# bench/compare refuses at once, before building anything, a base that lacks a commit that changed
# what the compared programs are built from, naming those commits and the oldest commit it can
# compare with; it accepts that commit and any that contains it. Tried on a stand-in repository
# holding a copy of the script, so no git history of the source tree is needed; on the source
# tree's own history too when it has one.
# Usage: cmake -DCOMPARE=<bench/compare> -DSOURCE=<source folder> -DWORK=<folder> -P compare.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../support/expectrun.cmake)
find_program(git_program git)
if(NOT git_program)
  message("SKIPPED: no git program")
  return()
endif()
file(REMOVE_RECURSE ${WORK})
set(repo ${WORK}/repo)
file(MAKE_DIRECTORY ${repo}/bench ${repo}/src)
set(ENV{GIT_CONFIG_NOSYSTEM} 1)

function(run_git)
  execute_process(COMMAND ${git_program} -c user.name=Test -c user.email=test@example.org ${ARGN}
                  WORKING_DIRECTORY ${repo} RESULT_VARIABLE result OUTPUT_VARIABLE out
                  ERROR_VARIABLE err)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "git ${ARGN}: ${err}")
  endif()
  string(STRIP "${out}" out)
  set(git_out "${out}" PARENT_SCOPE)
endfunction()

# Commits everything as `name`, one minute after the last commit, and sets `name` to its hash.
set(minute 0)
function(commit name)
  math(EXPR minute "${minute} + 1")
  set(minute ${minute} PARENT_SCOPE)
  set(ENV{GIT_AUTHOR_DATE} "2026-01-01T10:${minute}:00Z")
  set(ENV{GIT_COMMITTER_DATE} "2026-01-01T10:${minute}:00Z")
  run_git(add -A)
  run_git(commit -q -m ${name})
  run_git(rev-parse --short HEAD)
  set(${name} ${git_out} PARENT_SCOPE)
endfunction()

function(change file)
  file(APPEND ${repo}/${file} "change\n")
endfunction()

# The arguments, the exit expected, then texts the output must hold (starting with "!": must not).
function(compare arguments exit)
  expect_run(NAME "compare ${arguments}" EXIT ${exit} WORKING_DIRECTORY ${WORK} TIMEOUT 30
             COMMAND ${repo}/bench/compare ${arguments} TEXTS ${ARGN})
  if(EXISTS ${repo}/build-compare)
    message(FATAL_ERROR "compare ${arguments}: build-compare was made")
  endif()
endfunction()

run_git(init -q -b main)
file(COPY ${COMPARE} DESTINATION ${repo}/bench)
foreach(file bench/CMakeLists.txt bench/bench_dati.cpp bench/bench_register.cpp
             bench/bench_spese.cpp bench/workcheck.h bench/run-once src/dati.h src/dati.cpp)
  file(WRITE ${repo}/${file} "first\n")
endforeach()
commit(first)
change(src/dati.h)
change(bench/bench_dati.cpp)
commit(uses_what_it_adds)
file(WRITE ${repo}/bench/fullregister.h "new\n")
change(bench/workcheck.h)
commit(new_header)
change(src/dati.cpp)
commit(faster)
# Neither is what the compared programs are built from.
change(bench/bench_spese.cpp)
change(bench/run-once)
commit(other_benchmark)

set(refused "bench/compare cannot compare with")
set(oldest "The oldest commit it can compare with is")
compare("--check-only;${first}" 1 "${refused} ${first}" "lacks 2 commit(s)"
        "  ${uses_what_it_adds} (2026-01-01, uses_what_it_adds)\n"
        "  ${new_header} (2026-01-01, new_header)\n" "${oldest} ${new_header} (")
compare("--check-only;${uses_what_it_adds}" 1 "lacks 1 commit(s)" "${oldest} ${new_header} ("
        "!  ${uses_what_it_adds} (")
foreach(base ${new_header} ${faster} ${other_benchmark} main)
  compare("--check-only;${base}" 0 "bench/compare can compare with ${base}")
endforeach()
# Without --check-only the refusal comes as quickly, before anything is made.
compare("${first}" 1 "${refused} ${first}" "${oldest} ${new_header} (")
compare("--check-only;nothing" 1 "bench/compare: no commit nothing")

# A benchmark changed on a branch: main lacks it until merged.
run_git(checkout -q -b side ${faster})
change(bench/bench_register.cpp)
commit(side_benchmark)
compare("--check-only;main" 1 "${refused} main" "${oldest} ${side_benchmark} (")
run_git(checkout -q main)
set(ENV{GIT_COMMITTER_DATE} "2026-01-01T10:30:00Z")
run_git(merge -q --no-ff -m merged side)
compare("--check-only;${other_benchmark}" 1 "${oldest} ${side_benchmark} (")
compare("--check-only;${side_benchmark}" 0)

# Two lines each changed them: the oldest commit that has both changes is their merge.
run_git(checkout -q -b side2 main)
change(bench/workcheck.h)
commit(side2_check)
run_git(checkout -q main)
change(bench/bench_dati.cpp)
commit(main_keystroke)
set(ENV{GIT_COMMITTER_DATE} "2026-01-01T10:40:00Z")
run_git(merge -q --no-ff -m merged2 side2)
run_git(rev-parse --short HEAD)
set(merged2 ${git_out})
compare("--check-only;${main_keystroke}" 1 "${oldest} ${merged2} (")
compare("--check-only;${side2_check}" 1 "${oldest} ${merged2} (")

# The source tree's own history, when it has one: its first commit is refused and the oldest
# commit named is accepted.
execute_process(COMMAND ${git_program} rev-parse --show-toplevel WORKING_DIRECTORY ${SOURCE}
                OUTPUT_VARIABLE top OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
file(REAL_PATH ${SOURCE} source)
execute_process(COMMAND ${git_program} rev-list --max-parents=0 HEAD WORKING_DIRECTORY ${SOURCE}
                RESULT_VARIABLE result OUTPUT_VARIABLE roots ERROR_QUIET)
if(NOT top STREQUAL source OR NOT result EQUAL 0 OR roots STREQUAL "")
  message(STATUS "the source tree has no git history: only the stand-in repository was tried")
  file(REMOVE_RECURSE ${WORK})
  return()
endif()
string(REGEX MATCH "[0-9a-f]+" root "${roots}")
execute_process(COMMAND ${COMPARE} --check-only ${root} RESULT_VARIABLE result
                OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 30)
message(STATUS "source tree, its first commit: exit ${result}\n${out}${err}")
if(NOT result EQUAL 1 OR NOT err MATCHES "${oldest} ([0-9a-f]+) \\(")
  message(FATAL_ERROR "the source tree's first commit was not refused with the oldest named")
endif()
set(named ${CMAKE_MATCH_1})
execute_process(COMMAND ${COMPARE} --check-only ${named} RESULT_VARIABLE result
                OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 30)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the oldest commit named, ${named}, was refused:\n${err}")
endif()
file(REMOVE_RECURSE ${WORK})
