/*
 * Runs the modeless board-code box, a dialog that shows a code in an edit field, copies the field
 * to the clipboard, or hands its text to a player callback. OpenBoardCodeBox allocates a BoxState
 * and passes it through WM_INITDIALOG, where it is stored in DWLP_USER. WM_NCDESTROY deletes it,
 * so the box owns its state for its whole life. The play button closes the box only when the
 * callback reports no fault; otherwise a warning is shown and the focus goes back to the field.
 */
#include "BoardCodeBox.h"

#include <cstring>
#include <utility>

#include "ResourceIds.h"
#include "WideText.h"
#include "morlune/BoxTexts.h"

namespace morlune {

namespace {

struct BoxState {
  // A reference, so the catalog must outlive the box; code is the text first placed in the field.
  const TextCatalog& texts;
  BoardCodePlayer play;
  std::string code;
};

BoxState* StateOf(HWND box) {
  return reinterpret_cast<BoxState*>(GetWindowLongPtrW(box, DWLP_USER));
}

void SetText(HWND box, int control, std::string_view text) {
  SetDlgItemTextW(box, control, ToWide(text).c_str());
}

std::wstring FieldText(HWND box) {
  HWND field = GetDlgItem(box, MORLUNE_BOARD_CODE_FIELD);
  // One extra character for the terminator GetWindowTextW writes; the string is then cut to the
  // count it returns, so a 9-character code gets a buffer of 10 and a result of 9.
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(field)) + 1, L'\0');
  text.resize(
      static_cast<std::size_t>(GetWindowTextW(field, text.data(), static_cast<int>(text.size()))));
  return text;
}

void ShowTexts(HWND box, const BoxState& state) {
  const TextCatalog& texts = state.texts;
  SetWindowTextW(box, ToWide(texts.Text(BoardCodeCaption)).c_str());
  SetText(box, MORLUNE_BOARD_CODE_EXPLANATION, texts.Text(BoardCodeExplanation));
  SetText(box, MORLUNE_BOARD_CODE_LABEL, texts.Text(BoardCodeFieldLabel));
  SetText(box, MORLUNE_BOARD_CODE_FIELD, state.code);
  SetText(box, MORLUNE_COPY_CODE_BUTTON, texts.Text(CopyCodeButton));
  SetText(box, IDOK, texts.Text(PlayCodeButton));
  SetText(box, IDCANCEL, texts.Text(CloseButton));
}

// Over the middle of the main window, where the player's eyes are.
void CenterOnOwner(HWND box) {
  HWND owner = GetWindow(box, GW_OWNER);
  RECT outer{};
  RECT own{};
  if (owner == nullptr || !GetWindowRect(owner, &outer) || !GetWindowRect(box, &own)) return;
  const int width = own.right - own.left;
  const int height = own.bottom - own.top;
  // Averages the owner's edges: an owner spanning x 100 to 900 and a box 300 wide gives (100 + 900
  // - 300) / 2 = 350.
  SetWindowPos(box, nullptr, (outer.left + outer.right - width) / 2,
               (outer.top + outer.bottom - height) / 2, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void PlayFieldsCode(HWND box, BoxState& state) {
  const std::optional<BoardCodeFault> fault = state.play(ToUtf8(FieldText(box)));
  if (!fault) {
    // DestroyWindow rather than EndDialog, as the box is modeless; WM_NCDESTROY then frees the
    // state.
    DestroyWindow(box);
    return;
  }
  MessageBoxW(box, ToWide(BoardCodeFaultText(*fault, state.texts)).c_str(),
              ToWide(state.texts.Text(BoardCodeCaption)).c_str(), MB_OK | MB_ICONWARNING);
  // Back to the field, selected, for the code to be put right.
  HWND field = GetDlgItem(box, MORLUNE_BOARD_CODE_FIELD);
  SendMessageW(box, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(field), TRUE);
}

INT_PTR CALLBACK BoxProcedure(HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG: {
      auto* state = reinterpret_cast<BoxState*>(lParam);
      // Stored first so that commands find the state; any command before this point finds null and
      // is ignored.
      SetWindowLongPtrW(box, DWLP_USER, reinterpret_cast<LONG_PTR>(state));
      ShowTexts(box, *state);
      CenterOnOwner(box);
      // The field has the focus with its whole code selected.
      HWND field = GetDlgItem(box, MORLUNE_BOARD_CODE_FIELD);
      SetFocus(field);
      SendMessageW(field, EM_SETSEL, 0, -1);
      // FALSE because the focus was set here; TRUE would let the dialog manager move it to its
      // default control.
      return FALSE;
    }
    case WM_COMMAND: {
      BoxState* state = StateOf(box);
      if (state == nullptr) return FALSE;
      switch (LOWORD(wParam)) {
        case MORLUNE_COPY_CODE_BUTTON:
          CopyToClipboard(box, FieldText(box));
          return TRUE;
        case IDOK:
          PlayFieldsCode(box, *state);
          return TRUE;
        case IDCANCEL:
          DestroyWindow(box);
          return TRUE;
        default:
          return FALSE;
      }
    }
    case WM_NCDESTROY:
      // The last message the box receives, so the state is freed here once, and the slot is
      // cleared after.
      delete StateOf(box);
      SetWindowLongPtrW(box, DWLP_USER, 0);
      return FALSE;
    default:
      return FALSE;
  }
}

}  // namespace

HWND OpenBoardCodeBox(HINSTANCE instance, HWND owner, const TextCatalog& texts,
                      const std::string& code, BoardCodePlayer play) {
  // The code is copied into the state, so the caller's string need not outlive the box.
  auto* state = new BoxState{texts, std::move(play), code};
  HWND box = CreateDialogParamW(instance, MAKEINTRESOURCEW(MORLUNE_BOARD_CODE_BOX), owner,
                                &BoxProcedure, reinterpret_cast<LPARAM>(state));
  if (box == nullptr) {
    // With no box the dialog procedure never took the state over, so it is freed here.
    delete state;
    return nullptr;
  }
  ShowWindow(box, SW_SHOW);
  return box;
}

bool CopyToClipboard(HWND owner, const std::wstring& text) {
  // Bytes include the terminator: 9 characters take (9 + 1) * 2 = 20 bytes.
  const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
  if (memory == nullptr) return false;
  std::memcpy(GlobalLock(memory), text.c_str(), bytes);
  GlobalUnlock(memory);
  if (!OpenClipboard(owner)) {
    GlobalFree(memory);
    return false;
  }
  // Emptying also makes the owner window the clipboard's owner before the data is set.
  EmptyClipboard();
  const bool copied = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
  CloseClipboard();
  // The clipboard owns the memory once it took it.
  if (!copied) GlobalFree(memory);
  return copied;
}

}  // namespace morlune
