// The menus: opened and chosen with the mouse, and with the keyboard by their access keys
// (Alt with a title's, then an item's alone) and the arrow keys.

const menus = Array.from(document.querySelectorAll('.menu'), (element) => ({
  title: element.querySelector('.menu-title'),
  list: element.querySelector('.menu-items'),
  items: Array.from(element.querySelectorAll('.menu-items button')),
}));
let openMenu = null;

// Each item disabled while the program says it may not be chosen: asked before a menu opens
// and after every command, press and key (Run).
function RefreshMenus() {
  if (!game) return;
  menus.forEach((menu, at) => menu.items.forEach((item, nth) => {
    // An attribute set, even to what it was, has the browser look at the item again.
    const disabled = String(!game._morlune_menu_item_enabled(at, nth));
    if (item.getAttribute('aria-disabled') !== disabled) item.setAttribute('aria-disabled', disabled);
  }));
}

function OpenMenu(menu, focusItem) {
  RefreshMenus();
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

// A disabled item stays in its menu, chosen for nothing.
function Activate(item) {
  if (item.getAttribute('aria-disabled') === 'true') return;
  CloseMenu(false);
  Commands[item.dataset.command]();
}

// A menu title or item, or a label or button of a box, shown with its access key underlined,
// and the key kept as the letter that opens or chooses it; the program has found the key in
// the text. An item's shortcut keys stay beside its text.
function ShowKeyedText(element, [before, key, after]) {
  const underlined = document.createElement('u');
  underlined.textContent = key;
  element.replaceChildren(before, ...(key ? [underlined] : []), after,
                          ...element.querySelectorAll('kbd'));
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

// An item's shortcut as its aria-keyshortcuts names it: a letter, with Ctrl (or Cmd) and Shift
// if held. The letter is the one the key types when it types a Latin one.
function Shortcut(event) {
  const letter = /^[a-z]$/i.test(event.key) ? event.key : Letter(event);
  return `${event.ctrlKey || event.metaKey ? 'Control+' : ''}${event.shiftKey ? 'Shift+' : ''}` +
         letter.toUpperCase();
}

const shortcutItems = menus.flatMap((menu) => menu.items)
  .filter((item) => item.hasAttribute('aria-keyshortcuts'));

// Chooses the item whose shortcut the key is, if any; returns whether there was one.
function ChooseByShortcut(event) {
  const shortcut = Shortcut(event);
  const item = shortcutItems.find(
    (candidate) => candidate.getAttribute('aria-keyshortcuts').split(' ').includes(shortcut));
  if (item) {
    event.preventDefault();
    Activate(item);
  }
  return Boolean(item);
}

document.addEventListener('keydown', (event) => {
  // An open message box or board code box keeps every key for itself; Esc closes either.
  if (info.open || codeBox.open || event.isComposing) return;
  if ((event.ctrlKey || event.metaKey) && !event.altKey) {
    ChooseByShortcut(event);
    return;
  }
  if (event.ctrlKey || event.metaKey) return;
  if (event.key === 'Escape') {
    const shown = [about, howToPlay].filter((box) => box.open);
    if (openMenu) {
      CloseMenu(true);
      event.preventDefault();
    } else if (shown.length > 0) {
      // The box with the focus, or every one open.
      const focused = shown.find((box) => box.contains(document.activeElement));
      for (const box of focused ? [focused] : shown) box.close();
      event.preventDefault();
    }
    return;
  }
  // A shortcut of a plain key is the game's, while no menu or box is open.
  if (!openMenu && !event.altKey && !about.open && !howToPlay.open && ChooseByShortcut(event)) {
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
