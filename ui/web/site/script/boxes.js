// The page's boxes: the program's message box, which holds the command that showed it until
// the player closes it, and the About box.

const info = document.getElementById('info');
const about = document.getElementById('about');

// Settles when the player closes the box, with OK, Enter, Space or Esc. The browser then
// gives the focus back to where it was: a key or a press on the board leaves it there.
// A screen reader reads the box as the turn that ended the game, which holds its message: the
// live region is out of reach behind a modal box, and may not have been read before it opened.
function ShowInfo(text, caption) {
  CloseMenu(false);
  document.getElementById('info-caption').textContent = caption;
  document.getElementById('info-text').textContent = text;
  document.getElementById('info-told').textContent = toldThisCommand || text;
  return new Promise((resolve) => {
    info.addEventListener('close', () => resolve(), { once: true });
    info.showModal();
    info.querySelector('button').focus();
  });
}

function ShowAbout() {
  if (!about.open) about.show();
  about.querySelector('button').focus({ preventScroll: true });
}
