# corvanta_library(folder externals...): one static library per source folder, named corvanta_<name>
# (the folder with '/' as '_'), linked to the libraries of the folders on its line of the layer table
# and to the given outside libraries. Sources are found by glob so that a new file needs no edit
# here. A folder without sources yet becomes an interface library, so the layers above can already
# link to it.
function(corvanta_library folder)
  corvanta_folder_name("${folder}" name)
  corvanta_layer_links("${folder}" layers)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       "${PROJECT_SOURCE_DIR}/${folder}/*.cpp" "${PROJECT_SOURCE_DIR}/${folder}/*.c")
  set(target corvanta_${name})
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${target} PUBLIC ${layers} ${ARGN})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${target} INTERFACE ${layers} ${ARGN})
  endif()
endfunction()
