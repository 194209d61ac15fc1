# scripts/run passes its arguments on to the program as they were given, and starts it without a
# display set only when they name one (or a platform, or ask for no window), or the platform list
# names Wayland, which the program tries without a display set; otherwise it refuses
# at once, before any build. A copy of the script runs in a tree whose path holds a blank, with
# stand-ins for the installing, the build and the program, which prints its arguments.
# Usage: cmake -DSOURCE=<source folder> -DWORK=<folder> -P scriptsrun.cmake
include(${CMAKE_CURRENT_LIST_DIR}/support/expectrun.cmake)
file(REMOVE_RECURSE ${WORK})
set(tree "${WORK}/my tree")
file(MAKE_DIRECTORY ${tree}/scripts ${tree}/build)
file(COPY ${SOURCE}/scripts/run DESTINATION ${tree}/scripts)
function(stand_in path body)
  file(WRITE ${tree}/${path} "#!/bin/sh\n${body}\n")
  file(CHMOD ${tree}/${path} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
endfunction()
stand_in(scripts/deps "exit 0")
stand_in(scripts/build [[[ "$*" = vemiro ] || { echo "built $*" >&2; exit 1; }]])
stand_in(build/vemiro [[printf 'started with:'; printf ' [%s]' "$@"; echo]])

set(no_display env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
set(refusal "Vemiro needs a graphical session")
expect_run(NAME "a display named" EXIT 0 COMMAND ${no_display} ${tree}/scripts/run -display :1
           TEXTS "started with: [-display] [:1]\n" "!${refusal}")
expect_run(NAME "a display named with two dashes" EXIT 0
           COMMAND ${no_display} ${tree}/scripts/run --display :1
           TEXTS "started with: [--display] [:1]\n")
expect_run(NAME "a platform named" EXIT 0
           COMMAND ${no_display} ${tree}/scripts/run -platform offscreen
           TEXTS "started with: [-platform] [offscreen]\n")
expect_run(NAME "the data check" EXIT 0 COMMAND ${no_display} ${tree}/scripts/run --verifica-dati
           TEXTS "started with: [--verifica-dati]\n")
expect_run(NAME "Wayland asked for" EXIT 0
           COMMAND ${no_display} QT_QPA_PLATFORM=wayland ${tree}/scripts/run
           TEXTS "started with:" "!${refusal}")
expect_run(NAME "X11, then Wayland asked for" EXIT 0
           COMMAND ${no_display} QT_QPA_PLATFORM=xcb\;wayland ${tree}/scripts/run
           TEXTS "started with:" "!${refusal}")
expect_run(NAME "X11 asked for" EXIT 1
           COMMAND ${no_display} QT_QPA_PLATFORM=xcb ${tree}/scripts/run
           TEXTS "${refusal}" "!started with")
expect_run(NAME "no display" EXIT 1 COMMAND ${no_display} ${tree}/scripts/run
           TEXTS "${refusal}" "!started with")
expect_run(NAME "no display, other arguments" EXIT 1
           COMMAND ${no_display} ${tree}/scripts/run -style fusion
           TEXTS "${refusal}" "!started with")
expect_run(NAME "arguments with blanks and quotes" EXIT 0 WORKING_DIRECTORY ${WORK}
           COMMAND ${no_display} DISPLAY=:0 "my tree/scripts/run" "a b" "it's"
           TEXTS "started with: [a b] [it's]\n")
file(REMOVE_RECURSE ${WORK})
