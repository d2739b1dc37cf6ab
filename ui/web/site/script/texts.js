// The player's language: the program chooses the catalog from the browser's languages and
// holds every text; the page puts its own texts in it once the program is in.

// The page's texts by the program's numbers for them.
const PageTexts = {
  // The menus' titles and items, numbered on from this one in the page's order (a menu's
  // title, then its items).
  firstMenu: @PAGE_TEXT_FIRST_MENU@,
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
  let menuText = PageTexts.firstMenu;
  for (const menu of menus) {
    for (const element of [menu.title, ...menu.items]) {
      ShowMenuText(element, MenuText(program, menuText++));
    }
  }
  about.querySelector('.box-caption').textContent = text(PageTexts.aboutCaption);
  document.getElementById('about-name').textContent = text(PageTexts.aboutName);
  document.getElementById('about-credit').textContent = text(PageTexts.aboutCredit);
  for (const button of document.querySelectorAll('.box-buttons button')) {
    button.textContent = text(PageTexts.okButton);
  }
  document.documentElement.lang = text(PageTexts.language);
  grid.setAttribute('aria-label', text(PageTexts.boardName));
}
