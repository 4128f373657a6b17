# Turns the data/ and content/ folders into the files of an installation (see docs/content.md).
#
# Every step (a data folder, a speech source, a generator, the catalogue) writes into the one content tree and leaves a
# manifest of its files and their checksums. A manifest is rewritten only when it differs, so that a step which gives
# the same files again does not set off the steps after it.

set(VELMORA_CONTENT_DIR ${PROJECT_BINARY_DIR}/content)
set(VELMORA_MANIFEST_DIR ${PROJECT_BINARY_DIR}/manifests)

set(dataFolders data */data ddraw/*/data exercises/*/data tools/*/data)
list(TRANSFORM dataFolders PREPEND ${PROJECT_SOURCE_DIR}/)
list(TRANSFORM dataFolders APPEND /catalogue.txt OUTPUT_VARIABLE patterns)
file(GLOB VELMORA_CATALOGUES CONFIGURE_DEPENDS ${patterns})
list(TRANSFORM dataFolders APPEND /[A-Z]*/* OUTPUT_VARIABLE patterns)
file(GLOB VELMORA_LANGUAGE_FILES LIST_DIRECTORIES false CONFIGURE_DEPENDS ${patterns})

# velmora_step(<step> <variable for its manifest> RUN <program> <arguments>... SOURCES <files>... AFTER <manifests>...)
function(velmora_step step result)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "RUN;SOURCES;AFTER")
  set(manifest ${VELMORA_MANIFEST_DIR}/${step}.files)
  # The list of sources is a source too: without it, removing a file would go unnoticed.
  set(sourceList ${VELMORA_MANIFEST_DIR}/${step}.sources)
  file(CONFIGURE OUTPUT ${sourceList} CONTENT "@arg_SOURCES@" @ONLY)
  list(POP_FRONT arg_RUN program)
  add_custom_command(OUTPUT ${manifest}
    COMMAND ${program} ${VELMORA_CONTENT_DIR} ${manifest} ${arg_RUN}
    DEPENDS ${program} ${sourceList} ${arg_SOURCES} ${arg_AFTER}
    COMMENT "Building content: ${step}" VERBATIM)
  set_property(GLOBAL APPEND PROPERTY VELMORA_MANIFESTS ${manifest})
  set(${result} ${manifest} PARENT_SCOPE)
endfunction()

# The steps for one data folder. The first manifest is that of its texts and tables; speech follows.
function(velmora_data_steps name folder result)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*)
  list(FILTER sources EXCLUDE REGEX "/data/(content/|CMakeLists.txt$)")
  set(speeches ${sources})
  list(FILTER speeches INCLUDE REGEX "\\.speech$")
  list(FILTER sources EXCLUDE REGEX "\\.speech$")

  set(manifests)
  if(sources)
    velmora_step(${name} manifests RUN databuild_tool folder ${folder} ${VELMORA_CATALOGUES}
      SOURCES ${sources} ${VELMORA_CATALOGUES})
  endif()
  foreach(speech IN LISTS speeches)
    file(RELATIVE_PATH step ${folder} ${speech})
    string(MAKE_C_IDENTIFIER ${step} step)
    velmora_step(${name}.${step} manifest RUN databuild_tool speech ${folder} ${speech} SOURCES ${speech})
    list(APPEND manifests ${manifest})
  endforeach()
  set(${result} ${manifests} PARENT_SCOPE)
endfunction()

# Builds the *.cpp files of a folder into <name>_generator and runs it.
function(velmora_generator_step name folder result)
  cmake_parse_arguments(PARSE_ARGV 3 arg "" "" "USES;AFTER")
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${folder}/*)
  set(code ${files})
  list(FILTER code INCLUDE REGEX "\\.cpp$")
  list(FILTER files EXCLUDE REGEX "\\.(cpp|h)$")
  set(${result} "" PARENT_SCOPE)
  if(NOT code)
    return()
  endif()
  add_executable(${name}_generator ${code})
  target_include_directories(${name}_generator PRIVATE ${folder})
  target_link_libraries(${name}_generator PRIVATE databuild_generator_main ${arg_USES})
  velmora_step(${name}.generator manifest RUN ${name}_generator ${folder} SOURCES ${files} AFTER ${arg_AFTER})
  set(${result} ${manifest} PARENT_SCOPE)
endfunction()

# The target <name>_content for the program of the current folder. Further arguments are its generator's libraries.
function(velmora_content name)
  velmora_data_steps(${name} ${CMAKE_CURRENT_SOURCE_DIR}/data data)
  get_property(shared GLOBAL PROPERTY VELMORA_SHARED_MANIFESTS)
  velmora_generator_step(${name} ${CMAKE_CURRENT_SOURCE_DIR}/content generated
    USES databuild_drawing ${ARGN} AFTER ${shared} ${data})
  add_custom_target(${name}_content DEPENDS ${data} ${generated})
  if(${CMAKE_CURRENT_SOURCE_DIR}/data/catalogue.txt IN_LIST VELMORA_CATALOGUES)
    add_custom_command(TARGET ${name}_content POST_BUILD VERBATIM
      COMMAND databuild_tool ${VELMORA_CONTENT_DIR} - check
        ${PROJECT_SOURCE_DIR}/data/catalogue.txt ${CMAKE_CURRENT_SOURCE_DIR}/data/catalogue.txt)
  endif()
  add_dependencies(${name}_content shared_content)
  add_dependencies(content ${name}_content)
endfunction()

# For data/CMakeLists.txt: the catalogue tables and the files of the top-level data folder.
function(velmora_shared_data)
  set(names ${VELMORA_LANGUAGE_FILES})
  list(JOIN names "\n" names)
  file(CONFIGURE OUTPUT ${VELMORA_MANIFEST_DIR}/language_files CONTENT "@names@" @ONLY)
  velmora_step(catalogue tables RUN databuild_tool catalogue ${VELMORA_MANIFEST_DIR}/language_files ${VELMORA_CATALOGUES}
    SOURCES ${VELMORA_MANIFEST_DIR}/language_files ${VELMORA_CATALOGUES})
  velmora_data_steps(shared ${CMAKE_CURRENT_SOURCE_DIR} data)
  add_custom_target(shared_data DEPENDS ${tables} ${data})
  add_custom_target(shared_content)
  add_dependencies(shared_content shared_data)
  add_dependencies(content shared_content)
  set_property(GLOBAL PROPERTY VELMORA_SHARED_DATA ${data})
  set_property(GLOBAL PROPERTY VELMORA_SHARED_MANIFESTS ${data})
endfunction()

# For data/CMakeLists.txt: the generator in data/content/<name>/. It runs after the shared data folder is built.
function(velmora_shared_generator name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES")
  get_property(data GLOBAL PROPERTY VELMORA_SHARED_DATA)
  velmora_generator_step(${name} ${CMAKE_CURRENT_SOURCE_DIR}/content/${name} generated USES ${arg_USES} AFTER ${data})
  add_custom_target(${name}_content DEPENDS ${generated})
  add_dependencies(${name}_content shared_data)
  add_dependencies(shared_content ${name}_content)
  set_property(GLOBAL APPEND PROPERTY VELMORA_SHARED_MANIFESTS ${generated})
endfunction()

# Lists the steps and the programs once all are declared. `shipped` is what an installation needs, without the tests.
function(velmora_finish_content)
  get_property(manifests GLOBAL PROPERTY VELMORA_MANIFESTS)
  list(JOIN manifests "\n" manifests)
  file(CONFIGURE OUTPUT ${VELMORA_MANIFEST_DIR}/steps CONTENT "@manifests@" @ONLY)
  get_property(programs GLOBAL PROPERTY VELMORA_PROGRAMS)
  add_custom_target(shipped)
  add_dependencies(shipped content installer ${programs})
  list(JOIN programs "\n" programs)
  file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/programs CONTENT "@programs@" @ONLY)
endfunction()

# All content ends with a check of the whole tree, which also clears away what steps that no longer exist have left.
add_custom_target(content ALL
  COMMAND databuild_tool ${VELMORA_CONTENT_DIR} ${VELMORA_MANIFEST_DIR}/steps tidy
  COMMENT "Checking the content" VERBATIM)
cmake_language(DEFER CALL velmora_finish_content)

# Programs' generators run after the shared content, so its steps are declared first.
add_subdirectory(${PROJECT_SOURCE_DIR}/data)
