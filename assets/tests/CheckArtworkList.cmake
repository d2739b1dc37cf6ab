# Fails unless the generator wrote exactly the files cmake/Artwork.cmake lists: the sizes are
# named both there and in the generator, and a file written but not listed would be neither
# committed-checked nor installed, one listed but not written would be missing.
#   cmake -DROOT=<generated folder> -DFILES=<a;b;...> -P CheckArtworkList.cmake
get_filename_component(root ${ROOT} ABSOLUTE)
file(GLOB_RECURSE written RELATIVE ${root} ${root}/*)
set(unlisted ${written})
list(REMOVE_ITEM unlisted ${FILES})
set(unwritten ${FILES})
list(REMOVE_ITEM unwritten ${written})
if(unlisted OR unwritten)
  message(FATAL_ERROR "the generator wrote files the list does not name: [${unlisted}]; "
                      "the list names files the generator did not write: [${unwritten}]")
endif()
list(LENGTH written count)
message(STATUS "the generator wrote the ${count} files the list names")
