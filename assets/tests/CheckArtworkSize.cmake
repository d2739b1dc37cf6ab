# Fails when the committed PNG files together weigh more than LIMIT bytes. Deflated, and in
# grey channels, they take about 23 KB, the larger pictures for scaled displays included; the
# 40-pixel pictures and the icons written without compression would take about 190 KB on their
# own.
#   cmake -DROOT=<folder> -DFILES=<a;b;...> -DLIMIT=<bytes> -P CheckArtworkSize.cmake
set(total 0)
foreach(file IN LISTS FILES)
  if(NOT EXISTS ${ROOT}/${file})
    message(FATAL_ERROR "${ROOT}/${file} is missing")
  endif()
  file(SIZE ${ROOT}/${file} size)
  math(EXPR total "${total} + ${size}")
endforeach()
if(total GREATER LIMIT)
  message(FATAL_ERROR "the PNG files weigh ${total} bytes, more than ${LIMIT}")
endif()
message(STATUS "the PNG files weigh ${total} bytes, at most ${LIMIT}")
