# Lays out the static site in SITE_DIR from scratch: the page with its style and scripts, the
# program and the icons, and a service worker that names every file with its
# SHA-256 and calls its cache after the whole set. Run with cmake -P; see CMakeLists.txt for
# the variables it takes.
file(REMOVE_RECURSE ${SITE_DIR})
file(MAKE_DIRECTORY ${SITE_DIR})

# What the site is laid out with, from the program's own definitions (BoardFacts.cpp), one
# "name=value" a line.
execute_process(COMMAND ${FACTS_COMMAND} OUTPUT_VARIABLE facts RESULT_VARIABLE facts_result)
if(NOT facts_result EQUAL 0)
  message(FATAL_ERROR "the board's facts could not be read: ${facts_result}")
endif()
string(REGEX MATCHALL "[^\n]+" fact_lines "${facts}")

# The page's texts as the program writes them in the source language, until the program has
# put them into the player's, escaped for the page's markup.
function(morlune_page_text text output)
  string(REPLACE "&" "&amp;" text "${text}")
  string(REPLACE "<" "&lt;" text "${text}")
  string(REPLACE ">" "&gt;" text "${text}")
  string(REPLACE "\"" "&quot;" text "${text}")
  set(${output} "${text}" PARENT_SCOPE)
endfunction()

# Each fact becomes a variable for the page's files, named after it in capitals:
#   text-board-name: BOARD_NAME_TEXT, the text as markup;
#   number-board-key-left: BOARD_KEY_LEFT, a number the page's script shares with the program;
#   command-start-game: COMMAND_START_GAME, the name the page's markup and script give a menu
#     command;
#   board-width and the board's other facts: BOARD_WIDTH and so on.
# The menus' facts (menus, menu-0-name and so on) are read where the menus are written.
foreach(line IN LISTS fact_lines)
  string(REGEX MATCH "^([a-z0-9-]+)=(.*)$" matched "${line}")
  set(name "${CMAKE_MATCH_1}")
  set(value "${CMAKE_MATCH_2}")
  set(fact_${name} "${value}")
  if(name MATCHES "^menu")
    continue()
  endif()
  string(REGEX REPLACE "^(text|number)-" "" variable "${name}")
  string(TOUPPER "${variable}" variable)
  string(REPLACE "-" "_" variable "${variable}")
  if(name MATCHES "^text-")
    morlune_page_text("${value}" ${variable}_TEXT)
  else()
    set(${variable} "${value}")
  endif()
endforeach()
set(PAGE_LANGUAGE "${LANGUAGE_TEXT}")
# The manifest is JSON: a backslash or a quote in its description is escaped.
string(REPLACE "\\" "\\\\" APP_DESCRIPTION "${fact_text-app-description}")
string(REPLACE "\"" "\\\"" APP_DESCRIPTION "${APP_DESCRIPTION}")
set(BOARD_CANVAS_ATTRIBUTES "width=\"${BOARD_WIDTH}\" height=\"${BOARD_HEIGHT}\" \
data-side=\"${BOARD_SIDE}\" data-background=\"${BACKGROUND}\"")

# Writes the variables above into one of the page's files; a name there that none of them
# has means the program no longer has that fact, and stops the assembly.
function(morlune_write_facts text_var file)
  string(REGEX MATCHALL "@[A-Z][A-Z0-9_]*@" names "${${text_var}}")
  foreach(name IN LISTS names)
    string(REPLACE "@" "" name "${name}")
    if(NOT DEFINED ${name})
      message(FATAL_ERROR "${file} names @${name}@, which the program's facts do not give")
    endif()
  endforeach()
  string(CONFIGURE "${${text_var}}" text @ONLY)
  set(${text_var} "${text}" PARENT_SCOPE)
endfunction()

# A menu title or item as markup, its access key underlined, and the key that opens or chooses
# it, from the facts named NAME-before, NAME-key and NAME-after.
function(morlune_menu_text name text_var key_var)
  if("${fact_${name}-key}" STREQUAL "")
    message(FATAL_ERROR "the menu text ${name} marks no access key")
  endif()
  morlune_page_text("${fact_${name}-before}" before)
  morlune_page_text("${fact_${name}-key}" shown_key)
  morlune_page_text("${fact_${name}-after}" after)
  set(${text_var} "${before}<u>${shown_key}</u>${after}" PARENT_SCOPE)
  string(TOLOWER "${fact_${name}-key}" key)
  morlune_page_text("${key}" key)
  set(${key_var} "${key}" PARENT_SCOPE)
endfunction()

# The menus: index.html holds one menu with one item, in the menu bar, which is written out for
# each menu of the program's menu table, left to right, and for each of its items.
function(morlune_write_menus html_var)
  set(html "${${html_var}}")
  string(FIND "${html}" "    <div class=\"menu\">\n" menu_at)
  string(FIND "${html}" "  </nav>\n" menu_end)
  string(REGEX MATCH "\n        <button type=\"button\" role=\"menuitem\"[^>]*>[^<]*</button>\n"
         item_template "${html}")
  string(FIND "${html}" "${item_template}" item_at)
  if(menu_at EQUAL -1 OR menu_end EQUAL -1 OR item_template STREQUAL ""
     OR item_at LESS menu_at OR item_at GREATER menu_end)
    message(FATAL_ERROR "index.html has no menu with an item in its menu bar")
  endif()
  # The item's lines, without the line break before them.
  string(SUBSTRING "${item_template}" 1 -1 item_template)
  math(EXPR item_at "${item_at} + 1")
  string(LENGTH "${item_template}" item_length)
  math(EXPR head_length "${item_at} - ${menu_at}")
  math(EXPR tail_at "${item_at} + ${item_length}")
  math(EXPR tail_length "${menu_end} - ${tail_at}")
  string(SUBSTRING "${html}" 0 ${menu_at} before)
  string(SUBSTRING "${html}" ${menu_at} ${head_length} menu_head)
  string(SUBSTRING "${html}" ${tail_at} ${tail_length} menu_tail)
  string(SUBSTRING "${html}" ${menu_end} -1 after)

  set(menus "")
  math(EXPR last_menu "${fact_menus} - 1")
  foreach(menu RANGE ${last_menu})
    set(MENU_NAME "${fact_menu-${menu}-name}")
    morlune_menu_text(menu-${menu} MENU_TEXT MENU_KEY)
    set(head "${menu_head}")
    morlune_write_facts(head index.html)
    set(tail "${menu_tail}")
    morlune_write_facts(tail index.html)
    string(APPEND menus "${head}")
    math(EXPR last_item "${fact_menu-${menu}-items} - 1")
    foreach(item RANGE ${last_item})
      set(item_name menu-${menu}-item-${item})
      set(ITEM_COMMAND "${fact_${item_name}-command}")
      morlune_menu_text(${item_name} ITEM_TEXT ITEM_KEY)
      set(ITEM_DISABLED "${fact_${item_name}-disabled}")
      # An item with a shortcut names its keys for screen readers and shows them beside its
      # text, out of its name.
      set(ITEM_SHORTCUT "")
      set(ITEM_KEYS "")
      if(NOT "${fact_${item_name}-keys}" STREQUAL "")
        morlune_page_text("${fact_${item_name}-keys}" keys)
        morlune_page_text("${fact_${item_name}-keys-shown}" shown_keys)
        set(ITEM_SHORTCUT " aria-keyshortcuts=\"${keys}\"")
        set(ITEM_KEYS "<kbd aria-hidden=\"true\">${shown_keys}</kbd>")
      endif()
      set(markup "${item_template}")
      morlune_write_facts(markup index.html)
      string(APPEND menus "${markup}")
    endforeach()
    string(APPEND menus "${tail}")
  endforeach()
  set(${html_var} "${before}${menus}${after}" PARENT_SCOPE)
endfunction()

# The page carries its style sheet and its scripts inside it, so that its first frame needs
# nothing more fetched. The page in the source tree links them as files; here each link is
# replaced by the file's text. The comments of our own style sheet and scripts are for their
# readers in the source tree, and are left out: whole /* */ comments in the style sheet, and
# lines that are nothing but a // comment in a script (none of their strings spans lines, so
# no such line is inside one).
function(morlune_inline html_var link opening text closing)
  string(FIND "${${html_var}}" "${link}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "index.html has no ${link}")
  endif()
  string(FIND "${text}" "</" markup)
  if(NOT markup EQUAL -1 AND opening STREQUAL "<script>")
    message(FATAL_ERROR "${link} holds '</', which would end its script element early")
  endif()
  string(REPLACE "${link}" "${opening}\n${text}${closing}" html "${${html_var}}")
  set(${html_var} "${html}" PARENT_SCOPE)
endfunction()

function(morlune_read_script file output)
  file(READ ${file} text)
  morlune_write_facts(text ${file})
  string(REGEX REPLACE "\n[ ]*//[^\n]*" "" text "\n${text}")
  string(SUBSTRING "${text}" 1 -1 text)
  set(${output} "${text}" PARENT_SCOPE)
endfunction()

# The program's code, which the page fetches and compiles itself.
string(REGEX REPLACE "\\.js$" ".wasm" core_wasm ${CORE_JS})
get_filename_component(PROGRAM_FILE ${core_wasm} NAME)

file(READ ${PAGE_DIR}/index.html page)
morlune_write_menus(page)
morlune_write_facts(page index.html)

# Lines' indentation is for the source's readers too: no element of the page keeps its
# whitespace as written (it has no <pre>), and no string of the style sheet spans lines.
string(REGEX REPLACE "\n[ \t]+" "\n" page "${page}")

file(READ ${PAGE_DIR}/morlune.css style)
morlune_write_facts(style morlune.css)
string(REGEX REPLACE "/\\*[^*]*\\*+([^/*][^*]*\\*+)*/\n?" "" style "${style}")
string(REGEX REPLACE "\n[ \t]+" "\n" style "${style}")
morlune_inline(page "<link rel=\"stylesheet\" href=\"morlune.css\">" "<style>" "${style}"
               "</style>")

# The page's script is in parts of one idea each (site/script/), linked in the order they run:
# here they become one script, one function around them all, that shares their names among
# them and keeps them from the page's others.
string(REGEX MATCHALL "<script src=\"script/[a-z-]+\\.js\"></script>\n" part_links "${page}")
list(JOIN part_links "" part_block)
string(FIND "${page}" "${part_block}" at)
if(part_links STREQUAL "" OR at EQUAL -1)
  message(FATAL_ERROR "index.html links no parts of its script, or not one after another")
endif()
set(script "'use strict';\n(() => {\n")
foreach(link IN LISTS part_links)
  string(REGEX MATCH "script/[a-z-]+\\.js" part "${link}")
  morlune_read_script(${PAGE_DIR}/${part} text)
  string(APPEND script "${text}")
endforeach()
string(APPEND script "})();\n")
morlune_inline(page "${part_block}" "<script>" "${script}" "</script>\n")

file(READ ${CORE_JS} core)
morlune_inline(page "<script src=\"morlune-core.js\"></script>" "<script>" "${core}" "</script>")
file(WRITE ${SITE_DIR}/index.html "${page}")
# Sent as small as it can be: the scripts minified, which leaves their comments out too. (A
# check of the page's markup alone assembles it without.)
if(DEFINED MINIFY_COMMAND)
  execute_process(COMMAND ${MINIFY_COMMAND} ${SITE_DIR}/index.html COMMAND_ERROR_IS_FATAL ANY)
endif()
file(READ ${PAGE_DIR}/manifest.webmanifest manifest)
morlune_write_facts(manifest manifest.webmanifest)
file(WRITE ${SITE_DIR}/manifest.webmanifest "${manifest}")
file(COPY ${core_wasm} DESTINATION ${SITE_DIR})
# The solver's worker with the solver's program, which the page fetches once it is up and idle,
# to have them ready for the player's first question.
if(DEFINED SOLVER_JS)
  string(REGEX REPLACE "\\.js$" ".wasm" solver_wasm ${SOLVER_JS})
  file(COPY ${SOLVER_JS} ${solver_wasm} DESTINATION ${SITE_DIR})
  morlune_read_script(${PAGE_DIR}/solver-worker.js worker)
  file(WRITE ${SITE_DIR}/solver-worker.js "${worker}")
endif()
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
# The worker, its comments left out like the page's scripts'; the rest as written, so that its
# list and its version stay one line each.
morlune_read_script(${PAGE_DIR}/sw.js.in worker)
file(WRITE ${SITE_DIR}/sw.js "${worker}")
