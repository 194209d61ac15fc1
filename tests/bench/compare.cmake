# bench/compare decides whether it can compare with a base by compiling the benchmarks against
# the base's sources before the long build: a base they do not compile against is refused, naming
# the compiler's first errors, with nothing built; a base that lacks only commits that do not
# matter to them (a comment in bench/, other files) is accepted, compared, and reported. Tried on
# a stand-in repository: a project shaped like this one (a library in src/, the two compared
# programs built from bench/) but small enough to configure and build in seconds, holding a copy
# of the script. Then on the source tree's own history when it has one: the state before the
# latest round of changes is accepted, the first commit (no register benchmarks) refused.
# Usage: cmake -DCOMPARE=<bench/compare> -DSOURCE=<source folder> -DWORK=<folder> -P compare.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../support/expectrun.cmake)
find_program(git_program git)
if(NOT git_program)
  message("SKIPPED: no git program")
  return()
endif()
file(REMOVE_RECURSE ${WORK})
set(repo ${WORK}/repo)
set(out ${repo}/build-compare)
file(MAKE_DIRECTORY ${repo}/bench ${repo}/src)
set(ENV{GIT_CONFIG_NOSYSTEM} 1)
# The compiler's messages as the texts below expect them.
set(ENV{LC_ALL} C)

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

# Whether the long build was made: any object, library or program of the base or this checkout.
function(expect_nothing_built what)
  file(GLOB_RECURSE built ${out}/base/src/*.o ${out}/base/src/*.a ${out}/base/bench/*.o)
  if(built OR EXISTS ${out}/base/bench/bench_dati OR EXISTS ${out}/base/bench/bench_register
     OR EXISTS ${out}/head)
    message(FATAL_ERROR "${what}: the long build was made: ${built}")
  endif()
endfunction()

# The arguments, the exit expected, then texts the output must hold (starting with "!": must not).
function(compare arguments exit)
  expect_run(NAME "compare ${arguments}" EXIT ${exit} WORKING_DIRECTORY ${WORK} TIMEOUT 300
             COMMAND ${repo}/bench/compare ${arguments} TEXTS ${ARGN})
endfunction()

# The stand-in project. Each benchmark program prints Google Benchmark's JSON for the benchmark
# asked, its time the library's speed() (faster() for the register), so each build reports its
# own, times 1, 1.1 or 1.2 in turn from one call of the benchmark to the next, so the rounds
# differ. Where the turn starts depends on the time, so the two builds' rounds go in different
# orders and each round's ratio differs from the ratio of the medians.
file(WRITE ${repo}/CMakeLists.txt "cmake_minimum_required(VERSION 3.25)
project(Standin LANGUAGES CXX)
add_subdirectory(src)
")
file(WRITE ${repo}/src/CMakeLists.txt "add_library(dati STATIC dati.cpp)
target_include_directories(dati PUBLIC \${CMAKE_CURRENT_SOURCE_DIR})
")
file(WRITE ${repo}/src/dati.h "double speed();\n")
file(WRITE ${repo}/.gitignore "/build-compare/\n")
file(WRITE ${repo}/src/dati.cpp "#include \"dati.h\"\ndouble speed() { return 4; }\n")
run_git(init -q -b main)
commit(skeleton)

file(APPEND ${repo}/CMakeLists.txt "add_subdirectory(bench)\n")
file(WRITE ${repo}/bench/CMakeLists.txt "foreach(name bench_dati bench_register)
  add_executable(\${name} \${name}.cpp)
  target_link_libraries(\${name} PRIVATE dati)
endforeach()
")
file(WRITE ${repo}/bench/report.h [=[#include <cstdio>
#include <cstring>
#include <string>

inline int report(int argc, char** argv, double ms)
{
    std::string name;
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--benchmark_filter=^", 20) == 0)
            name.assign(argv[i] + 20, std::strlen(argv[i] + 20) - 1);
    const std::string counter = std::string(argv[0]) + "." + name + ".calls";
    int calls = 0;
    if (std::FILE* file = std::fopen(counter.c_str(), "r")) {
        if (std::fscanf(file, "%d", &calls) != 1)
            calls = 0;
        std::fclose(file);
    }
    if (std::FILE* file = std::fopen(counter.c_str(), "w")) {
        std::fprintf(file, "%d", calls + 1);
        std::fclose(file);
    }
    ms *= 1 + (calls + static_cast<int>(ms)) % 3 / 10.0;
    std::printf("{\"benchmarks\": [{\"name\": \"%s\", \"real_time\": %g}]}\n", name.c_str(), ms);
    return 0;
}
]=])
foreach(program bench_dati bench_register)
  file(WRITE ${repo}/bench/${program}.cpp "#include \"dati.h\"\n#include \"report.h\"
int main(int argc, char** argv) { return report(argc, argv, speed()); }\n")
endforeach()
file(COPY ${COMPARE} DESTINATION ${repo}/bench)
commit(first)

# The register benchmark comes to use faster(), declared in one commit and defined in the next.
file(APPEND ${repo}/src/dati.h "double faster();\n")
commit(declares_faster)
file(APPEND ${repo}/src/dati.cpp "double faster() { return speed() / 2; }\n")
file(WRITE ${repo}/bench/bench_register.cpp "#include \"dati.h\"\n#include \"report.h\"
int main(int argc, char** argv) { return report(argc, argv, faster()); }\n")
commit(uses_faster)
file(APPEND ${repo}/bench/bench_dati.cpp "// What a keystroke in the register costs.\n")
commit(comment)
file(WRITE ${repo}/src/dati.cpp "#include \"dati.h\"\ndouble speed() { return 2; }
double faster() { return speed() / 2; }\n")
commit(faster)
file(WRITE ${repo}/bench/bench_spese.cpp "unrelated\n")
file(APPEND ${repo}/bench/compare "\n")
commit(other_files)

# Refused, naming the compiler's error, before anything is built; with or without --check-only.
set(refused "bench/compare cannot compare with")
foreach(arguments "--check-only;${first}" "${first}")
  compare("${arguments}" 1 "${refused} ${first} (${first}, 2026-01-01, first):\n"
          "bench/bench_register.cpp does not compile against it; its first errors:\n"
          "  bench/bench_register.cpp:3:" ": error: 'faster' was not declared in this scope\n"
          "  (all of them in build-compare/check-bench_register.log)"
          "!bench/bench_dati.cpp does not")
  expect_nothing_built("${arguments}")
endforeach()
# A base without the benchmarks at all.
compare("--check-only;${skeleton}" 1 "${refused} ${skeleton} ("
        "its build makes no program bench_dati from bench/bench_dati.cpp"
        "its build makes no program bench_register from bench/bench_register.cpp")
expect_nothing_built("${skeleton}")

# A base that lacks only a comment in bench/, or other files, or nothing, is accepted.
foreach(base ${uses_faster} ${faster} ${other_files} main)
  compare("--check-only;${base}" 0 "bench/compare can compare with ${base} ("
          "): the benchmarks compile against it\n")
  expect_nothing_built("--check-only ${base}")
endforeach()

# Compared: both built, the rounds run, each benchmark reported with the two median times, their
# ratio, and the range of each over the rounds (base 4.4, 4.8, 4.0 against 2.4, 2.0, 2.2 for the
# data window's), in columns as wide as the longest name needs.
find_program(python_program python3)
if(python_program)
  string(CONCAT dati "base    4.400 ms   (4.000-4.800)   this    2.200 ms   (2.000-2.400)"
         "   ratio  0.50 (0.42-0.55)\n")
  string(CONCAT register "base    2.200 ms   (2.000-2.400)   this    1.100 ms   (1.000-1.200)"
         "   ratio  0.50 (0.45-0.60)\n")
  compare("--rounds;3;${uses_faster}" 0
          "\ntimes in ms, the median of 3 rounds (fastest-slowest); ratio this/base of the"
          "\nBM_keystrokeInRoomCell               ${dati}"
          "\nBM_keystrokeInRoomCellHeatingChosen  ${dati}"
          "\nBM_calcolamillesimi                  ${register}")
else()
  message(STATUS "no python3: the comparison itself was not run")
endif()

# What compiles but does not link is found by the long build, which names the base.
file(REMOVE_RECURSE ${out}/head)
compare("${declares_faster}" 1 "undefined reference to `faster()'"
        "${refused} ${declares_faster} (${declares_faster}, 2026-01-01, declares_faster): the"
        " benchmarks did not build against it (the errors above)")
if(EXISTS ${out}/head)
  message(FATAL_ERROR "this checkout was built although the base did not build")
endif()

# A base whose build does not configure with the benchmarks' folder.
run_git(checkout -q -b broken ${first})
file(APPEND ${repo}/CMakeLists.txt "add_subdirectory(missing)\n")
commit(broken)
run_git(checkout -q main)
compare("--check-only;${broken}" 1
        "${refused} ${broken} (${broken}, 2026-01-01, broken):\nits build does not configure"
        " with this checkout's bench/; CMake's first errors:\n  CMake Error at CMakeLists.txt:"
        "add_subdirectory given source \"missing\" which is not an existing"
        "  (all of its output in build-compare/base-configure.log)")
expect_nothing_built("${broken}")

compare("--check-only;nothing" 1 "bench/compare: no commit nothing")
foreach(rounds 0 x 07)
  compare("--rounds;${rounds};main" 2
          "--rounds takes a whole number of rounds, at least 1, not '${rounds}'")
endforeach()

# The source tree's own history, when it has one: the state before the latest round of changes
# is accepted, the first commit refused. Tried in a clone sharing its history, with the source
# tree's bench/ as it stands, so nothing is written into the source tree.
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
set(repo ${WORK}/history)
execute_process(COMMAND ${git_program} clone -q --shared --no-checkout ${SOURCE} ${repo}
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the source tree's history could not be cloned")
endif()
file(COPY ${SOURCE}/bench DESTINATION ${repo})
set(out ${repo}/build-compare)
set(before_last_round 9a80a41)
execute_process(COMMAND ${git_program} rev-parse -q --verify ${before_last_round}^{commit}
                WORKING_DIRECTORY ${repo} RESULT_VARIABLE result OUTPUT_QUIET)
if(result EQUAL 0)
  compare("--check-only;${before_last_round}" 0
          "bench/compare can compare with ${before_last_round} (")
else()
  message(STATUS "no commit ${before_last_round} in this history: only its first was tried")
endif()
string(SUBSTRING ${root} 0 7 root)
compare("--check-only;${root}" 1 "${refused} ${root} ("
        "bench/bench_dati.cpp does not compile against it; its first errors:"
        "bench/bench_register.cpp does not compile against it; its first errors:")
expect_nothing_built("the first commit")
file(REMOVE_RECURSE ${WORK})
