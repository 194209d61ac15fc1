# scripts/deps run by a user who cannot install: with no sudo, with a sudo that refuses this user,
# or with one that lets the user in for other commands but not apt-get, it names the missing
# packages, the command to install them as root and the script to run again as the user started
# it, and installs nothing; a sudo that lets the user run apt-get installs them. The system's
# commands are stood in for by small scripts.
# Usage: cmake -DSOURCE=<source folder> -DWORK=<folder> -P depsadvice.cmake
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
# Records what it was asked, and whether through sudo (which sets SUDO_USER).
stand_in(apt-get "echo \"\${SUDO_USER:-without sudo}: $*\" >>${WORK}/apt-get.log")
# Nothing else of the system is seen: a real sudo must not stand behind "no sudo", nor the word
# processor behind the printout check's missing tools.
foreach(tool grep dirname realpath)
  find_program(${tool}_program ${tool} REQUIRED)
  file(CREATE_LINK ${${tool}_program} ${WORK}/bin/${tool} SYMBOLIC)
endforeach()

# Stand-ins for sudo as it answers, once it has the user's password ("sudo -l COMMAND": the
# command's path and 0 when it is let run, nothing and 1 otherwise; a command refused: its message
# and 1), a user it refuses, one it lets run ls only, and one it lets run anything.
set(refused [[echo "Sorry, user tester may not run sudo on vemiro." >&2; exit 1]])
# Both read sudo's options first: -l lists, -n and -v are let through; no command: let in.
set(options [[
list=""
while [ $# -gt 0 ]; do
  case "$1" in -l) list=1 ;; -n | -v) ;; *) break ;; esac
  shift
done
[ $# -gt 0 ] || exit 0]])
string(CONCAT only_ls "${options}\n" [[
case "$1" in
ls | /usr/bin/ls) [ -n "$list" ] && echo "/usr/bin/$*" || exec "$@" ;;
*)
  [ -n "$list" ] && exit 1
  echo "Sorry, user tester is not allowed to execute '/usr/bin/$*' as root on vemiro." >&2
  exit 1
  ;;
esac]])
string(CONCAT allowed "${options}\n" [[
[ -n "$list" ] && { echo "/usr/bin/$*"; exit 0; }
SUDO_USER=tester exec "$@"]])

foreach(case "no sudo" "sudo refused" "sudo lets in but refuses apt-get" "sudo lets apt-get run")
  file(REMOVE ${WORK}/bin/sudo ${WORK}/apt-get.log)
  set(why "sudo does not let this user run apt-get")
  if(case STREQUAL "no sudo")
    set(why "sudo is not available")
  elseif(case STREQUAL "sudo refused")
    stand_in(sudo "${refused}")
  elseif(case STREQUAL "sudo lets in but refuses apt-get")
    stand_in(sudo "${only_ls}")
  else()
    stand_in(sudo "${allowed}")
  endif()
  execute_process(COMMAND env PATH=${WORK}/bin /bin/sh ${SOURCE}/scripts/deps --for scripts/test
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  message(STATUS "${case}: exit ${result}\n${out}${err}")
  set(installed "")
  if(EXISTS ${WORK}/apt-get.log)
    file(READ ${WORK}/apt-get.log installed)
  endif()
  if(case STREQUAL "sudo lets apt-get run")
    if(NOT result EQUAL 0 OR NOT installed STREQUAL "tester: update -qq
tester: install -y -qq --no-install-recommends libzip-dev
")
      message(FATAL_ERROR "${case}: expected libzip-dev installed through sudo, got:\n${installed}")
    endif()
    continue()
  endif()
  foreach(expected "These packages are missing: libzip-dev\n" "${why}"
                   "su -c 'apt-get update && apt-get install --no-install-recommends libzip-dev'"
                   "then run again: scripts/test\n")
    string(FIND "${err}" "${expected}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${case}: expected \"${expected}\"")
    endif()
  endforeach()
  if(NOT result EQUAL 1 OR installed)
    message(FATAL_ERROR "${case}: expected exit 1 and no install")
  endif()
endforeach()

# The scripts that install what they need name themselves as the user started them; the printout
# check stops at the advice, before anything could fail for want of its tools.
file(REMOVE ${WORK}/bin/sudo)
foreach(case "${SOURCE}/scripts|./test" "${WORK}|${SOURCE}/scripts/test" "${SOURCE}|scripts/fuzz 5"
             "${SOURCE}|scripts/check-printout-pdf --self-check")
  string(REPLACE "|" ";" case "${case}")
  list(GET case 0 folder)
  list(GET case 1 named)
  separate_arguments(command UNIX_COMMAND "${named}")
  execute_process(COMMAND env PATH=${WORK}/bin /bin/sh ${command} WORKING_DIRECTORY ${folder}
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  message(STATUS "${command} in ${folder}: exit ${result}\n${out}${err}")
  string(FIND "${err}" "then run again: ${named}\n" at)
  if(at EQUAL -1 OR NOT result EQUAL 1)
    message(FATAL_ERROR "${command}: expected exit 1 and \"then run again: ${named}\"")
  endif()
  if(command MATCHES "check-printout-pdf")
    string(FIND "${err}" "These packages are missing: libzip-dev libreoffice-writer-nogui \
poppler-utils python3\n" at)
    if(at EQUAL -1 OR NOT err MATCHES "then run again: [^\n]*\n$")
      message(FATAL_ERROR "${command}: expected its packages named and nothing after the advice")
    endif()
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
