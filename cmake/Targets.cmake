# The two functions with which a folder declares itself: velmora_library and velmora_program.
#
# Both take the folder's *.cpp files at any depth, apart from tests/ (which becomes <name>_tests), content/
# (generators, see Content.cmake) and sub-folders that declare themselves.
#
#   USES       libraries whose headers this one's headers include
#   PRIVATE    libraries that only its sources include
#   TEST_USES  what the tests need besides
#   CONTENT_USES  what a program's generator needs besides databuild

set(VELMORA_PROGRAM_DIR ${PROJECT_BINARY_DIR}/bin)

# Every file starts with the same standard headers, and every test with the test framework's: parsed once into a
# precompiled header, they no longer cost more than a second per file, and Qt's no longer two or three in the code that
# uses Qt. A precompiled header serves only files compiled with the same flags. The shipped code shares one, and its
# code that uses Qt another with Qt's most used headers; both are compiled as the libraries are (-fPIC), and a
# program's main.cpp is compiled with -fPIC too so that it can use them. The tests share a third: they are all compiled
# with -O0 -fPIC, and tests that set flags of their own (such as another -O) turn it off with the target property
# DISABLE_PRECOMPILE_HEADERS. The headers come only from outside libraries that the target uses anyway, so they let no
# target see another's headers.
option(VELMORA_PRECOMPILED_HEADERS "Share precompiled headers between the shipped code and between the tests" ON)
set(VELMORA_STANDARD_HEADERS <algorithm> <array> <cmath> <cstdint> <filesystem> <functional> <map> <memory> <optional>
  <set> <span> <string> <string_view> <vector>)
if(VELMORA_PRECOMPILED_HEADERS AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/pch/empty.cpp CONTENT "")
  add_library(velmora_pch OBJECT EXCLUDE_FROM_ALL ${PROJECT_BINARY_DIR}/pch/empty.cpp)
  target_precompile_headers(velmora_pch PRIVATE ${VELMORA_STANDARD_HEADERS})

  add_library(velmora_qt_pch OBJECT EXCLUDE_FROM_ALL ${PROJECT_BINARY_DIR}/pch/empty.cpp)
  target_precompile_headers(velmora_qt_pch PRIVATE ${VELMORA_STANDARD_HEADERS} <QApplication> <QBoxLayout> <QDialog>
    <QKeyEvent> <QLabel> <QPainter> <QPushButton> <QScreen> <QTimer> <QWidget>)
  target_link_libraries(velmora_qt_pch PRIVATE Qt6::Widgets)

  add_library(velmora_tests_pch OBJECT EXCLUDE_FROM_ALL ${PROJECT_BINARY_DIR}/pch/empty.cpp)
  target_precompile_headers(velmora_tests_pch PRIVATE <gmock/gmock.h> <gtest/gtest.h> ${VELMORA_STANDARD_HEADERS})
  set_target_properties(velmora_tests_pch PROPERTIES POSITION_INDEPENDENT_CODE OFF)
  target_link_libraries(velmora_tests_pch PRIVATE GTest::gmock)
  target_compile_options(velmora_tests_pch PRIVATE ${CMAKE_CXX_COMPILE_OPTIONS_PIE} -O0 -fPIC)
endif()

# The shipped code's precompiled header for `target`, the one with Qt's headers if `libraries` hold Qt.
function(velmora_shipped_pch target libraries)
  if(TARGET velmora_pch)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE")
      target_compile_options(${target} PRIVATE -fPIC)
    endif()
    if(CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
      # Once the standard headers come precompiled, GCC 12 reports at -O2 writes past the end inside std::string's
      # inlined copies that cannot happen, in files that change from one version of the code to the next. The
      # sanitizers check the real bounds when the tests run.
      target_compile_options(${target} PRIVATE -Wno-stringop-overflow -Wno-array-bounds)
    endif()
    if(Qt6::Widgets IN_LIST libraries)
      target_precompile_headers(${target} REUSE_FROM velmora_qt_pch)
    else()
      target_precompile_headers(${target} REUSE_FROM velmora_pch)
    endif()
  endif()
endfunction()

function(velmora_folder_sources result)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.cpp)
  list(FILTER sources EXCLUDE REGEX "^(tests|content)/")
  file(GLOB nested RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} */CMakeLists.txt)
  foreach(file IN LISTS nested)
    cmake_path(GET file PARENT_PATH folder)
    list(FILTER sources EXCLUDE REGEX "^${folder}/")
  endforeach()
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Headers are included by their path from the top ("base/text.h"), but the top is on nobody's include path. Each
# target offers a link to its own folder only, so including against the order of the layers does not compile.
function(velmora_folder_library target sources)
  cmake_path(RELATIVE_PATH CMAKE_CURRENT_SOURCE_DIR BASE_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE folder)
  set(root ${PROJECT_BINARY_DIR}/include/${target})
  cmake_path(GET folder PARENT_PATH parent)
  file(MAKE_DIRECTORY ${root}/${parent})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} SYMBOLIC)
  if(NOT sources)
    set(sources ${root}/empty.cpp)
    file(CONFIGURE OUTPUT ${sources} CONTENT "")
  endif()
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${root})
endfunction()

set(velmora_long_tests 6admin trainhub suite)

function(velmora_folder_tests name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS tests/*.cpp)
  if(NOT sources)
    # A program in the catalogue gets the tests that every exercise gets, even before it has tests of its own.
    if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/data/catalogue.txt)
      return()
    endif()
    set(sources ${PROJECT_BINARY_DIR}/include/${name}_tests.cpp)
    file(CONFIGURE OUTPUT ${sources} CONTENT "")
  endif()
  add_executable(${name}_tests ${sources})
  target_link_libraries(${name}_tests PRIVATE ${ARGN} GTest::gmock GTest::gtest_main)
  if(testing IN_LIST ARGN)
    add_dependencies(${name}_tests shared_content)
  endif()
  # Test code runs once; optimising it costs more time than it saves.
  target_compile_options(${name}_tests PRIVATE -O0 -fPIC)
  if(TARGET velmora_tests_pch)
    target_precompile_headers(${name}_tests REUSE_FROM velmora_tests_pch)
  endif()
  # These hold the longest tests (the damaged files of the main program and the administration, the suite's kills and
  # whole roads). ctest starts them first, so that a checkout without timings of its own does not end waiting on them.
  set(cost 0)
  if(name IN_LIST velmora_long_tests)
    set(cost 100)
  endif()
  gtest_discover_tests(${name}_tests TEST_PREFIX "${name}." DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
    NO_PRETTY_VALUES PROPERTIES TIMEOUT 600 COST ${cost})
endfunction()

function(velmora_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES;PRIVATE;TEST_USES")
  velmora_folder_sources(sources)
  velmora_folder_library(${name} "${sources}")
  target_link_libraries(${name} PUBLIC ${arg_USES} PRIVATE ${arg_PRIVATE})
  velmora_shipped_pch(${name} "${arg_USES};${arg_PRIVATE}")
  velmora_folder_tests(${name} ${name} ${arg_TEST_USES})
endfunction()

# A program outside the catalogue damages the files it reads in its own tests (testing/damage.h); one that does not
# gets a failing test that says so, so that a new program cannot be left out.
function(velmora_expect_damaged_files_test name)
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/data/catalogue.txt)
    return()
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS tests/*.cpp)
  foreach(source IN LISTS sources)
    file(STRINGS ${source} uses REGEX "forEachDamagedFile|damageFile")
    if(uses)
      return()
    endif()
  endforeach()
  add_test(NAME ${name}.DamagedFiles.TestedByTheProgram
    COMMAND sh -c "echo '${name} has no test that damages the files it reads (testing/damage.h)'; exit 1")
endfunction()

# A program with its tests and content. Its main.cpp is compiled a second time into the tests, with main renamed
# to programMain, so that the player runs the very code that is shipped.
function(velmora_program name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES;PRIVATE;TEST_USES;CONTENT_USES")
  velmora_folder_sources(sources)
  list(REMOVE_ITEM sources main.cpp)
  velmora_folder_library(${name}_code "${sources}")
  target_link_libraries(${name}_code PUBLIC ${arg_USES} PRIVATE ${arg_PRIVATE})
  velmora_shipped_pch(${name}_code "${arg_USES};${arg_PRIVATE}")

  add_executable(${name} main.cpp)
  target_link_libraries(${name} PRIVATE ${name}_code ${arg_PRIVATE})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${VELMORA_PROGRAM_DIR})
  velmora_shipped_pch(${name} "${arg_USES};${arg_PRIVATE}")
  set_property(GLOBAL APPEND PROPERTY VELMORA_PROGRAMS ${name})

  add_library(${name}_entry STATIC EXCLUDE_FROM_ALL main.cpp)
  # Without the shipped code's precompiled header, which cannot serve a file with a macro named main.
  target_compile_definitions(${name}_entry PRIVATE main=programMain)
  target_link_libraries(${name}_entry PUBLIC ${name}_code PRIVATE ${arg_PRIVATE})

  velmora_folder_tests(${name} ${name}_entry testing ${arg_TEST_USES})
  velmora_content(${name} ${arg_CONTENT_USES})
  if(TARGET ${name}_tests)
    add_dependencies(${name}_tests ${name} ${name}_content)
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/data/catalogue.txt)
      target_link_libraries(${name}_tests PRIVATE every_exercise)
    endif()
  endif()
  velmora_expect_damaged_files_test(${name})
endfunction()
