# The site's assembly writes the page's menus from the program's menu table: given the
# program's facts with an item and a whole menu added, the page shows them in the table's order,
# each with its ids, command, access key, escaped text, shortcut keys and whether it is
# disabled, and the menus already there as before.
# Run with cmake -P: FACTS_COMMAND, CORE_JS, PAGE_DIR, ASSEMBLE_SITE and WORK_DIR.
execute_process(COMMAND ${FACTS_COMMAND} OUTPUT_VARIABLE facts RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the program's facts could not be read: ${result}")
endif()
foreach(expected "menus=2\n" "menu-0-items=7\n")
  string(FIND "${facts}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the program's facts have no ${expected}")
  endif()
endforeach()
string(REPLACE "menus=2\n" "menus=3\n" facts "${facts}")
string(REPLACE "menu-0-items=7\n" "menu-0-items=8
menu-0-item-7-command=about
menu-0-item-7-before=1 < 2 & \"x\" 
menu-0-item-7-key=Q
menu-0-item-7-after= y
menu-0-item-7-keys=Control+<
menu-0-item-7-keys-shown=Ctrl+<
menu-0-item-7-disabled=true
" facts "${facts}")
string(APPEND facts "menu-2-name=extra
menu-2-before=
menu-2-key=E
menu-2-after=xtra
menu-2-items=2
menu-2-item-0-command=start
menu-2-item-0-before=
menu-2-item-0-key=O
menu-2-item-0-after=ne
menu-2-item-0-keys=
menu-2-item-0-keys-shown=
menu-2-item-0-disabled=false
menu-2-item-1-command=about
menu-2-item-1-before=T
menu-2-item-1-key=w
menu-2-item-1-after=o
menu-2-item-1-keys=
menu-2-item-1-keys-shown=
menu-2-item-1-disabled=true
")
file(WRITE ${WORK_DIR}/facts.txt "${facts}")
execute_process(COMMAND ${CMAKE_COMMAND} -D SITE_DIR=${WORK_DIR}/site -D PAGE_DIR=${PAGE_DIR}
                        -D ARTWORK_DIR=${WORK_DIR} -D ARTWORK= -D CORE_JS=${CORE_JS}
                        "-D FACTS_COMMAND=${CMAKE_COMMAND};-E;cat;${WORK_DIR}/facts.txt"
                        -P ${ASSEMBLE_SITE}
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the site could not be assembled: ${result}")
endif()
file(READ ${WORK_DIR}/site/index.html page)

function(expect_menu name key text)
  string(CONCAT expected
         "    <div class=\"menu\">\n"
         "      <button type=\"button\" class=\"menu-title\" id=\"${name}-menu-title\" "
         "role=\"menuitem\"\n"
         "              aria-haspopup=\"menu\" aria-expanded=\"false\" "
         "aria-controls=\"${name}-menu\"\n"
         "              data-mnemonic=\"${key}\">${text}</button>\n"
         "      <div class=\"menu-items\" id=\"${name}-menu\" role=\"menu\" "
         "aria-labelledby=\"${name}-menu-title\" hidden>\n")
  set(markup "${expected}" PARENT_SCOPE)
endfunction()
# An item with a shortcut is given its keys, as markup, and the keys it shows.
function(expect_item command key text disabled)
  set(shortcut "")
  set(shown "")
  if(ARGC GREATER 4)
    set(shortcut " aria-keyshortcuts=\"${ARGV4}\"")
    set(shown "<kbd aria-hidden=\"true\">${ARGV5}</kbd>")
  endif()
  string(CONCAT expected
         "        <button type=\"button\" role=\"menuitem\" data-command=\"${command}\"\n"
         "                data-mnemonic=\"${key}\" aria-disabled=\"${disabled}\"${shortcut}\n"
         "                tabindex=\"-1\">${text}${shown}</button>\n")
  set(markup "${expected}" PARENT_SCOPE)
endfunction()
set(menu_end "      </div>\n    </div>\n")

set(expected "\n  <nav class=\"menubar\" role=\"menubar\" aria-label=\"Morlune\">\n")
expect_menu(game f "游戏(<u>F</u>)")
string(APPEND expected "${markup}")
# Before the first game nothing can be taken back, played again or restarted.
expect_item(start s "开始游戏(<u>S</u>)" false)
string(APPEND expected "${markup}")
expect_item(undo u "撤销(<u>U</u>)" true Control+Z Ctrl+Z)
string(APPEND expected "${markup}")
expect_item(redo r "重做(<u>R</u>)" true "Control+Y Control+Shift+Z" Ctrl+Y)
string(APPEND expected "${markup}")
expect_item(restart t "重新开始(<u>T</u>)" true)
string(APPEND expected "${markup}")
expect_item(board-code b "棋盘编号(<u>B</u>)…" false)
string(APPEND expected "${markup}")
# A hint and the fewest walls only once there is a game.
expect_item(hint h "提示(<u>H</u>)" true H H)
string(APPEND expected "${markup}")
expect_item(fewest-walls w "最少几道栅栏(<u>W</u>)…" true)
string(APPEND expected "${markup}")
expect_item(about q "1 &lt; 2 &amp; &quot;x&quot; <u>Q</u> y" true "Control+&lt;" "Ctrl+&lt;")
string(APPEND expected "${markup}${menu_end}")
expect_menu(help h "帮助(<u>H</u>)")
string(APPEND expected "${markup}")
expect_item(about a "关于(<u>A</u>)" false)
string(APPEND expected "${markup}")
expect_item(how-to-play p "玩法(<u>P</u>)" false)
string(APPEND expected "${markup}${menu_end}")
expect_menu(extra e "<u>E</u>xtra")
string(APPEND expected "${markup}")
expect_item(start o "<u>O</u>ne" false)
string(APPEND expected "${markup}")
expect_item(about w "T<u>w</u>o" true)
string(APPEND expected "${markup}${menu_end}  </nav>\n")
# The site is sent without the markup's indentation.
string(REGEX REPLACE "\n[ ]+" "\n" expected "${expected}")
string(FIND "${page}" "${expected}" at)
if(at EQUAL -1)
  string(REGEX MATCH "<nav.*</nav>\n" shown "${page}")
  message(FATAL_ERROR "the page's menus are not the table's:\n${shown}\nexpected:\n${expected}")
endif()
