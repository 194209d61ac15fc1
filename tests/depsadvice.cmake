# scripts/deps run by a user who cannot install: with no sudo, with a sudo that refuses this user,
# or with one that lets the user in for other commands but not apt-get, it names the missing
# packages, the command to install them as root and the script to run again as the user started
# it, and installs nothing; a sudo that lets the user run apt-get installs them, with
# DEBIAN_FRONTEND=noninteractive reaching apt-get through sudo's reset of the environment where
# its rules let the user run env (as "ALL" does), and without it where they let the user run
# apt-get only; root installs them without sudo. A sudo that lets the user run apt-get but did
# not get the password (no terminal to ask for it on, a password mistyped, not typed in time or
# not given) is named as the cause, with no advice to install as root. The system's commands are
# stood in for by small scripts; the user's language is Italian, in which sudo's messages are
# translated.
# Usage: cmake -DSOURCE=<source folder> -DWORK=<folder> -P depsadvice.cmake
include(${CMAKE_CURRENT_LIST_DIR}/support/expectrun.cmake)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/bin)
function(stand_in name body)
  file(WRITE ${WORK}/bin/${name} "#!/bin/sh\n${body}\n")
  file(CHMOD ${WORK}/bin/${name} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
endfunction()
stand_in(id "echo 1000")
# Only libzip-dev is missing of the build's packages, and the printout check's own.
stand_in(dpkg-query "case \"$*\" in
  *libzip-dev* | *libreoffice-writer-nogui* | *poppler-utils* | *python3*) exit 1 ;;
  *) echo 'install ok installed' ;;
esac")
# Records what it was asked, whether through sudo (which sets SUDO_USER), and DEBIAN_FRONTEND,
# beside its folder.
stand_in(apt-get [[echo "${SUDO_USER:-without sudo}, DEBIAN_FRONTEND=${DEBIAN_FRONTEND-}: $*" \
  >>"${0%/*}/../apt-get.log"]])
# Nothing else of the system is seen: a real sudo must not stand behind "no sudo", nor the word
# processor behind the printout check's missing tools.
foreach(tool grep dirname realpath env)
  find_program(${tool}_program ${tool} REQUIRED)
  file(CREATE_LINK ${${tool}_program} ${WORK}/bin/${tool} SYMBOLIC)
endforeach()

# Stand-ins for sudo as it answers "sudo -l COMMAND" (the command's path and 0 when it is let run,
# nothing and 1 otherwise; a command refused: its message and 1): a user it refuses, one it lets
# run ls only, one it lets run apt-get only, one it lets run anything, and one it lets run
# anything once it has the password, which it has no terminal to ask for on, or which was
# mistyped, not typed in time or not given (an askpass window closed). Its messages are in English
# only in the C locale. A command it runs gets a new environment, as with sudo's env_reset: only
# SUDO_USER and the PATH.
set(options [[
list=""
while [ $# -gt 0 ]; do
  case "$1" in -l) list=1 ;; -n | -v) ;; *) break ;; esac
  shift
done
[ $# -gt 0 ] || exit 0
says() {
  if [ "$LC_ALL" = C ]; then echo "$1" >&2; else echo "$2" >&2; fi
  exit 1
}
run_as_root() {
  exec env -i SUDO_USER=tester PATH="$PATH" "$@"
}]])
string(CONCAT refused "${options}\n" [[
says "Sorry, user tester may not run sudo on vemiro." \
  "Spiacente, l'utente tester non può eseguire sudo su vemiro."]])
string(CONCAT only_ls "${options}\n" [[
case "$1" in
ls | /usr/bin/ls) [ -n "$list" ] && echo "/usr/bin/$*" || exec "$@" ;;
*)
  [ -n "$list" ] && exit 1
  echo "Sorry, user tester is not allowed to execute '/usr/bin/$*' as root on vemiro." >&2
  exit 1
  ;;
esac]])
string(CONCAT only_apt_get "${options}\n" [[
case "$1" in
apt-get | /usr/bin/apt-get) [ -n "$list" ] && echo "/usr/bin/$*" || run_as_root "$@" ;;
*)
  [ -n "$list" ] && exit 1
  echo "Sorry, user tester is not allowed to execute '/usr/bin/$*' as root on vemiro." >&2
  exit 1
  ;;
esac]])
string(CONCAT allowed "${options}\n" [[
[ -n "$list" ] && { echo "/usr/bin/$*"; exit 0; }
run_as_root "$@"]])
string(CONCAT no_terminal "${options}\n" [[
says "sudo: a terminal is required to read the password; either use the -S option to read \
from standard input or configure an askpass helper" \
  "sudo: è necessario un terminale per leggere la password; usare l'opzione -S per leggere \
dallo standard input o configurare un helper askpass"]])
string(CONCAT mistyped "${options}\n" [[
says "sudo: 3 incorrect password attempts" "sudo: 3 tentativi di password errati"]])
string(CONCAT not_typed "${options}\n" [[
says "sudo: timed out reading password" "sudo: tempo scaduto durante la lettura della password"]])
string(CONCAT not_given "${options}\n" [[
says "sudo: no password was provided" "sudo: non è stata fornita alcuna password"]])

set(missing "These packages are missing: libzip-dev\n")
set(as_root "su -c 'apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install \
--no-install-recommends libzip-dev'")
set(again "then run again: scripts/test\n")
foreach(case "no sudo" "sudo refused" "sudo lets in but refuses apt-get" "sudo lets apt-get run"
             "sudo lets apt-get run, not env" "root" "no terminal for the password"
             "password mistyped" "password not typed in time" "password not given")
  file(REMOVE ${WORK}/bin/sudo ${WORK}/apt-get.log)
  stand_in(id "echo 1000")
  set(exit 1)
  # Who installed, and the DEBIAN_FRONTEND apt-get saw.
  set(installer "tester, DEBIAN_FRONTEND=noninteractive")
  if(case STREQUAL "no sudo")
    set(texts "${missing}" "sudo is not available" "${as_root}" "${again}")
  elseif(case STREQUAL "sudo refused")
    stand_in(sudo "${refused}")
    set(texts "${missing}" "sudo said:\nSorry, user tester may not run sudo on vemiro.\n"
              "sudo does not let this user run apt-get" "${as_root}" "${again}")
  elseif(case STREQUAL "sudo lets in but refuses apt-get")
    stand_in(sudo "${only_ls}")
    set(texts "${missing}" "sudo does not let this user run apt-get" "${as_root}" "${again}"
              "!sudo said")
  elseif(case STREQUAL "sudo lets apt-get run")
    stand_in(sudo "${allowed}")
    set(exit 0)
    set(texts "!These packages are missing")
  elseif(case STREQUAL "sudo lets apt-get run, not env")
    stand_in(sudo "${only_apt_get}")
    set(exit 0)
    set(installer "tester, DEBIAN_FRONTEND=")
    set(texts "!These packages are missing")
  elseif(case STREQUAL "root")
    stand_in(id "echo 0")
    set(exit 0)
    set(installer "without sudo, DEBIAN_FRONTEND=noninteractive")
    set(texts "!These packages are missing")
  elseif(case STREQUAL "no terminal for the password")
    stand_in(sudo "${no_terminal}")
    set(texts "${missing}" "sudo needs this user's password to install them, and has no terminal"
              "run again from a terminal: scripts/test\n" "!su -c" "!does not let")
  else()
    if(case STREQUAL "password mistyped")
      stand_in(sudo "${mistyped}")
    elseif(case STREQUAL "password not typed in time")
      stand_in(sudo "${not_typed}")
    else()
      stand_in(sudo "${not_given}")
    endif()
    set(texts "${missing}" "sudo did not get this user's password"
              "run again: scripts/test\n" "!su -c" "!does not let")
  endif()
  expect_run(NAME ${case} EXIT ${exit}
             COMMAND env -u LC_ALL -u LANGUAGE -u DEBIAN_FRONTEND LANG=it_IT.UTF-8
                     PATH=${WORK}/bin /bin/sh
                     ${SOURCE}/scripts/deps --for scripts/test
             TEXTS ${texts})
  set(installed "")
  if(EXISTS ${WORK}/apt-get.log)
    file(READ ${WORK}/apt-get.log installed)
  endif()
  if(exit EQUAL 0 AND NOT installed STREQUAL "${installer}: update -qq
${installer}: install -y -qq --no-install-recommends libzip-dev
")
    message(FATAL_ERROR "${case}: expected libzip-dev installed by \"${installer}\", got:\n"
                        "${installed}")
  elseif(exit EQUAL 1 AND installed)
    message(FATAL_ERROR "${case}: expected no install, got:\n${installed}")
  endif()
endforeach()

# The scripts that install what they need name themselves as the user started them, each argument
# quoted where it must be, so that the line pasted back gives the same arguments; the printout
# check stops at the advice, before anything could fail for want of its tools, and scripts/run
# does not refuse to start without a display when one is named.
file(REMOVE ${WORK}/bin/sudo)
file(CREATE_LINK ${SOURCE} "${WORK}/my checkout" SYMBOLIC)
# Each row: the folder, the line expected ("" where it holds the test's own folder), the command.
# The command is handed to a shell word by word in single quotes, so that an empty word stays one
# (CMake drops empty list items from a command line).
function(names_itself folder expected)
  set(command "")
  foreach(word IN LISTS ARGN)
    string(REPLACE "'" "'\\''" word "${word}")
    string(APPEND command " '${word}'")
  endforeach()
  execute_process(COMMAND env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM PATH=${WORK}/bin
                          /bin/sh -c "exec /bin/sh${command}"
                  WORKING_DIRECTORY ${folder} RESULT_VARIABLE result OUTPUT_VARIABLE out
                  ERROR_VARIABLE err)
  message(STATUS "${ARGN} in ${folder}: exit ${result}\n${out}${err}")
  if(NOT result EQUAL 1 OR NOT err MATCHES "\nthen run again: ([^\n]*)\n$")
    message(FATAL_ERROR "${ARGN}: expected exit 1 and \"then run again: ...\" at the end")
  endif()
  set(line "${CMAKE_MATCH_1}")
  if(expected AND NOT line STREQUAL expected)
    message(FATAL_ERROR "${ARGN}: expected \"then run again: ${expected}\"")
  endif()
  set(words "")
  foreach(word IN LISTS ARGN)
    string(APPEND words "[${word}]")
  endforeach()
  execute_process(COMMAND /bin/sh -c "set -- ${line}\nprintf '[%s]' \"$@\""
                  OUTPUT_VARIABLE pasted ERROR_VARIABLE pasted)
  if(NOT pasted STREQUAL words)
    message(FATAL_ERROR "${line} pasted back gives ${pasted}, not ${words}")
  endif()
endfunction()
names_itself(${SOURCE}/scripts "./test" ./test)
names_itself(${WORK} "'my checkout/scripts/test'" "my checkout/scripts/test")
names_itself(${WORK} "" "${WORK}/my checkout/scripts/test")
names_itself(${SOURCE} "scripts/fuzz 5" scripts/fuzz 5)
names_itself(${SOURCE} "scripts/check-printout-pdf --self-check"
             scripts/check-printout-pdf --self-check)
names_itself(${SOURCE} "scripts/check-printout-pdf 'my out' 'a b.docx' 'l'\\''ultimo.docx'"
             scripts/check-printout-pdf "my out" "a b.docx" "l'ultimo.docx")
# Backslashes, which an echo that reads escapes would turn into other characters or stop at, and
# an empty word.
names_itself(${SOURCE} "scripts/check-printout-pdf 'C:\\temp\\new'"
             scripts/check-printout-pdf "C:\\temp\\new")
names_itself(${SOURCE} "scripts/check-printout-pdf out 'a\\cb'"
             scripts/check-printout-pdf out "a\\cb")
names_itself(${SOURCE} "scripts/check-printout-pdf out 'x\\\\y'"
             scripts/check-printout-pdf out "x\\\\y")
names_itself(${SOURCE} "scripts/check-printout-pdf '' out" scripts/check-printout-pdf "" out)
names_itself(${SOURCE} "scripts/run -display :1" scripts/run -display :1)
names_itself(${SOURCE} "scripts/run --display :1" scripts/run --display :1)
expect_run(NAME "the printout check" EXIT 1 WORKING_DIRECTORY ${SOURCE}
           COMMAND env PATH=${WORK}/bin /bin/sh scripts/check-printout-pdf
           TEXTS "These packages are missing: libzip-dev libreoffice-writer-nogui \
poppler-utils python3\n")
file(REMOVE_RECURSE ${WORK})
