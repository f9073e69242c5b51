# Reads the layer table, scripts/layers.txt, so that every library links exactly the folders its line
# names (the layer check of the tests reads the same file). Sets, in the caller's scope:
#   CORVANTA_LAYER_FOLDERS    every folder of the table, in table (build) order
#   CORVANTA_LIBRARY_FOLDERS  the folders that are libraries of the program (not main, tests, scripts)
#   CORVANTA_USES_<name>      the folders on a folder's line; <name> is the folder with '/' as '_'
set(CORVANTA_LAYER_TABLE "${PROJECT_SOURCE_DIR}/scripts/layers.txt")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${CORVANTA_LAYER_TABLE}")

# The name part of a folder's targets: gui/platform -> gui_platform.
function(corvanta_folder_name folder out)
  string(REPLACE "/" "_" name "${folder}")
  set(${out} "${name}" PARENT_SCOPE)
endfunction()

file(STRINGS "${CORVANTA_LAYER_TABLE}" corvanta_layer_lines)
set(CORVANTA_LAYER_FOLDERS)
set(CORVANTA_LIBRARY_FOLDERS)
foreach(line IN LISTS corvanta_layer_lines)
  string(REGEX REPLACE "#.*" "" line "${line}")
  string(STRIP "${line}" line)
  if(line STREQUAL "")
    continue()
  endif()
  if(NOT line MATCHES "^([^: \t]+)[ \t]*:(.*)$")
    message(FATAL_ERROR "${CORVANTA_LAYER_TABLE}: \"${line}\" is no \"folder: folders it builds on\"")
  endif()
  set(folder "${CMAKE_MATCH_1}")
  string(STRIP "${CMAKE_MATCH_2}" uses)
  separate_arguments(uses UNIX_COMMAND "${uses}")
  corvanta_folder_name("${folder}" name)
  list(APPEND CORVANTA_LAYER_FOLDERS "${folder}")
  set(CORVANTA_USES_${name} ${uses})
  if(NOT folder STREQUAL "main" AND NOT folder MATCHES "^(tests|scripts)/")
    list(APPEND CORVANTA_LIBRARY_FOLDERS "${folder}")
  endif()
endforeach()
unset(corvanta_layer_lines)

# The targets a folder links: corvanta_<name> of every folder on its line.
function(corvanta_layer_links folder out)
  corvanta_folder_name("${folder}" name)
  set(links)
  foreach(used IN LISTS CORVANTA_USES_${name})
    corvanta_folder_name("${used}" used_name)
    list(APPEND links corvanta_${used_name})
  endforeach()
  set(${out} ${links} PARENT_SCOPE)
endfunction()
