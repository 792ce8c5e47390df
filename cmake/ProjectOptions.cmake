# Compile options shared by every target of the project, and helpers to declare them.
add_library(tangram_options INTERFACE)
target_compile_options(tangram_options INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast -Wcast-align
  -Woverloaded-virtual -Wnull-dereference -Wimplicit-fallthrough)
if(TANGRAM_WERROR)
  target_compile_options(tangram_options INTERFACE -Werror)
endif()
if(TANGRAM_SANITIZE)
  target_compile_options(tangram_options INTERFACE
    -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(tangram_options INTERFACE -fsanitize=address,undefined)
endif()
# A fuzz build gives the fuzzer the coverage of every library, not only of the harness, and
# checks everything it runs with the sanitizers.
if(TANGRAM_FUZZ)
  target_compile_options(tangram_options INTERFACE
    -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(tangram_options INTERFACE -fsanitize=address,undefined)
endif()

# A static library made of every source file below the calling folder.
# Usage: tangram_library(NAME DEPENDS dep...)
function(tangram_library name)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC tangram_options ${ARG_DEPENDS})
endfunction()

# A GoogleTest program made of every test source below the calling folder, registered with CTest.
# ONE_PROCESS registers the whole program as one CTest entry, for programs whose cases share a
# server that should start once per run, not once per case.
# A subfolder with a CMakeLists.txt of its own makes a program of its own and is left out.
function(tangram_test_program name)
  cmake_parse_arguments(ARG "ONE_PROCESS" "" "DEPENDS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB_RECURSE own_lists CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  foreach(list_file ${own_lists})
    get_filename_component(own_folder ${list_file} DIRECTORY)
    list(FILTER sources EXCLUDE REGEX "^${own_folder}/")
  endforeach()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE tangram_options ${ARG_DEPENDS} GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    TANGRAM_SOURCE_DIR="${PROJECT_SOURCE_DIR}" TANGRAM_BIN_DIR="${CMAKE_BINARY_DIR}/bin")
  if(ARG_ONE_PROCESS)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES TIMEOUT 300)
    return()
  endif()
  include(GoogleTest)
  # Parameter values print as memory bytes for structs; names by index or by the case's own
  # name stay the same from run to run.
  gtest_discover_tests(${name} TEST_PREFIX "${name}." DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES
                       PROPERTIES TIMEOUT 120)
endfunction()
