# hgflange_include_root(TARGET FOLDER): TARGET exports the top-level FOLDER alone, so that its headers are
# included as "FOLDER/name.h" and no other folder of the source tree is reachable through it. The include
# directory is a folder of the build tree that holds one link, named FOLDER, to the source folder: a library
# reaches only the headers of the libraries it links, and a layer that includes one above it fails to build.
function(hgflange_include_root target folder)
  set(root ${CMAKE_BINARY_DIR}/include_roots/${folder})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()
