# The translations in po/, compiled with msgfmt and turned into tables the program carries:
# MORLUNE_CATALOG_LANGUAGES lists every PO file in po/, sorted, and MORLUNE_LANGUAGES those the
# program carries, all but the language its texts are written in (po/source-language);
# morlune_catalog_tables(OUTPUT) writes the C++ source with each of the latter, and
# morlune_translated_file(OUTPUT MODE TEMPLATE) merges every catalog's translations into a
# desktop entry or an XML file.
find_program(MORLUNE_MSGFMT msgfmt REQUIRED)
find_program(MORLUNE_MSGGREP msggrep REQUIRED)
set(MORLUNE_PO_DIR ${PROJECT_SOURCE_DIR}/po)
set(MORLUNE_CATALOG_TABLES_TOOL ${CMAKE_CURRENT_LIST_DIR}/catalog_tables.py)
# A PO file added or removed configures the build again, so a language is just its PO file.
file(GLOB MORLUNE_PO_FILES CONFIGURE_DEPENDS ${MORLUNE_PO_DIR}/*.po)
list(SORT MORLUNE_PO_FILES)
set(MORLUNE_CATALOG_LANGUAGES)
foreach(file IN LISTS MORLUNE_PO_FILES)
  get_filename_component(language ${file} NAME_WLE)
  list(APPEND MORLUNE_CATALOG_LANGUAGES ${language})
endforeach()
file(STRINGS ${MORLUNE_PO_DIR}/source-language MORLUNE_SOURCE_LANGUAGE REGEX "^[^#]")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${MORLUNE_PO_DIR}/source-language)
set(MORLUNE_LANGUAGES ${MORLUNE_CATALOG_LANGUAGES})
list(REMOVE_ITEM MORLUNE_LANGUAGES ${MORLUNE_SOURCE_LANGUAGE})
# msgfmt --desktop and --xml read the languages from a LINGUAS file in the directory of the PO
# files: the build writes one, beside links to the PO files. It changes only when the languages
# do, which is when what msgfmt merges must be written again.
set(MORLUNE_MSGFMT_PO_DIR ${PROJECT_BINARY_DIR}/po)
set(MORLUNE_LINGUAS_FILE ${MORLUNE_MSGFMT_PO_DIR}/LINGUAS)
file(MAKE_DIRECTORY ${MORLUNE_MSGFMT_PO_DIR})
foreach(language IN LISTS MORLUNE_CATALOG_LANGUAGES)
  file(CREATE_LINK ${MORLUNE_PO_DIR}/${language}.po ${MORLUNE_MSGFMT_PO_DIR}/${language}.po
       SYMBOLIC COPY_ON_ERROR)
endforeach()
list(JOIN MORLUNE_CATALOG_LANGUAGES "\n" morlune_linguas)
file(CONFIGURE OUTPUT ${MORLUNE_LINGUAS_FILE} CONTENT "${morlune_linguas}\n" @ONLY)
# The program's own sources among the files the catalogs translate: its tables carry their
# texts, and not the desktop entry's or the AppStream record's, which are merged into those
# files at build time instead.
file(STRINGS ${MORLUNE_PO_DIR}/POTFILES morlune_program_text_sources REGEX "\\.(h|cpp)$")
set(MORLUNE_PROGRAM_TEXT_LOCATIONS)
foreach(source IN LISTS morlune_program_text_sources)
  list(APPEND MORLUNE_PROGRAM_TEXT_LOCATIONS --location=${source})
endforeach()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${MORLUNE_PO_DIR}/POTFILES)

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
  add_custom_command(OUTPUT ${output}
    COMMAND ${Python3_EXECUTABLE} ${MORLUNE_CATALOG_TABLES_TOOL} ${output}
            ${MORLUNE_SOURCE_LANGUAGE} ${specs}
    DEPENDS ${compiled_files} ${MORLUNE_CATALOG_TABLES_TOOL} ${MORLUNE_PO_DIR}/source-language
    COMMENT "Writing the catalogs' tables" VERBATIM)
endfunction()

# MODE is --desktop or --xml; TEMPLATE is the file in the language it is written in.
function(morlune_translated_file output mode template)
  get_filename_component(name ${output} NAME)
  add_custom_command(OUTPUT ${output}
    COMMAND ${MORLUNE_MSGFMT} ${mode} --template=${template} -d ${MORLUNE_MSGFMT_PO_DIR}
            --output-file=${output}
    DEPENDS ${template} ${MORLUNE_PO_FILES} ${MORLUNE_LINGUAS_FILE}
    COMMENT "Merging the translations into ${name}" VERBATIM)
endfunction()
