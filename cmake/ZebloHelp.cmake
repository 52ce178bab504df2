# Builds the help library PMZEBLO.HLP from the help sources: the library header line followed
# by every resources/help/*.panels file in name order.
# Usage: cmake -DSOURCE_DIR=<resources/help> -DOUTPUT=<file> -P ZebloHelp.cmake
file(GLOB sources "${SOURCE_DIR}/*.panels")
list(SORT sources)
set(library "ZEBLO help library 1\n")
foreach(source IN LISTS sources)
  file(READ "${source}" text)
  string(APPEND library "${text}\n")
endforeach()
file(WRITE "${OUTPUT}.tmp" "${library}")
file(RENAME "${OUTPUT}.tmp" "${OUTPUT}")
