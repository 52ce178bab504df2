# Builds the help library PMZEBLO.HLP from the help sources: the library header line followed
# by every resources/help/*.panels file in name order.
# Usage: cmake -DSOURCE_DIR=<resources/help> -DOUTPUT=<file> -P ZebloHelp.cmake
cmake_minimum_required(VERSION 3.25)
file(GLOB sources "${SOURCE_DIR}/*.panels")
list(SORT sources)
set(library "ZEBLO help library 1\n")
set(panels "")
foreach(source IN LISTS sources)
  file(READ "${source}" text)
  # A panel number may stand only once in the library: the help manager refuses the file else.
  string(REGEX MATCHALL "(^|\n)= [0-9]+ " headings "${text}")
  foreach(heading IN LISTS headings)
    string(REGEX MATCH "[0-9]+" panel "${heading}")
    if(panel IN_LIST panels)
      message(FATAL_ERROR "help panel ${panel} is written twice (again in ${source})")
    endif()
    list(APPEND panels ${panel})
  endforeach()
  string(APPEND library "${text}\n")
endforeach()
file(WRITE "${OUTPUT}.tmp" "${library}")
file(RENAME "${OUTPUT}.tmp" "${OUTPUT}")
