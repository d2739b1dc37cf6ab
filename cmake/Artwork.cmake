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

# The icon is drawn square at these sizes into icon/morlune-<size>.png. The program carries
# the ones title bars, task bars and window switchers ask for; launchers take the installed
# theme icons, which include the largest.
set(MORLUNE_ICON_SIZES 16 32 48 64 128 256)
set(MORLUNE_PROGRAM_ICON_SIZES 16 32 48 64 128)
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

# Every file the generator writes.
set(MORLUNE_ARTWORK_FILES
  ${MORLUNE_CELL_PICTURE_FILES}
  ${MORLUNE_ICON_FILES}
  ${MORLUNE_SCALABLE_ICON}
  ${MORLUNE_WINDOWS_ICON})
