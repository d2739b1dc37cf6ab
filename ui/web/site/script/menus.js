// The menus: opened and chosen with the mouse, and with the keyboard by their access keys
// (Alt with a title's, then an item's alone) and the arrow keys.

const menus = Array.from(document.querySelectorAll('.menu'), (element) => ({
  title: element.querySelector('.menu-title'),
  list: element.querySelector('.menu-items'),
  items: Array.from(element.querySelectorAll('.menu-items button')),
}));
let openMenu = null;

function OpenMenu(menu, focusItem) {
  if (openMenu !== menu) CloseMenu(false);
  openMenu = menu;
  menu.list.hidden = false;
  menu.title.setAttribute('aria-expanded', 'true');
  (focusItem ? menu.items[0] : menu.title).focus();
}

function CloseMenu(keepFocus) {
  if (!openMenu) return;
  const menu = openMenu;
  openMenu = null;
  menu.list.hidden = true;
  menu.title.setAttribute('aria-expanded', 'false');
  if (keepFocus) menu.title.focus();
  else if (menu.list.contains(document.activeElement) || document.activeElement === menu.title) {
    document.activeElement.blur();
  }
}

function Activate(item) {
  CloseMenu(false);
  Commands[item.dataset.command]();
}

// A menu title or item shown with its access key underlined, and the key kept as the letter
// that opens or chooses it; the program has found the key in the menu text.
function ShowMenuText(element, [before, key, after]) {
  const underlined = document.createElement('u');
  underlined.textContent = key;
  element.replaceChildren(before, ...(key ? [underlined] : []), after);
  element.dataset.mnemonic = key.toLowerCase();
}

for (const menu of menus) {
  menu.title.addEventListener('click', () => {
    if (openMenu === menu) CloseMenu(false);
    else OpenMenu(menu, false);
  });
  // With one menu open, pointing at another title opens that one instead.
  menu.title.addEventListener('mouseenter', () => {
    if (openMenu && openMenu !== menu) OpenMenu(menu, false);
  });
  for (const item of menu.items) item.addEventListener('click', () => Activate(item));
}

// A press elsewhere closes an open menu; on the board, the press does (and then counts for
// nothing).
document.addEventListener('pointerdown', (event) => {
  if (event.target === board) return;
  if (openMenu && !openMenu.title.parentElement.contains(event.target)) CloseMenu(false);
});

function Letter(event) {
  return event.code.startsWith('Key') ? event.code.slice(3).toLowerCase()
                                      : event.key.toLowerCase();
}

document.addEventListener('keydown', (event) => {
  // An open message box keeps every key for itself; Esc, Enter and Space close it.
  if (info.open || event.ctrlKey || event.metaKey || event.isComposing) return;
  if (event.key === 'Escape') {
    if (openMenu) {
      CloseMenu(true);
      event.preventDefault();
    } else if (about.open) {
      about.close();
      event.preventDefault();
    }
    return;
  }
  const letter = Letter(event);
  if (event.altKey && !event.shiftKey) {
    const menu = menus.find((candidate) => candidate.title.dataset.mnemonic === letter);
    if (menu) {
      event.preventDefault();
      OpenMenu(menu, true);
      return;
    }
  }
  if (!openMenu || event.shiftKey) return;
  const item = openMenu.items.find((candidate) => candidate.dataset.mnemonic === letter);
  if (item) {
    event.preventDefault();
    Activate(item);
  } else if (event.key === 'ArrowLeft' || event.key === 'ArrowRight') {
    event.preventDefault();
    const step = event.key === 'ArrowLeft' ? menus.length - 1 : 1;
    OpenMenu(menus[(menus.indexOf(openMenu) + step) % menus.length], true);
  } else if (event.key === 'ArrowDown' || event.key === 'ArrowUp') {
    event.preventDefault();
    const items = openMenu.items;
    const at = items.indexOf(document.activeElement);
    const step = event.key === 'ArrowUp' ? items.length - 1 : 1;
    items[at < 0 ? 0 : (at + step) % items.length].focus();
  }
});
