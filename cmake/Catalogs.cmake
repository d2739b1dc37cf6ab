# The translations in po/, compiled with msgfmt and turned into tables the program carries:
# MORLUNE_LANGUAGES lists them as LINGUAS does, and morlune_catalog_tables(OUTPUT) writes the
# C++ source with every one of them.
find_program(MORLUNE_MSGFMT msgfmt REQUIRED)
set(MORLUNE_PO_DIR ${PROJECT_SOURCE_DIR}/po)
file(STRINGS ${MORLUNE_PO_DIR}/LINGUAS MORLUNE_LANGUAGES REGEX "^[^#]")
string(REGEX REPLACE "[ \t]+" ";" MORLUNE_LANGUAGES "${MORLUNE_LANGUAGES}")
list(REMOVE_ITEM MORLUNE_LANGUAGES "")
# A new PO file needs the configure step again, for LINGUAS lists it.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${MORLUNE_PO_DIR}/LINGUAS)

function(morlune_catalog_tables output)
  set(compiled_dir ${CMAKE_CURRENT_BINARY_DIR}/catalogs)
  set(compiled_files)
  set(specs)
  foreach(language IN LISTS MORLUNE_LANGUAGES)
    set(compiled ${compiled_dir}/${language}.mo)
    add_custom_command(OUTPUT ${compiled}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${compiled_dir}
      COMMAND ${MORLUNE_MSGFMT} --check --output-file=${compiled} ${MORLUNE_PO_DIR}/${language}.po
      DEPENDS ${MORLUNE_PO_DIR}/${language}.po
      COMMENT "Compiling the ${language} catalog" VERBATIM)
    list(APPEND compiled_files ${compiled})
    list(APPEND specs ${language}=${compiled})
  endforeach()
  set(tool ${PROJECT_SOURCE_DIR}/cmake/catalog_tables.py)
  add_custom_command(OUTPUT ${output}
    COMMAND ${Python3_EXECUTABLE} ${tool} ${output} ${specs}
    DEPENDS ${compiled_files} ${tool}
    COMMENT "Writing the catalogs' tables" VERBATIM)
endfunction()
