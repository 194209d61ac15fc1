# Runs the program with no display at all, then with a display named that no server stands behind
# (as after a lost SSH forwarding), in DISPLAY or by the -display argument (named as typed): each
# time it must end at once with exit code 1 and its own short message, never the toolkit's abort.
# Usage: cmake -DPROGRAM=<vemiro> -P withoutdisplay.cmake
unset(ENV{WAYLAND_DISPLAY})
unset(ENV{QT_QPA_PLATFORM})

# Arguments after the second line are the program's.
function(expect_refusal display second_line)
  if(display STREQUAL "")
    unset(ENV{DISPLAY})
  else()
    set(ENV{DISPLAY} "${display}")
  endif()
  execute_process(COMMAND ${PROGRAM} ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE out
                  ERROR_VARIABLE err TIMEOUT 60)
  message(STATUS "DISPLAY=\"${display}\" ${ARGN}, exit: ${result}\n${out}${err}")
  if(NOT result STREQUAL "1")
    message(FATAL_ERROR "DISPLAY=\"${display}\": expected exit code 1, got \"${result}\"")
  endif()
  if(NOT err MATCHES "^Vemiro ha bisogno di una sessione grafica: avviarlo dal desktop.\n")
    message(FATAL_ERROR "DISPLAY=\"${display}\": expected the program's own message")
  endif()
  string(FIND "${err}" "${second_line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "DISPLAY=\"${display}\": expected \"${second_line}\"")
  endif()
  if(err MATCHES "Reinstalling|Aborted|qt.qpa")
    message(FATAL_ERROR "DISPLAY=\"${display}\": the toolkit's trace was printed")
  endif()
endfunction()

expect_refusal("" "(DISPLAY e WAYLAND_DISPLAY non sono impostate)")
# Display 98: no server listens there on a test machine, through a socket file or one of the same
# name in the abstract namespace.
file(READ /proc/net/unix sockets)
if(EXISTS /tmp/.X11-unix/X98 OR sockets MATCHES "/tmp/.X11-unix/X98\n")
  message(FATAL_ERROR "an X display :98 exists on this machine: the test needs it absent")
endif()
expect_refusal(":98" "lo schermo \":98\" (DISPLAY) non risponde")
expect_refusal("" "lo schermo \":98\" (-display) non risponde" -display :98)
expect_refusal("" "lo schermo \":98\" (--display) non risponde" --display :98)
