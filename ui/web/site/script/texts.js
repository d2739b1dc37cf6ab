// The player's language: the program chooses the catalog from the browser's languages and
// holds every text; the page puts its own texts in it once the program is in.

// The page's texts by the program's numbers for them.
const PageTexts = {
  gameMenu: @PAGE_TEXT_GAME_MENU@,
  startGameItem: @PAGE_TEXT_START_GAME_ITEM@,
  helpMenu: @PAGE_TEXT_HELP_MENU@,
  aboutItem: @PAGE_TEXT_ABOUT_ITEM@,
  aboutCaption: @PAGE_TEXT_ABOUT_CAPTION@,
  aboutName: @PAGE_TEXT_ABOUT_NAME@,
  aboutCredit: @PAGE_TEXT_ABOUT_CREDIT@,
  okButton: @PAGE_TEXT_OK_BUTTON@,
  appDescription: @PAGE_TEXT_APP_DESCRIPTION@,
  language: @PAGE_TEXT_LANGUAGE@,
  boardName: @PAGE_TEXT_BOARD_NAME@,
};

function PageText(program, which) {
  return program.ccall('morlune_page_text', 'string', ['number'], [which]);
}

// A menu text comes in three lines: before its access key, the key, and after it.
function MenuText(program, which) {
  return PageText(program, which).split('\n');
}

function ShowTexts(program) {
  program.ccall('morlune_choose_language', null, ['string'],
                [(navigator.languages || [navigator.language || '']).join('\n')]);
  const text = (which) => PageText(program, which);
  ShowMenuText(menus[0].title, MenuText(program, PageTexts.gameMenu));
  ShowMenuText(menus[0].items[0], MenuText(program, PageTexts.startGameItem));
  ShowMenuText(menus[1].title, MenuText(program, PageTexts.helpMenu));
  ShowMenuText(menus[1].items[0], MenuText(program, PageTexts.aboutItem));
  about.querySelector('.box-caption').textContent = text(PageTexts.aboutCaption);
  document.getElementById('about-name').textContent = text(PageTexts.aboutName);
  document.getElementById('about-credit').textContent = text(PageTexts.aboutCredit);
  for (const button of document.querySelectorAll('.box-buttons button')) {
    button.textContent = text(PageTexts.okButton);
  }
  document.documentElement.lang = text(PageTexts.language);
  grid.setAttribute('aria-label', text(PageTexts.boardName));
}
