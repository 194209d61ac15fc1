# scripts/deps run by a user who cannot install: with no sudo, or with a sudo this user may not
# use, it names the missing packages, the command to install them as root and the script to run
# again, and installs nothing. The system's commands are stood in for by small scripts.
# Usage: cmake -DDEPS=<scripts/deps> -DWORK=<folder> -P depsadvice.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/bin)
function(stand_in name body)
  file(WRITE ${WORK}/bin/${name} "#!/bin/sh\n${body}\n")
  file(CHMOD ${WORK}/bin/${name} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
endfunction()
stand_in(id "echo 1000")
# Only libzip-dev is missing.
stand_in(dpkg-query "case \"$*\" in *libzip-dev*) exit 1 ;; *) echo 'install ok installed' ;; esac")
stand_in(apt-get "echo apt-get was run >&2; exit 3")
# Nothing else of the system is seen: a real sudo must not stand behind "no sudo".
find_program(grep_program grep REQUIRED)
file(CREATE_LINK ${grep_program} ${WORK}/bin/grep SYMBOLIC)

foreach(case "no sudo" "sudo refused")
  file(REMOVE ${WORK}/bin/sudo)
  if(case STREQUAL "sudo refused")
    stand_in(sudo "echo 'Sorry, user tester may not run sudo on this machine.' >&2; exit 1")
    set(why "sudo cannot be used by this user")
  else()
    set(why "sudo is not available")
  endif()
  execute_process(COMMAND env PATH=${WORK}/bin /bin/sh ${DEPS} --for scripts/test
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  message(STATUS "${case}: exit ${result}\n${out}${err}")
  foreach(expected "These packages are missing: libzip-dev\n" "${why}"
                   "su -c 'apt-get update && apt-get install --no-install-recommends libzip-dev'"
                   "then run again: scripts/test\n")
    string(FIND "${err}" "${expected}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${case}: expected \"${expected}\"")
    endif()
  endforeach()
  if(NOT result EQUAL 1 OR err MATCHES "apt-get was run")
    message(FATAL_ERROR "${case}: expected exit 1 and no install")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
