# Makes the menu entry from its template in a temporary folder and installs it into a folder.
# The install runs it with a cmake of its own, so that the temporary folder is removed whatever
# becomes of this run.
# Usage: cmake -DTEMPLATE=<vemiro.desktop.in> -DPROGRAM=<installed program> -DDATA=<installed
#        data folder> -DSCRATCH=<temporary folder> [-DMESSAGE=MESSAGE_LAZY|...] -P installentry.cmake
cmake_minimum_required(VERSION 3.25)

# Exec quotes a path holding anything but plain characters, escaping '"', '`', '$' and '\'
# inside the quotes, and doubles '%'; every value of an entry writes '\' as "\\".
set(VEMIRO_EXEC "${PROGRAM}")
if(NOT VEMIRO_EXEC MATCHES "^[A-Za-z0-9/._+,:@=-]+$")
  string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" VEMIRO_EXEC "${VEMIRO_EXEC}")
  set(VEMIRO_EXEC "\"${VEMIRO_EXEC}\"")
endif()
string(REPLACE "\\" "\\\\" VEMIRO_EXEC "${VEMIRO_EXEC}")
string(REPLACE "%" "%%" VEMIRO_EXEC "${VEMIRO_EXEC}")
string(REPLACE "\\" "\\\\" VEMIRO_ICON "${DATA}/icons/hicolor/64x64/apps/vemiro.png")
file(READ "${TEMPLATE}" text)
string(CONFIGURE "${text}" text @ONLY)
set(made "${SCRATCH}/vemiro.desktop")
file(WRITE "${made}" "${text}")

# file(INSTALL) takes the file at the destination as current when its time is the same. The
# entry already installed with the same text lends its time, so it is reported "Up-to-date";
# anything else standing there goes first: a link is replaced, never written through nor judged
# by the time of what it points at, and another text written within the same second is not taken
# as current.
set(entry "$ENV{DESTDIR}${DATA}/applications/vemiro.desktop")
set(result 1)
if(NOT IS_SYMLINK "${entry}" AND EXISTS "${entry}")
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${entry}" "${made}"
                  RESULT_VARIABLE result OUTPUT_QUIET ERROR_QUIET)
endif()
if(result EQUAL 0)
  file(COPY "${entry}" DESTINATION "${SCRATCH}")
else()
  file(REMOVE "${entry}")
endif()
file(INSTALL "${made}" DESTINATION "${DATA}/applications" TYPE FILE ${MESSAGE})
