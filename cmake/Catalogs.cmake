# The translations in po/, compiled with msgfmt and turned into tables the program carries:
# MORLUNE_LANGUAGES lists them as LINGUAS does, and morlune_catalog_tables(OUTPUT) writes the
# C++ source with every one of them.
find_program(MORLUNE_MSGFMT msgfmt REQUIRED)
find_program(MORLUNE_MSGGREP msggrep REQUIRED)
set(MORLUNE_PO_DIR ${PROJECT_SOURCE_DIR}/po)
file(STRINGS ${MORLUNE_PO_DIR}/LINGUAS MORLUNE_LANGUAGES REGEX "^[^#]")
string(REGEX REPLACE "[ \t]+" ";" MORLUNE_LANGUAGES "${MORLUNE_LANGUAGES}")
list(REMOVE_ITEM MORLUNE_LANGUAGES "")
set(MORLUNE_PO_FILES ${MORLUNE_PO_DIR}/LINGUAS)
foreach(language IN LISTS MORLUNE_LANGUAGES)
  list(APPEND MORLUNE_PO_FILES ${MORLUNE_PO_DIR}/${language}.po)
endforeach()
# The program's own sources among the files the catalogs translate: its tables carry their
# texts, and not the desktop entry's or the AppStream record's, which are merged into those
# files at build time instead.
file(STRINGS ${MORLUNE_PO_DIR}/POTFILES morlune_program_text_sources REGEX "\\.(h|cpp)$")
set(MORLUNE_PROGRAM_TEXT_LOCATIONS)
foreach(source IN LISTS morlune_program_text_sources)
  list(APPEND MORLUNE_PROGRAM_TEXT_LOCATIONS --location=${source})
endforeach()
# A new PO file needs the configure step again, for LINGUAS lists it.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${MORLUNE_PO_DIR}/LINGUAS
                                                               ${MORLUNE_PO_DIR}/POTFILES)

function(morlune_catalog_tables output)
  set(compiled_dir ${CMAKE_CURRENT_BINARY_DIR}/catalogs)
  set(compiled_files)
  set(specs)
  foreach(language IN LISTS MORLUNE_LANGUAGES)
    set(program_texts ${compiled_dir}/${language}.po)
    set(compiled ${compiled_dir}/${language}.mo)
    add_custom_command(OUTPUT ${compiled}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${compiled_dir}
      COMMAND ${MORLUNE_MSGGREP} ${MORLUNE_PROGRAM_TEXT_LOCATIONS}
              --output-file=${program_texts} ${MORLUNE_PO_DIR}/${language}.po
      COMMAND ${MORLUNE_MSGFMT} --check --output-file=${compiled} ${program_texts}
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
