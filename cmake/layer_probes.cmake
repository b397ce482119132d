# Checks that the layers hold. A probe is one file, compiled with the include directories of
# a layer, that includes one header. A header of the layer itself or of a layer below it must
# be found; a header of a layer above it must not be, so the probe fails on exactly that
# include. The probes are targets outside the normal build; each test builds one.
function(dw_layer_probe layer header expect)
  string(MAKE_C_IDENTIFIER "${layer}_${header}" probe)
  set(source ${CMAKE_BINARY_DIR}/layer_probes/${probe}.cpp)
  file(WRITE ${source} "#include \"${header}\"\n")
  add_library(probe_${probe} OBJECT EXCLUDE_FROM_ALL ${source})
  target_link_libraries(probe_${probe} PRIVATE ${layer})

  set(test Layers.${layer}_${expect}_${header})
  add_test(NAME ${test} COMMAND ${CMAKE_COMMAND} --build ${CMAKE_BINARY_DIR} --target probe_${probe})
  # Every probe builds in the one build tree, so they take turns.
  set_tests_properties(${test} PROPERTIES RESOURCE_LOCK build_tree)
  if(expect STREQUAL "sees")
    return()
  endif()
  string(REPLACE "." "\\." missing "${header}: No such file or directory")
  set_tests_properties(${test} PROPERTIES PASS_REGULAR_EXPRESSION "${missing}")
endfunction()

# A file of a layer's own folder that includes a header of a layer above it through "..", as
# "../advisor/chart.hpp" in src/cards would: the probe's tree mirrors src/ (the layer's folder,
# and the other layer's linked in beside it) so that nothing is written into the sources. The
# file's own folder is searched first for a quoted include, so the include itself is found:
# one probe shows that the file compiles, the other that the build's check refuses it.
function(dw_parent_include_probe layer dir header)
  string(MAKE_C_IDENTIFIER "${layer}_through_parent_${header}" probe)
  set(tree ${CMAKE_BINARY_DIR}/layer_probes/${probe})
  string(REGEX REPLACE "/.*" "" other ${header})
  file(REMOVE_RECURSE ${tree})
  file(MAKE_DIRECTORY ${tree}/${dir})
  file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${other} ${tree}/${other} SYMBOLIC)
  file(RELATIVE_PATH path ${tree}/${dir} ${tree}/${header})
  set(source ${tree}/${dir}/probe.cpp)
  file(WRITE ${source} "#include \"${path}\"\n")

  add_library(probe_${probe}_unchecked OBJECT EXCLUDE_FROM_ALL ${source})
  target_link_libraries(probe_${probe}_unchecked PRIVATE ${layer})
  set(test Layers.${layer}_would_see_${path})
  add_test(NAME ${test} COMMAND ${CMAKE_COMMAND} --build ${CMAKE_BINARY_DIR} --target probe_${probe}_unchecked)
  set_tests_properties(${test} PROPERTIES RESOURCE_LOCK build_tree)

  add_library(probe_${probe} OBJECT EXCLUDE_FROM_ALL ${source})
  target_link_libraries(probe_${probe} PRIVATE ${layer})
  dw_refuse_parent_includes(probe_${probe} ${source})
  set(test Layers.${layer}_refuses_${path})
  add_test(NAME ${test} COMMAND ${CMAKE_COMMAND} --build ${CMAKE_BINARY_DIR} --target probe_${probe})
  set_tests_properties(${test} PROPERTIES RESOURCE_LOCK build_tree PASS_REGULAR_EXPRESSION
                       "an include written with \\.\\.")
endfunction()
