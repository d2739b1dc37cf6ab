# Unpacks the portable zip and checks that it holds one folder with the game as built and its
# licence, and nothing else.
#   cmake -DZIP=... -DPROGRAM=... -DLICENCE=... -DWORK=... -P CheckPortableZip.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(ARCHIVE_EXTRACT INPUT ${ZIP} DESTINATION ${WORK})

file(GLOB_RECURSE found LIST_DIRECTORIES false RELATIVE ${WORK} ${WORK}/*)
list(SORT found)
set(expected Morlune/LICENSE.txt Morlune/morlune.exe)
if(NOT found STREQUAL expected)
  message(FATAL_ERROR "the zip holds [${found}], not [${expected}]")
endif()
foreach(pair "morlune.exe;${PROGRAM}" "LICENSE.txt;${LICENCE}")
  list(GET pair 0 name)
  list(GET pair 1 original)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/Morlune/${name} ${original}
                  RESULT_VARIABLE differs)
  if(differs)
    message(FATAL_ERROR "Morlune/${name} in the zip is not ${original}")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
message(STATUS "the zip holds Morlune/morlune.exe as built and its licence")
