# Runs the program with no display at all: it must end at once, not zero, with its own short
# message and no abort. Usage: cmake -DPROGRAM=<vemiro> -P withoutdisplay.cmake
unset(ENV{DISPLAY})
unset(ENV{WAYLAND_DISPLAY})
unset(ENV{QT_QPA_PLATFORM})
execute_process(COMMAND ${PROGRAM} RESULT_VARIABLE result OUTPUT_VARIABLE out
                ERROR_VARIABLE err TIMEOUT 60)
message(STATUS "exit: ${result}\n${out}${err}")
if(NOT result MATCHES "^[0-9]+$" OR result EQUAL 0)
  message(FATAL_ERROR "expected a non-zero exit code, got \"${result}\"")
endif()
if(NOT err MATCHES "^Vemiro ha bisogno di una sessione grafica")
  message(FATAL_ERROR "expected the program's own message")
endif()
if(err MATCHES "Reinstalling|Aborted|qt.qpa")
  message(FATAL_ERROR "the toolkit's trace was printed")
endif()
