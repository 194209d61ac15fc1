# Installs the build into a fresh prefix, other than the one configured: the program must be
# there, with the music and the tips in the folder it looks in beside itself.
# Usage: cmake -DBUILD=<build> -DPREFIX=<dir> -DBINDIR=bin -DFROM_PROGRAM=../share/vemiro -P ...
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
set(program ${PREFIX}/${BINDIR}/vemiro)
if(NOT EXISTS ${program} OR IS_DIRECTORY ${program})
  message(FATAL_ERROR "no program at ${program}")
endif()
foreach(name Internet.mid SuggerimentiVemiro.TXT)
  set(data ${PREFIX}/${BINDIR}/${FROM_PROGRAM}/${name})
  file(SIZE ${data} size)
  if(NOT size GREATER 0)
    message(FATAL_ERROR "${name} is not where the installed program looks for it: ${data}")
  endif()
endforeach()
file(REMOVE_RECURSE ${PREFIX})
