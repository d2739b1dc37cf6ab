# The artwork under assets/, listed once for everything that builds it in, installs it or
# checks it: the Qt resources, the Windows resource script, the installed icons and the
# generator's tests. Paths are relative to MORLUNE_ARTWORK_DIR.
set(MORLUNE_ARTWORK_DIR ${PROJECT_SOURCE_DIR}/assets)

# The cell pictures in the order of CellImage, as <name>:<resource>. Each is drawn into
# pictures/<name>.png, and the Windows program carries it under the resource id that
# ui/win32/ResourceIds.h names <resource>.
set(MORLUNE_CELL_PICTURES
  empty:MORLUNE_EMPTY_CELL_PICTURE
  cat:MORLUNE_CAT_PICTURE
  cross:MORLUNE_CROSS_PICTURE
  fence:MORLUNE_FENCE_PICTURE)

# The same four pictures drawn larger, for displays scaled to 125%, 150%, 200% and 300%: a
# picture of n pixels shows a cell at n / 40 device pixels per board pixel, and every size is
# a multiple of 5, so the cells' pitches and the odd rows' shift stay whole device pixels
# (IsDevicePictureSize in surface/include/morlune/DeviceScaling.h; the surface's tests check
# this list against it).
# Each is drawn into pictures/<name>-<size>.png; the Windows program carries it under the id
# MorluneScaledPictureId computes (ui/win32/ResourceIds.h gives the same rule).
set(MORLUNE_CELL_PICTURE_SIZES 50 60 80 120)

# The icon is drawn square at these sizes into icon/morlune-<size>.png. The program carries
# the ones title bars, task bars and window switchers ask for; launchers take the installed
# theme icons, which include the largest, and the scalable one for any larger size.
set(MORLUNE_ICON_SIZES 16 32 48 64 128 256)
set(MORLUNE_PROGRAM_ICON_SIZES 16 32 48 64 128)
# Drawn the same way for the web site alone, for a phone's home screen: 180 for Apple's touch
# icon, 192 and 512 for the web app manifest. Neither installed nor built into the programs.
set(MORLUNE_HOME_SCREEN_ICON_SIZES 180 192 512)
# The maskable icon, opaque to its edges for a launcher to cut to its own shape, drawn into
# icon/morlune-maskable-<size>.png; for the manifest, which scales it to the size it needs.
set(MORLUNE_MASKABLE_ICON_SIZES 512)
set(MORLUNE_SCALABLE_ICON icon/morlune.svg)
set(MORLUNE_WINDOWS_ICON icon/morlune.ico)

# The cell pictures as two lists in the same order: the files, and their Windows resource ids.
set(MORLUNE_CELL_PICTURE_FILES)
set(MORLUNE_CELL_PICTURE_RESOURCE_IDS)
foreach(entry IN LISTS MORLUNE_CELL_PICTURES)
  string(REPLACE ":" ";" entry "${entry}")
  list(GET entry 0 name)
  list(GET entry 1 resource_id)
  list(APPEND MORLUNE_CELL_PICTURE_FILES pictures/${name}.png)
  list(APPEND MORLUNE_CELL_PICTURE_RESOURCE_IDS ${resource_id})
endforeach()

# The larger pictures, size by size and within a size in the order of CellImage, with their
# Windows resource ids: 1000 + 10 * size + the picture's place in that order.
set(MORLUNE_SCALED_CELL_PICTURE_FILES)
set(MORLUNE_SCALED_CELL_PICTURE_RESOURCE_IDS)
foreach(size IN LISTS MORLUNE_CELL_PICTURE_SIZES)
  set(place 0)
  foreach(file IN LISTS MORLUNE_CELL_PICTURE_FILES)
    string(REGEX REPLACE "\\.png$" "-${size}.png" scaled_file ${file})
    math(EXPR resource_id "1000 + 10 * ${size} + ${place}")
    list(APPEND MORLUNE_SCALED_CELL_PICTURE_FILES ${scaled_file})
    list(APPEND MORLUNE_SCALED_CELL_PICTURE_RESOURCE_IDS ${resource_id})
    math(EXPR place "${place} + 1")
  endforeach()
endforeach()

# The sizes for C++: the generator draws them, the front ends load them.
string(JOIN ", " morlune_picture_sizes_text ${MORLUNE_CELL_PICTURE_SIZES})
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/artwork-list/morlune/CellPictureSizes.h CONTENT
"// Written by cmake/Artwork.cmake from its list; edit the list there.
#pragma once

namespace morlune {

// The sizes, in device pixels, of the larger cell pictures drawn beside the 40-pixel ones.
inline constexpr int ScaledCellPictureSizes[] = {${morlune_picture_sizes_text}};

}  // namespace morlune
")
string(JOIN ", " morlune_program_icon_sizes_text ${MORLUNE_PROGRAM_ICON_SIZES})
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/artwork-list/morlune/ProgramIconSizes.h CONTENT
"// Written by cmake/Artwork.cmake from its list; edit the list there.
#pragma once

namespace morlune {

// The sizes, in pixels, of the icons the program carries for its title bars and task bars.
inline constexpr int ProgramIconSizes[] = {${morlune_program_icon_sizes_text}};

}  // namespace morlune
")
add_library(morlune_artwork_list INTERFACE)
target_include_directories(morlune_artwork_list INTERFACE ${PROJECT_BINARY_DIR}/artwork-list)

# Sets out_var to the icon files of the sizes given.
function(morlune_icon_files out_var)
  set(files)
  foreach(size IN LISTS ARGN)
    list(APPEND files icon/morlune-${size}.png)
  endforeach()
  set(${out_var} ${files} PARENT_SCOPE)
endfunction()
morlune_icon_files(MORLUNE_ICON_FILES ${MORLUNE_ICON_SIZES})
morlune_icon_files(MORLUNE_PROGRAM_ICON_FILES ${MORLUNE_PROGRAM_ICON_SIZES})
morlune_icon_files(MORLUNE_HOME_SCREEN_ICON_FILES ${MORLUNE_HOME_SCREEN_ICON_SIZES})

# Sets out_var to the maskable icon files of the sizes given.
function(morlune_maskable_icon_files out_var)
  set(files)
  foreach(size IN LISTS ARGN)
    list(APPEND files icon/morlune-maskable-${size}.png)
  endforeach()
  set(${out_var} ${files} PARENT_SCOPE)
endfunction()
morlune_maskable_icon_files(MORLUNE_MASKABLE_ICON_FILES ${MORLUNE_MASKABLE_ICON_SIZES})

# Every file the generator writes.
set(MORLUNE_ARTWORK_FILES
  ${MORLUNE_CELL_PICTURE_FILES}
  ${MORLUNE_SCALED_CELL_PICTURE_FILES}
  ${MORLUNE_ICON_FILES}
  ${MORLUNE_HOME_SCREEN_ICON_FILES}
  ${MORLUNE_MASKABLE_ICON_FILES}
  ${MORLUNE_SCALABLE_ICON}
  ${MORLUNE_WINDOWS_ICON})
