# Installs the build into a fresh prefix, other than the one configured and with a blank in its
# path: the program must be there and, started from a folder outside the build and the
# installed tree, must find the music and the tips in the folder it looks in beside itself (by
# their real paths: the prefix may be reached through a link); the menu entry must name the
# installed program and picture by their full paths; the install manifest lists what was
# installed; the install writes nothing into the build folder nor into the folder it runs in,
# and leaves no temporary folder, also when it fails. Every install runs under "umask 077", and
# what it makes is still readable by every user, also in a prefix holding ';' and below a folder
# already there, which keeps its own mode. A link or an entry of other text at the menu entry's
# place is replaced, the link not written through; installed again, every file is reported
# "Up-to-date".
# Usage: cmake -DBUILD=<build> -DPREFIX=<dir> -DBINDIR=bin -DDATADIR=share -P ...
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${PREFIX}")
set(temporary "$ENV{TMPDIR}")
if(NOT temporary)
  set(temporary /tmp)
endif()
set(root "${PREFIX}/Vemiro installato")
set(work "${PREFIX}/install script")

# What an install could leave in the build folder: what the install rules of resources/ make.
# Left by an install run as root, such files are root's, and the owner of the build could no
# longer build or test in it. CMake's own manifest is left out: an install run as root under
# "umask 077" leaves it unreadable to the owner, and this test writes its manifests elsewhere.
function(build_folder_state variable)
  file(GLOB_RECURSE files LIST_DIRECTORIES true "${BUILD}/resources/*")
  set(state)
  foreach(file IN LISTS files)
    file(TIMESTAMP "${file}" time "%s")
    set(hash "")
    if(NOT IS_DIRECTORY "${file}")
      file(MD5 "${file}" hash)
    endif()
    list(APPEND state "${file} ${time} ${hash}")
  endforeach()
  set(${variable} "${state}" PARENT_SCOPE)
endfunction()
build_folder_state(before)

# "cmake --install" runs the build's install script with cmake -P; so does this test, with the
# script's last step, writing the manifest into the build folder, pointed at a folder of its own:
# a manifest left there by an install as root cannot be written over by the build's owner.
file(READ "${BUILD}/cmake_install.cmake" script)
string(CONCAT write_manifest [[file(WRITE "]] "${BUILD}" [[/${CMAKE_INSTALL_MANIFEST}"]])
string(FIND "${script}" "${write_manifest}" first)
string(FIND "${script}" "${write_manifest}" last REVERSE)
if(first EQUAL -1 OR NOT first EQUAL last)
  message(FATAL_ERROR "${BUILD}/cmake_install.cmake does not write its manifest once as\n"
                      "${write_manifest}")
endif()
string(CONCAT write_here [[file(WRITE "]] "${work}" [[/${CMAKE_INSTALL_MANIFEST}"]])
string(REPLACE "${write_manifest}" "${write_here}" script "${script}")
file(WRITE "${work}/cmake_install.cmake" "${script}")
# The install runs as under a root that keeps its files to itself: its umask is 077. It runs in
# an empty folder, with a temporary folder of its own; whether it succeeds or fails, it leaves
# both empty (the menu entry is made in a temporary folder, removed as the install ends).
set(install_folder "${work}/folder")
set(install_temporary "${work}/temporary")
function(run_install prefix result_variable output_variable)
  file(MAKE_DIRECTORY "${install_folder}" "${install_temporary}")
  execute_process(COMMAND sh -c [[umask 077 && exec "$@"]] sh "${CMAKE_COMMAND}" -E env
                          "TMPDIR=${install_temporary}" "${CMAKE_COMMAND}"
                          "-DCMAKE_INSTALL_PREFIX=${prefix}" -P "${work}/cmake_install.cmake"
                  WORKING_DIRECTORY "${install_folder}"
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  file(GLOB left LIST_DIRECTORIES true "${install_folder}/*" "${install_temporary}/*")
  if(left)
    message(FATAL_ERROR "the install into ${prefix} left ${left}\n${output}")
  endif()
  set(${result_variable} "${result}" PARENT_SCOPE)
  set(${output_variable} "${output}" PARENT_SCOPE)
endfunction()
function(install_build prefix)
  run_install("${prefix}" result output)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "the install into ${prefix} failed: ${result}\n${output}")
  endif()
  file(STRINGS "${work}/install_manifest.txt" listed)
  set(listed "${listed}" PARENT_SCOPE)
  set(install_output "${output}" PARENT_SCOPE)
endfunction()

# The mode of <path>, as "644".
function(file_mode path variable)
  execute_process(COMMAND stat -c %a -- "${path}" OUTPUT_VARIABLE mode
                  OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  set(${variable} "${mode}" PARENT_SCOPE)
endfunction()

# Every folder below <top> and <top> itself, all made by the install, is 755; every file in them
# 644 but the program, 755: another user can reach and read what was installed. <top> may hold
# ';', the names below it do not.
function(check_modes top program)
  file(GLOB_RECURSE found LIST_DIRECTORIES true RELATIVE "${top}" "${top}/*")
  foreach(name IN ITEMS "." LISTS found)
    set(path "${top}/${name}")
    file_mode("${path}" mode)
    set(expected 644)
    if(IS_DIRECTORY "${path}" OR path STREQUAL program)
      set(expected 755)
    endif()
    if(NOT mode STREQUAL expected)
      message(FATAL_ERROR "installed under umask 077, ${path} has mode ${mode}, not ${expected}")
    endif()
  endforeach()
endfunction()

# Below DESTDIR (a package's staging folder) every file goes, the menu entry too, while the entry
# and the manifest name the files where the package will put them.
set(final "${PREFIX}/pacchetto installato")
set(staged "${PREFIX}/staged")
set(ENV{DESTDIR} "${staged}")
install_build("${final}")
unset(ENV{DESTDIR})
set(entry_path "${DATADIR}/applications/vemiro.desktop")
file(STRINGS "${staged}${final}/${entry_path}" entry ENCODING UTF-8)
if(NOT "Exec=\"${final}/${BINDIR}/vemiro\"" IN_LIST entry OR
   NOT "${final}/${entry_path}" IN_LIST listed OR EXISTS "${final}")
  message(FATAL_ERROR "installed below DESTDIR, the menu entry is\n${entry}\n"
                      "and the manifest lists\n${listed}")
endif()
check_modes("${staged}" "${staged}${final}/${BINDIR}/vemiro")

# A link standing at the menu entry's place, to a file outside the prefix that no one may
# read but its owner, is replaced by the entry; the file it points at keeps its text and mode,
# also when that text is the entry's own.
set(linked "${PREFIX}/con collegamento")
set(elsewhere_entry "${PREFIX}/fuori/vemiro.desktop")
file(READ "${staged}${final}/${entry_path}" final_entry)
string(REPLACE "${final}" "${linked}" linked_entry "${final_entry}")
set(other_text "di un altro\n")
foreach(text_variable IN ITEMS other_text linked_entry)
  set(text "${${text_variable}}")
  file(WRITE "${elsewhere_entry}" "${text}")
  file(CHMOD "${elsewhere_entry}" PERMISSIONS OWNER_READ OWNER_WRITE)
  get_filename_component(folder "${linked}/${entry_path}" DIRECTORY)
  file(MAKE_DIRECTORY "${folder}")
  file(CREATE_LINK "${elsewhere_entry}" "${linked}/${entry_path}" SYMBOLIC)
  install_build("${linked}")
  file(READ "${elsewhere_entry}" after_install)
  file_mode("${elsewhere_entry}" mode)
  if(NOT after_install STREQUAL text OR NOT mode STREQUAL 600)
    message(FATAL_ERROR "the install wrote through the link into ${elsewhere_entry}, now mode "
                        "${mode}:\n${after_install}")
  endif()
  if(IS_SYMLINK "${linked}/${entry_path}")
    message(FATAL_ERROR "the link at ${linked}/${entry_path} is still there")
  endif()
  file(READ "${linked}/${entry_path}" entry)
  if(NOT entry STREQUAL linked_entry)
    message(FATAL_ERROR "in place of the link, the menu entry is\n${entry}")
  endif()
  file(REMOVE_RECURSE "${linked}")
endforeach()

# A file standing where the menu entry's folder belongs: the install fails, and still removes the
# temporary folder it made the entry in (run_install checks).
set(blocked "${PREFIX}/cartella occupata")
file(WRITE "${blocked}/${DATADIR}/applications" "non una cartella\n")
run_install("${blocked}" result output)
if(result EQUAL 0)
  message(FATAL_ERROR "with a file at ${blocked}/${DATADIR}/applications the install succeeded:\n"
                      "${output}")
endif()
file(REMOVE_RECURSE "${blocked}")

# A prefix holding ';' and a blank, made whole by the install or below a folder already there
# that keeps its own mode (750): every folder the install makes is 755, nothing is made beside
# the prefix nor in the folder the install runs in (run_install checks), and the menu entry
# names the program.
set(holder "${PREFIX}/punto e virgola")
set(top "${holder}/a;b c")
foreach(reserved IN ITEMS NO YES)
  file(REMOVE_RECURSE "${holder}")
  file(MAKE_DIRECTORY "${holder}")
  set(prefix "${top}")
  if(reserved)
    file(MAKE_DIRECTORY "${top}")
    file(CHMOD "${top}" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
                                              GROUP_EXECUTE)
    set(prefix "${top}/Vemiro")
  endif()
  install_build("${prefix}")
  file(GLOB beside LIST_DIRECTORIES true RELATIVE "${holder}" "${holder}/*")
  if(NOT beside STREQUAL "a;b c")
    message(FATAL_ERROR "installed into ${prefix}, ${holder} holds: ${beside}")
  endif()
  check_modes("${prefix}" "${prefix}/${BINDIR}/vemiro")
  file_mode("${top}" mode)
  if(reserved AND NOT mode STREQUAL 750)
    message(FATAL_ERROR "the install made ${top}, there before with mode 750, ${mode}")
  endif()
  file(READ "${prefix}/${entry_path}" entry)
  string(FIND "${entry}" "\nExec=\"${prefix}/${BINDIR}/vemiro\"\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the menu entry does not name ${prefix}/${BINDIR}/vemiro:\n${entry}")
  endif()
endforeach()
file(REMOVE_RECURSE "${holder}")

install_build("${root}")
check_modes("${root}" "${root}/${BINDIR}/vemiro")
file(READ "${root}/${entry_path}" first_entry)
set(first_listed "${listed}")

# A menu entry of other text standing at the entry's place is installed over, and said so.
file(WRITE "${root}/${entry_path}" "[Desktop Entry]\nName=Un altro\n")
install_build("${root}")
file(READ "${root}/${entry_path}" entry)
string(FIND "${install_output}" "-- Installing: ${root}/${entry_path}\n" installing)
if(installing EQUAL -1 OR NOT entry STREQUAL first_entry)
  message(FATAL_ERROR "over an entry of other text, the install said\n${install_output}\n"
                      "the menu entry is\n${entry}")
endif()

# Installed again, nothing changes: every file, the menu entry too, is reported "Up-to-date" and
# listed in the manifest as before.
install_build("${root}")
file(READ "${root}/${entry_path}" entry)
string(FIND "${install_output}" "-- Installing:" installing)
string(FIND "${install_output}" "-- Up-to-date: ${root}/${entry_path}\n" up_to_date)
if(NOT installing EQUAL -1 OR up_to_date EQUAL -1 OR NOT entry STREQUAL first_entry OR
   NOT listed STREQUAL first_listed)
  message(FATAL_ERROR "installed again, the install said\n${install_output}\n"
                      "the menu entry is\n${entry}\nthe manifest lists\n${listed}")
endif()

build_folder_state(after)
set(changed ${after})
list(REMOVE_ITEM changed ${before})
set(gone ${before})
list(REMOVE_ITEM gone ${after})
if(changed OR gone)
  message(FATAL_ERROR "the install wrote into the build folder: ${changed} ${gone}")
endif()
# The manifest lists every installed file, the menu entry written by the install's own code too.
file(GLOB_RECURSE installed "${root}/*")
list(SORT listed)
list(SORT installed)
if(NOT listed STREQUAL installed)
  message(FATAL_ERROR "the manifest lists:\n${listed}\nthe prefix holds:\n${installed}")
endif()
set(program "${root}/${BINDIR}/vemiro")
if(NOT EXISTS "${program}" OR IS_DIRECTORY "${program}")
  message(FATAL_ERROR "no program at ${program}")
endif()

# Started off screen from an empty folder of its own: only the installed data folder holds the
# files, and the program names where it found each.
string(RANDOM LENGTH 8 suffix)
set(elsewhere "${temporary}/vemiro-install-${suffix}")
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

# The path the program printed for <name> (on its line "<name>: <path>"), links resolved: the
# program names its own folder by its real path, while the prefix may be reached through a link.
function(found_path found name variable)
  set(path "")
  string(FIND "\n${found}" "\n${name}: " at)
  if(NOT at EQUAL -1)
    string(LENGTH "${name}: " skip)
    math(EXPR at "${at} + ${skip}")
    string(SUBSTRING "${found}" ${at} -1 path)
    string(FIND "${path}" "\n" end)
    string(SUBSTRING "${path}" 0 ${end} path)
    file(REAL_PATH "${path}" path)
  endif()
  set(${variable} "${path}" PARENT_SCOPE)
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
  found_path("${found}" "${name}" path)
  file(REAL_PATH "${data}" real_data)
  if(NOT path STREQUAL real_data)
    message(FATAL_ERROR "the installed program did not find ${name} at ${real_data}, but at "
                        "\"${path}\"")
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
file(REMOVE_RECURSE "${PREFIX}")
