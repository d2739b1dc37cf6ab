# Lays out the static site in SITE_DIR from scratch: the page with its style and scripts, the
# program and the icons, and a service worker that names every file with its
# SHA-256 and calls its cache after the whole set. Run with cmake -P; see CMakeLists.txt for
# the variables it takes.
file(REMOVE_RECURSE ${SITE_DIR})
file(MAKE_DIRECTORY ${SITE_DIR})

# The page carries its style sheet and both scripts inside it, so that its first frame needs
# nothing more fetched. The page in the source tree links them as files; here each link is
# replaced by the file's text, the style sheet's with the board's size written in. The comments of our own
# style sheet and script are for their readers in the source tree, and are left out: whole
# /* */ comments in the style sheet, and lines that are nothing but a // comment in the script
# (none of its strings spans lines, so no such line is inside one).
function(morlune_inline html_var link text_file opening closing)
  file(READ ${text_file} text)
  if(ARGN STREQUAL "css")
    string(CONFIGURE "${text}" text @ONLY)
    string(REGEX REPLACE "/\\*[^*]*\\*+([^/*][^*]*\\*+)*/\n?" "" text "${text}")
  elseif(ARGN STREQUAL "js")
    string(REGEX REPLACE "\n[ ]*//[^\n]*" "" text "\n${text}")
    string(SUBSTRING "${text}" 1 -1 text)
  endif()
  string(FIND "${text}" "</" markup)
  string(FIND "${${html_var}}" "${link}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "index.html has no ${link}")
  endif()
  if(NOT markup EQUAL -1 AND opening STREQUAL "<script>")
    message(FATAL_ERROR "${text_file} holds '</', which would end its script element early")
  endif()
  string(REPLACE "${link}" "${opening}\n${text}${closing}" html "${${html_var}}")
  set(${html_var} "${html}" PARENT_SCOPE)
endfunction()

# The board's facts, from the program's own definitions: the canvas's size, its cells a row,
# and its first grey.
execute_process(COMMAND ${FACTS_COMMAND} OUTPUT_VARIABLE facts RESULT_VARIABLE facts_result)
if(NOT facts_result EQUAL 0)
  message(FATAL_ERROR "the board's facts could not be read: ${facts_result}")
endif()
string(REGEX MATCHALL "[^\n]+" fact_lines "${facts}")
foreach(line IN LISTS fact_lines)
  string(REGEX MATCH "^([a-z-]+)=(.*)$" matched "${line}")
  set(fact_${CMAKE_MATCH_1} "${CMAKE_MATCH_2}")
endforeach()
foreach(name board-width board-height board-side background language
        text-game-menu text-start-game-item text-help-menu text-about-item text-about-caption
        text-about-name text-about-credit text-ok-button text-no-script text-board-name
        text-app-description)
  if(NOT DEFINED fact_${name})
    message(FATAL_ERROR "the board's facts lack ${name}")
  endif()
endforeach()

# The page's texts as the program writes them in the source language, until the program has
# put them into the player's. A menu text marks its access key after "&": the page underlines
# it and opens or chooses the menu by it.
function(morlune_page_text text output)
  string(REPLACE "&" "&amp;" text "${text}")
  string(REPLACE "<" "&lt;" text "${text}")
  string(REPLACE ">" "&gt;" text "${text}")
  string(REPLACE "\"" "&quot;" text "${text}")
  set(${output} "${text}" PARENT_SCOPE)
endfunction()
function(morlune_menu_text text output key_output)
  string(REGEX MATCH "^(.*)&(.)(.*)$" marked "${text}")
  if(NOT marked)
    message(FATAL_ERROR "the menu text ${text} marks no access key")
  endif()
  set(key "${CMAKE_MATCH_2}")
  set(after "${CMAKE_MATCH_3}")
  morlune_page_text("${CMAKE_MATCH_1}" before)
  morlune_page_text("${key}" shown_key)
  morlune_page_text("${after}" after)
  string(TOLOWER "${key}" key)
  morlune_page_text("${key}" key)
  set(${output} "${before}<u>${shown_key}</u>${after}" PARENT_SCOPE)
  set(${key_output} "${key}" PARENT_SCOPE)
endfunction()
morlune_menu_text("${fact_text-game-menu}" GAME_MENU_TEXT GAME_MENU_KEY)
morlune_menu_text("${fact_text-start-game-item}" START_GAME_ITEM_TEXT START_GAME_ITEM_KEY)
morlune_menu_text("${fact_text-help-menu}" HELP_MENU_TEXT HELP_MENU_KEY)
morlune_menu_text("${fact_text-about-item}" ABOUT_ITEM_TEXT ABOUT_ITEM_KEY)
morlune_page_text("${fact_text-about-caption}" ABOUT_CAPTION_TEXT)
morlune_page_text("${fact_text-about-name}" ABOUT_NAME_TEXT)
morlune_page_text("${fact_text-about-credit}" ABOUT_CREDIT_TEXT)
morlune_page_text("${fact_text-ok-button}" OK_BUTTON_TEXT)
morlune_page_text("${fact_text-no-script}" NO_SCRIPT_TEXT)
morlune_page_text("${fact_text-board-name}" BOARD_NAME_TEXT)
morlune_page_text("${fact_language}" PAGE_LANGUAGE)
# The manifest is JSON: a backslash or a quote in its description is escaped.
string(REPLACE "\\" "\\\\" APP_DESCRIPTION "${fact_text-app-description}")
string(REPLACE "\"" "\\\"" APP_DESCRIPTION "${APP_DESCRIPTION}")
# The style sheet fits the board for the first frame by its size.
set(BOARD_WIDTH ${fact_board-width})
set(BOARD_HEIGHT ${fact_board-height})
set(BOARD_CANVAS_ATTRIBUTES "width=\"${fact_board-width}\" height=\"${fact_board-height}\" \
data-side=\"${fact_board-side}\" data-background=\"${fact_background}\"")

# The program's code, which the page fetches and compiles itself.
string(REGEX REPLACE "\\.js$" ".wasm" core_wasm ${CORE_JS})
get_filename_component(PROGRAM_FILE ${core_wasm} NAME)

file(READ ${PAGE_DIR}/index.html page)
string(CONFIGURE "${page}" page @ONLY)
morlune_inline(page "<link rel=\"stylesheet\" href=\"morlune.css\">" ${PAGE_DIR}/morlune.css
               "<style>" "</style>" css)
morlune_inline(page "<script src=\"morlune-core.js\"></script>" ${CORE_JS}
               "<script>" "</script>")
morlune_inline(page "<script src=\"morlune.js\"></script>" ${PAGE_DIR}/morlune.js
               "<script>" "</script>" js)
file(WRITE ${SITE_DIR}/index.html "${page}")
file(READ ${PAGE_DIR}/manifest.webmanifest manifest)
string(CONFIGURE "${manifest}" manifest @ONLY)
file(WRITE ${SITE_DIR}/manifest.webmanifest "${manifest}")
file(COPY ${core_wasm} DESTINATION ${SITE_DIR})
# The artwork keeps its folder, icon/.
foreach(file IN LISTS ARTWORK)
  get_filename_component(folder ${file} DIRECTORY)
  file(COPY ${ARTWORK_DIR}/${file} DESTINATION ${SITE_DIR}/${folder})
endforeach()

file(GLOB_RECURSE site_files RELATIVE ${SITE_DIR} ${SITE_DIR}/*)
list(SORT site_files)
set(manifest_lines "")
set(SITE_FILES "")
foreach(name IN LISTS site_files)
  file(SHA256 ${SITE_DIR}/${name} digest)
  string(APPEND manifest_lines "${name} ${digest}\n")
  string(APPEND SITE_FILES "  ['${name}', '${digest}'],\n")
endforeach()
string(SHA256 site_digest "${manifest_lines}")
string(SUBSTRING ${site_digest} 0 16 SITE_VERSION)
configure_file(${PAGE_DIR}/sw.js.in ${SITE_DIR}/sw.js @ONLY NEWLINE_STYLE UNIX)
