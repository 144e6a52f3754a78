# Copies the program folder's files (everything in assets/ but the built-in pictures) beside
# the executable.
if(EXISTS "${SRC}")
  file(GLOB entries RELATIVE "${SRC}" "${SRC}/*")
  foreach(entry IN LISTS entries)
    if(NOT entry STREQUAL "builtin")
      file(COPY "${SRC}/${entry}" DESTINATION "${DST}")
    endif()
  endforeach()
endif()
