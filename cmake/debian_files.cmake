# The two files Debian asks of every package's documentation folder, made from the project's
# own: the copyright in its machine-readable form, from LICENSE, and the changelog, compressed.

# copyright: the Expat (MIT) licence of LICENSE, with whose it is. The holder is said once, in
# DEALWISE_COPYRIGHT; LICENSE must say the same.
function(dw_copyright_file output)
  file(READ ${CMAKE_SOURCE_DIR}/LICENSE licence)
  string(FIND "${licence}" "Copyright (c) ${DEALWISE_COPYRIGHT}\n" holder)
  string(FIND "${licence}" "Permission is hereby granted" terms_start)
  if(holder EQUAL -1 OR terms_start EQUAL -1)
    message(FATAL_ERROR "LICENSE does not read as the MIT licence of ${DEALWISE_COPYRIGHT}")
  endif()
  string(SUBSTRING "${licence}" ${terms_start} -1 terms)
  string(STRIP "${terms}" terms)
  # Each line of the licence's text one blank in, a blank line as " .".
  string(REGEX REPLACE "\n\n" "\n.\n" terms "${terms}")
  string(REGEX REPLACE "\n" "\n " terms "${terms}")
  file(WRITE ${output}
    "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
    "Upstream-Name: dealwise\n"
    "\n"
    "Files: *\n"
    "Copyright: ${DEALWISE_COPYRIGHT}\n"
    "License: Expat\n"
    " ${terms}\n")
endfunction()

# changelog.gz, compressed as the manual pages are (gzip -9n: no name, no time, so the same
# bytes every build). Sets DW_CHANGELOG to the file to install.
function(dw_changelog_file)
  set(source ${CMAKE_SOURCE_DIR}/packaging/debian/changelog)
  if(NOT DW_GZIP)
    set(DW_CHANGELOG ${source} PARENT_SCOPE)
    return()
  endif()
  set(compressed ${CMAKE_BINARY_DIR}/changelog.gz)
  add_custom_command(OUTPUT ${compressed}
    COMMAND ${DW_GZIP} -9nc ${source} > ${compressed}
    DEPENDS ${source})
  add_custom_target(changelog ALL DEPENDS ${compressed})
  set(DW_CHANGELOG ${compressed} PARENT_SCOPE)
endfunction()
