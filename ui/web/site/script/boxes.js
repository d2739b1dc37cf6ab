// The page's boxes: the program's message box, which holds the command that showed it until
// the player closes it, the About and How to play boxes beside the game, and the board code
// box.

const info = document.getElementById('info');
const about = document.getElementById('about');
const howToPlay = document.getElementById('how-to-play');
const codeBox = document.getElementById('code');
const codeField = document.getElementById('code-field');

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

// About and How to play: one of each at a time, beside the game; Esc closes them too.
function ShowBeside(box) {
  if (!box.open) box.show();
  box.querySelector('button').focus({ preventScroll: true });
}

// The board's code, selected to be copied or typed over; Play this board, the default
// button, plays the code in the field. The box keeps the keyboard until it is closed, by Close
// or Esc, or by a game started from it.
function ShowBoardCode() {
  if (!codeBox.open) {
    codeField.value = game.ccall('morlune_board_code', 'string');
    codeBox.showModal();
  }
  codeField.select();
}

codeBox.querySelector('form').addEventListener('submit', async (event) => {
  event.preventDefault();
  if (!await PlayCode(codeField.value)) codeField.select();
});
document.getElementById('code-copy').addEventListener('click', () => {
  navigator.clipboard.writeText(codeField.value).catch(() => {});
});
document.getElementById('code-close').addEventListener('click', () => codeBox.close());

// Alt with the field label's access key goes to the field, with a button's presses it.
codeBox.addEventListener('keydown', (event) => {
  if (!event.altKey || event.ctrlKey || event.metaKey) return;
  const keyed = [...codeBox.querySelectorAll('[data-mnemonic]')]
    .find((element) => element.dataset.mnemonic === Letter(event));
  if (!keyed) return;
  event.preventDefault();
  if (keyed.control) keyed.control.select();
  else keyed.click();
});
