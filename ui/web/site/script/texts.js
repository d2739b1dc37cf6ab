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
  codeCaption: @PAGE_TEXT_CODE_CAPTION@,
  codeExplanation: @PAGE_TEXT_CODE_EXPLANATION@,
  codeFieldLabel: @PAGE_TEXT_CODE_FIELD_LABEL@,
  copyCodeButton: @PAGE_TEXT_COPY_CODE_BUTTON@,
  playCodeButton: @PAGE_TEXT_PLAY_CODE_BUTTON@,
  closeButton: @PAGE_TEXT_CLOSE_BUTTON@,
  howToPlayCaption: @PAGE_TEXT_HOW_TO_PLAY_CAPTION@,
  howToPlayText: @PAGE_TEXT_HOW_TO_PLAY_TEXT@,
};

function PageText(program, which) {
  return program.ccall('morlune_page_text', 'string', ['number'], [which]);
}

// A text with an access key comes in three lines: before the key, the key, and after it.
function KeyedText(program, which) {
  return PageText(program, which).split('\n');
}

function ShowTexts(program) {
  program.ccall('morlune_choose_language', null, ['string'],
                [(navigator.languages || [navigator.language || '']).join('\n')]);
  const text = (which) => PageText(program, which);
  let menuText = PageTexts.firstMenu;
  for (const menu of menus) {
    for (const element of [menu.title, ...menu.items]) {
      ShowKeyedText(element, KeyedText(program, menuText++));
    }
  }
  about.querySelector('.box-caption').textContent = text(PageTexts.aboutCaption);
  document.getElementById('about-name').textContent = text(PageTexts.aboutName);
  document.getElementById('about-credit').textContent = text(PageTexts.aboutCredit);
  for (const button of document.querySelectorAll('.box-buttons [value="ok"]')) {
    button.textContent = text(PageTexts.okButton);
  }
  document.getElementById('code-caption').textContent = text(PageTexts.codeCaption);
  document.getElementById('code-explanation').textContent = text(PageTexts.codeExplanation);
  ShowKeyedText(codeBox.querySelector('label'), KeyedText(program, PageTexts.codeFieldLabel));
  ShowKeyedText(document.getElementById('code-copy'),
                KeyedText(program, PageTexts.copyCodeButton));
  ShowKeyedText(document.getElementById('code-play'),
                KeyedText(program, PageTexts.playCodeButton));
  document.getElementById('code-close').textContent = text(PageTexts.closeButton);
  document.getElementById('how-to-play-caption').textContent = text(PageTexts.howToPlayCaption);
  document.getElementById('how-to-play-text').replaceChildren(
    ...text(PageTexts.howToPlayText).split('\n\n').map((paragraph) => {
      const element = document.createElement('p');
      element.textContent = paragraph;
      return element;
    }));
  document.documentElement.lang = text(PageTexts.language);
  grid.setAttribute('aria-label', text(PageTexts.boardName));
}
