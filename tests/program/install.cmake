# Installs the build into a fresh prefix, other than the one configured and with a blank in its
# path: the program must be there and, started from a folder outside the build and the
# installed tree, must find the music and the tips in the folder it looks in beside itself; the
# menu entry must name the installed program and picture by their full paths.
# Usage: cmake -DBUILD=<build> -DPREFIX=<dir> -DBINDIR=bin -DDATADIR=share -P ...
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${PREFIX})
set(root "${PREFIX}/Vemiro installato")
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${root}
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
set(program "${root}/${BINDIR}/vemiro")
if(NOT EXISTS "${program}" OR IS_DIRECTORY "${program}")
  message(FATAL_ERROR "no program at ${program}")
endif()

# Started off screen from an empty folder of its own: only the installed data folder holds the
# files, and the program names where it found each.
string(RANDOM LENGTH 8 suffix)
set(elsewhere "$ENV{TMPDIR}")
if(NOT elsewhere)
  set(elsewhere /tmp)
endif()
set(elsewhere "${elsewhere}/vemiro-install-${suffix}")
set(ENV{QT_QPA_PLATFORM} offscreen)
function(check_data result_variable output_variable)
  file(MAKE_DIRECTORY "${elsewhere}")
  execute_process(COMMAND "${program}" --verifica-dati WORKING_DIRECTORY "${elsewhere}"
                  RESULT_VARIABLE result OUTPUT_VARIABLE found ERROR_VARIABLE errors TIMEOUT 60)
  file(REMOVE_RECURSE "${elsewhere}")
  message(STATUS "${found}${errors}")
  set(${result_variable} "${result}" PARENT_SCOPE)
  set(${output_variable} "${found}" PARENT_SCOPE)
endfunction()

check_data(result found)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the installed program did not find its data: \"${result}\"")
endif()
set(data_files Internet.mid SuggerimentiVemiro.TXT)
foreach(name ${data_files})
  set(data "${root}/${DATADIR}/vemiro/${name}")
  file(SIZE "${data}" size)
  if(NOT size GREATER 0)
    message(FATAL_ERROR "${name} is empty or missing: ${data}")
  endif()
  string(FIND "${found}" "${name}: ${data}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the installed program did not find ${name} at ${data}")
  endif()
endforeach()

# With either file gone, the check names it and fails.
foreach(name ${data_files})
  set(data "${root}/${DATADIR}/vemiro/${name}")
  file(RENAME "${data}" "${data}.altrove")
  check_data(result found)
  file(RENAME "${data}.altrove" "${data}")
  string(FIND "${found}" "${name}: non trovato\n" at)
  if(NOT result EQUAL 1 OR at EQUAL -1)
    message(FATAL_ERROR "without ${name} the check gave \"${result}\":\n${found}")
  endif()
endforeach()

# The menu entry quotes the program's path, which holds a blank.
file(STRINGS "${root}/${DATADIR}/applications/vemiro.desktop" entry)
set(icon "${root}/${DATADIR}/icons/hicolor/64x64/apps/vemiro.png")
if(NOT "Exec=\"${program}\"" IN_LIST entry OR NOT "Icon=${icon}" IN_LIST entry)
  message(FATAL_ERROR "the menu entry does not name the installed program and picture:\n"
                      "${entry}")
endif()
if(NOT EXISTS "${icon}")
  message(FATAL_ERROR "no picture at ${icon}")
endif()
file(REMOVE_RECURSE ${PREFIX})
