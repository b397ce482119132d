# Run as a script (cmake -P) over the files of one library, FILES joined by "|": an #include
# written with ".." is refused. A file's own folder is searched first for a quoted include, so
# ".." from there reaches the headers of any layer, past the one folder of headers the build
# gives a layer to see; the layers hold only while no include climbs out so.
string(REPLACE "|" ";" files "${FILES}")
set(refused)
foreach(file ${files})
  file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"][^>\"]*\\.\\.")
  foreach(line ${lines})
    string(STRIP "${line}" line)
    list(APPEND refused "${file}: ${line}")
  endforeach()
endforeach()
if(refused)
  list(JOIN refused "\n  " shown)
  message(FATAL_ERROR "an include written with .. reaches past the layers, "
                      "so each header is named from its layer's folder (\"cards/card.hpp\"):\n  ${shown}")
endif()
file(TOUCH ${STAMP})
