/*
 * Installs a CBT hook on the test thread that notes each dialog-class window the first time it is
 * activated. It then surveys that window from a one-shot thread timer, which only the box's own
 * modal loop can deliver. The survey fills a SeenBox from the caption, the message text, the
 * owner, the buttons, the icon and every child label. It then calls the optional callback and
 * posts an OK click so the call that showed the box returns. The static hook and timer callbacks
 * reach the watcher only through a file-scope pointer, and the boxes are kept in seen_ in the
 * order they were surveyed.
 */
#include "ModalBoxWatcher.h"

#include <algorithm>
#include <utility>

namespace morlune::testing {

namespace {

// The constructor sets this and the destructor clears it; the static callbacks have no object of
// their own and find the watcher only here. A watcher constructed while another lives takes it
// over, and destroying either one clears it.
ModalBoxWatcher* activeWatcher = nullptr;

std::wstring ClassOf(HWND window) {
  wchar_t name[64] = {};
  GetClassNameW(window, name, 64);
  return name;
}

// The buffer is one longer than the reported length to hold the terminator, then it is cut back to
// the count GetWindowTextW actually copied, so no trailing nulls stay. A null or textless window
// gives an empty string.
std::wstring TextOf(HWND window) {
  const int length = GetWindowTextLengthW(window);
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), length + 1)));
  return text;
}

struct ChildSurvey {
  SeenBox* box;
  HICON informationIcon;
};

// The caption width is measured in the system caption font on a screen DC, and every GDI object
// made or selected here is put back or freed. The room is the title bar less iCaptionWidth, the
// width of one caption button: a 300-pixel bar with 36-pixel buttons leaves 264.
void MeasureCaption(HWND box, SeenBox& seen) {
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof(metrics);
  SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0);
  HFONT font = CreateFontIndirectW(&metrics.lfCaptionFont);
  HDC screen = GetDC(nullptr);
  HGDIOBJ previous = SelectObject(screen, font);
  SIZE extent{};
  GetTextExtentPoint32W(screen, seen.caption.c_str(), static_cast<int>(seen.caption.size()),
                        &extent);
  SelectObject(screen, previous);
  ReleaseDC(nullptr, screen);
  DeleteObject(font);
  seen.captionWidth = extent.cx;

  TITLEBARINFO title{};
  title.cbSize = sizeof(title);
  GetTitleBarInfo(box, &title);
  seen.captionRoom = (title.rcTitleBar.right - title.rcTitleBar.left) - metrics.iCaptionWidth;
}

// Only visible buttons count, so the spare buttons a box hides are left out. The icon check
// compares handles with the shared system information icon. Every child's text is recorded,
// whatever its class.
BOOL CALLBACK SurveyChild(HWND child, LPARAM context) {
  auto& survey = *reinterpret_cast<ChildSurvey*>(context);
  const std::wstring className = ClassOf(child);
  const LONG style = GetWindowLongW(child, GWL_STYLE);
  if (_wcsicmp(className.c_str(), L"Button") == 0 && (style & WS_VISIBLE) != 0) {
    ++survey.box->buttonCount;
    if (GetDlgCtrlID(child) == IDOK) survey.box->hasOkButton = true;
  }
  if (_wcsicmp(className.c_str(), L"Static") == 0 && (style & SS_TYPEMASK) == SS_ICON) {
    const auto icon = reinterpret_cast<HICON>(SendMessageW(child, STM_GETICON, 0, 0));
    if (icon != nullptr && icon == survey.informationIcon) survey.box->showsInformationIcon = true;
  }
  survey.box->labels.push_back(TextOf(child));
  return TRUE;
}

}  // namespace

ModalBoxWatcher::ModalBoxWatcher(HWND watchedWindow, std::function<void(const SeenBox&)> onShown)
    : watchedWindow_(watchedWindow), onShown_(std::move(onShown)) {
  activeWatcher = this;
  // The hook is thread-local and has no module, so it sees only windows activated on this thread.
  hook_ = SetWindowsHookExW(WH_CBT, &ModalBoxWatcher::HookProcedure, nullptr, GetCurrentThreadId());
}

ModalBoxWatcher::~ModalBoxWatcher() {
  if (hook_ != nullptr) UnhookWindowsHookEx(hook_);
  activeWatcher = nullptr;
}

LRESULT CALLBACK ModalBoxWatcher::HookProcedure(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_ACTIVATE && activeWatcher != nullptr) {
    activeWatcher->OnActivate(reinterpret_cast<HWND>(wParam));
  }
  // Every hook code, handled or not, is passed on to the next hook.
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

void ModalBoxWatcher::OnActivate(HWND box) {
  // Dialog boxes are of the system class "#32770"; each is handled on its first activation.
  if (ClassOf(box) != L"#32770") return;
  if (std::find(handled_.begin(), handled_.end(), box) != handled_.end()) return;
  handled_.push_back(box);
  // A box can be activated before it has set its texts and hidden its spare buttons, so it is
  // looked at from a timer, which only the box's own modal loop can deliver.
  pending_.push_back(box);
  // A null window with id 0 makes the system pick a new timer id; OnTimer kills that id on its
  // first call, so each box gets one survey.
  SetTimer(nullptr, 0, 50, &ModalBoxWatcher::OnTimer);
}

void CALLBACK ModalBoxWatcher::OnTimer(HWND, UINT, UINT_PTR timer, DWORD) {
  KillTimer(nullptr, timer);
  if (activeWatcher == nullptr) return;
  std::vector<HWND> boxes;
  // Swapping empties pending_ before any survey runs, so a box activated during a survey or its
  // callback is queued for its own later timer rather than walked here.
  boxes.swap(activeWatcher->pending_);
  for (HWND box : boxes) {
    if (IsWindow(box)) activeWatcher->SurveyAndClose(box);
  }
}

void ModalBoxWatcher::SurveyAndClose(HWND box) {
  SeenBox seen;
  seen.caption = TextOf(box);
  // The message box's text control has the id 0xFFFF; a box without one yields an empty text.
  seen.text = TextOf(GetDlgItem(box, 0xFFFF));
  seen.owner = GetWindow(box, GW_OWNER);
  seen.watchedWindowEnabled = watchedWindow_ != nullptr && IsWindowEnabled(watchedWindow_);
  MeasureCaption(box, seen);
  // With no module, LoadIconW returns the shared system icon, so its handle can match the one the
  // box shows.
  ChildSurvey survey{&seen, LoadIconW(nullptr, IDI_INFORMATION)};
  EnumChildWindows(box, &SurveyChild, reinterpret_cast<LPARAM>(&survey));
  seen_.push_back(seen);
  // The callback runs while the box is still open and before the OK click is posted.
  if (onShown_) onShown_(seen_.back());
  // Posted, not sent: the box's own modal loop takes it and returns to its caller.
  PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(box, IDOK)));
}
}  // namespace morlune::testing
