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
