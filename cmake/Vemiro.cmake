# One static library per folder of src/, its sources found by name.
function(vemiro_library name)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src ${CMAKE_BINARY_DIR}/generated)
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
  target_compile_options(${name} PRIVATE -Wall -Wextra)
endfunction()

# Every tests/<folder>/test_*.cpp is one Qt Test executable linked to that folder's library.
function(vemiro_tests library)
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/test_*.cpp)
  file(GLOB helpers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  foreach(test_source ${tests})
    get_filename_component(test_name ${test_source} NAME_WE)
    set(target ${library}_${test_name})
    add_executable(${target} ${test_source} ${helpers})
    target_link_libraries(${target} PRIVATE ${library} testsupport Qt6::Test)
    target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
    vemiro_add_test(${target} $<TARGET_FILE:${target}>)
    set_tests_properties(${target} PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;VEMIRO_TEST_SOURCE=${CMAKE_SOURCE_DIR}"
      WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR} TIMEOUT 300)
  endforeach()
endfunction()

# Every test runs in a new, empty home of its own: nothing it writes lands in the runner's home.
function(vemiro_add_test name)
  add_test(NAME ${name} COMMAND ${CMAKE_SOURCE_DIR}/tests/support/ownhome ${ARGN})
endfunction()

# Makes the folder <destination> (below the install prefix, or absolute) before the install rules
# that follow put files into it. CMake makes a missing folder with the installer's umask taken
# off, so under "umask 077" no other user could enter it: the folders made here, the prefix's own
# too when it is missing, get CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS whole. A folder already
# there is left as it is.
function(vemiro_install_folder destination)
  install(CODE "set(vemiro_folder [==[${destination}]==])")
  install(CODE [[
    # A relative prefix is taken from the folder the installation runs in, as the install does.
    get_filename_component(vemiro_prefix "${CMAKE_INSTALL_PREFIX}" ABSOLUTE)
    get_filename_component(vemiro_folder "${vemiro_folder}" ABSOLUTE BASE_DIR "${vemiro_prefix}")
    get_filename_component(vemiro_folder "$ENV{DESTDIR}${vemiro_folder}" ABSOLUTE)
    # One level at a time, the highest one missing first. A path may hold ';', so it never goes
    # through a list.
    while(NOT EXISTS "${vemiro_folder}" AND NOT IS_SYMLINK "${vemiro_folder}")
      set(vemiro_level "${vemiro_folder}")
      get_filename_component(vemiro_above "${vemiro_level}" DIRECTORY)
      while(NOT EXISTS "${vemiro_above}" AND NOT IS_SYMLINK "${vemiro_above}")
        set(vemiro_level "${vemiro_above}")
        get_filename_component(vemiro_above "${vemiro_level}" DIRECTORY)
      endwhile()
      file(MAKE_DIRECTORY "${vemiro_level}")
      file(CHMOD "${vemiro_level}" DIRECTORY_PERMISSIONS
           ${CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS})
    endwhile()
  ]])
endfunction()
