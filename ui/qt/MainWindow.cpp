#include "MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>

#include "BoardCanvas.h"
#include "BoardCodeBox.h"
#include "CellPictureLoader.h"
#include "DevicePixels.h"
#include "ProgramIcon.h"
#include "QtText.h"
#include "morlune/BoardGeometry.h"
#include "morlune/BoxTexts.h"
#include "morlune/CellPictureSizes.h"
#include "morlune/MenuTexts.h"
#include "morlune/WindowPlacement.h"

namespace morlune {

MainWindow::MainWindow(GameController& controller, QWidget* parent)
    : MainWindow(controller, SourceTexts(), parent) {}

MainWindow::MainWindow(GameController& controller, const TextCatalog& texts, QWidget* parent)
    : QMainWindow(parent),
      texts_(texts),
      // The board's pictures never change, so they are decoded once, here, rather than for
      // every batch; the larger ones when a screen first needs them.
      canvas_(new BoardCanvas(LoadCellPictures(), ScaledCellPictureSizes, this)),
      input_(controller, *canvas_, texts),
      accessibility_(*canvas_, input_) {
  // A normal frame with minimize and close but no maximize: the board has one size.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  setWindowTitle(ToQString(WindowCaption));
  setWindowIcon(ProgramIcon());

  setCentralWidget(canvas_);
  // A turn played drops a question still open: its answer is stale.
  connect(canvas_, &BoardCanvas::BoardPressed, this, [this](int x, int y) {
    input_.Press(x, y);
    DropStaleQuestion();
    RefreshEnabledItems();
  });
  connect(canvas_, &BoardCanvas::BoardKeyPressed, this, [this](BoardKey key) {
    input_.Key(key);
    DropStaleQuestion();
    // A key may move the cursor without playing, which no announcement tells.
    TellBoardChanged();
  });
  connect(&accessibility_, &BoardAccessible::Activated, this, [this] {
    DropStaleQuestion();
    RefreshEnabledItems();
  });
  // The board is where the keyboard goes whenever the window is active.
  canvas_->setFocus();

  BuildMenus();
  PlaceOnPrimaryScreen();
  qApp->installEventFilter(this);
}

void MainWindow::BuildMenus() {
  // The menus belong in the window, whose client area is sized around them, and not in a
  // menu bar the desktop may offer to take over.
  QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
  for (const Menu& menu : MenuBar) {
    QMenu* shown = menuBar()->addMenu(ToQString(texts_.Text(menu.title)));
    connect(shown, &QMenu::aboutToShow, this, &MainWindow::RefreshEnabledItems);
    for (const MenuItem& item : menu.items) {
      QAction* action = shown->addAction(ToQString(texts_.Text(item.text)), this,
                                         [this, command = item.command] { Run(command); });
      switch (item.shortcut) {
        case MenuShortcut::None:
          break;
        case MenuShortcut::Undo:
          action->setShortcuts(QKeySequence::Undo);
          break;
        case MenuShortcut::Redo:
          // Ctrl+Y first: the one the menu shows, and the one How to play names.
          action->setShortcuts(
              {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
          break;
        case MenuShortcut::Hint:
          // Only while the board has the keyboard (see eventFilter).
          action->setShortcut(QKeySequence(Qt::Key_H));
          break;
      }
      actions_.emplace_back(item.command, action);
    }
  }
  RefreshEnabledItems();
}

QAction& MainWindow::Action(MenuCommand command) const {
  for (const auto& [itsCommand, action] : actions_)
    if (itsCommand == command) return *action;
  // Every command has its item in the menu table.
  Q_UNREACHABLE();
}

void MainWindow::RefreshEnabledItems() {
  for (const auto& [command, action] : actions_)
    action->setEnabled(MenuItemEnabled(command, input_.Game()));
}

void MainWindow::TellBoardChanged() {
  accessibility_.BoardChanged();
  RefreshEnabledItems();
}

void MainWindow::Run(MenuCommand command) {
  // A shortcut may arrive before its item's state caught up with the game.
  if (!MenuItemEnabled(command, input_.Game())) return;
  // A new game, undo, redo and restart each drop a question still open, even where the
  // position they leave is the one it was asked about.
  switch (command) {
    case MenuCommand::StartGame:
      DropQuestion();
      input_.StartNewGame();
      break;
    case MenuCommand::Undo:
      DropQuestion();
      input_.Undo();
      break;
    case MenuCommand::Redo:
      DropQuestion();
      input_.Redo();
      break;
    case MenuCommand::Restart:
      DropQuestion();
      input_.Restart();
      break;
    case MenuCommand::BoardCode:
      ShowBoardCode();
      break;
    case MenuCommand::About:
      ShowAbout();
      break;
    case MenuCommand::HowToPlay:
      ShowHowToPlay();
      break;
    case MenuCommand::Hint:
      Ask(BoardQuestion::Hint);
      break;
    case MenuCommand::FewestWalls:
      Ask(BoardQuestion::FewestWalls);
      break;
  }
  TellBoardChanged();
}

std::optional<BoardCodeFault> MainWindow::PlayBoardCode(std::string_view code) {
  const std::optional<BoardCodeFault> fault = input_.PlayBoardCode(code);
  if (!fault) {
    DropQuestion();
    TellBoardChanged();
  }
  return fault;
}

void MainWindow::Ask(BoardQuestion question) {
  const std::optional<QuestionAsked> toAsk = AskQuestion(question, input_.Game());
  if (!toAsk) return;
  const std::uint64_t number = ++questionsAsked_;
  openQuestion_ = OpenQuestion{number, *toAsk};
  canvas_->setCursor(Qt::BusyCursor);
  solver_.Ask(*toAsk, [this, number](const QuestionAsked& asked, const BoardAnalysis& answer) {
    // On the solver's thread. Queued to this window, the answer is dropped with it if the
    // window is gone first.
    QMetaObject::invokeMethod(
        this, [this, number, asked, answer] { ShowAnswer(number, asked, answer); },
        Qt::QueuedConnection);
  });
}

void MainWindow::ShowAnswer(std::uint64_t number, const QuestionAsked& asked,
                            const BoardAnalysis& answer) {
  if (!openQuestion_ || openQuestion_->number != number) return;
  openQuestion_.reset();
  canvas_->setCursor(Qt::ArrowCursor);
  // The game is asked again: a turn that ends the game opens the end box before the window
  // can drop the question, and the answer may come while that box is open.
  if (asked.question == BoardQuestion::Hint) {
    const std::string boxText = input_.ShowHint(asked, answer);
    // The cursor may have moved, as after a cursor key.
    TellBoardChanged();
    if (!boxText.empty()) canvas_->ShowInfo(boxText, texts_.Text(HintCaption));
  } else if (StillAsked(asked, input_.Game())) {
    canvas_->ShowInfo(FewestWallsText(asked, answer, texts_), texts_.Text(FewestWallsCaption));
  }
}

void MainWindow::DropQuestion() {
  if (!openQuestion_) return;
  solver_.Cancel();
  openQuestion_.reset();
  canvas_->setCursor(Qt::ArrowCursor);
}

void MainWindow::DropStaleQuestion() {
  if (openQuestion_ && !StillAsked(openQuestion_->asked, input_.Game())) DropQuestion();
}

void MainWindow::PlaceOnPrimaryScreen() {
  resize(InitialOuterWidth, InitialOuterHeight);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const auto area = [](const QRect& rect) {
      return ScreenRect{rect.x(), rect.y(), rect.width(), rect.height()};
    };
    const ScreenPoint position =
        InitialWindowPosition(area(screen->geometry()), area(screen->availableGeometry()));
    // move() places the frame's top-left corner, which is what the centering is for.
    move(position.x, position.y);
  }
}

void MainWindow::FitClientToBoard() {
  // The menu bar's height follows the font and the style: ask it, for the board's width.
  // On a scaled screen the board must also start on a device pixel's edge, or its pixels
  // would straddle the screen's; the menu bar grows by a pixel or two where that needs it.
  menuBar()->ensurePolished();
  const int menuBarHeight =
      DeviceAlignedLength(menuBar()->heightForWidth(BoardWidth), devicePixelRatioF());
  menuBar()->setFixedHeight(menuBarHeight);
  setFixedSize(BoardWidth, menuBarHeight + BoardHeight);
}

bool MainWindow::RaiseIfOpen(QDialog* box) {
  if (box == nullptr) return false;
  box->raise();
  box->activateWindow();
  return true;
}

void MainWindow::ShowAbout() {
  if (RaiseIfOpen(aboutBox_)) return;
  auto* box = new QMessageBox(this);
  box->setAttribute(Qt::WA_DeleteOnClose);
  // Not modal: the game stays playable while the box is open.
  box->setWindowModality(Qt::NonModal);
  box->setWindowTitle(ToQString(WindowCaption));
  box->setIconPixmap(ProgramIcon().pixmap(64, 64));
  box->setText(ToQString(texts_.Text(AboutApplicationName)));
  box->setInformativeText(ToQString(texts_.Text(AboutCreditLine)));
  box->setStandardButtons(QMessageBox::Ok);
  aboutBox_ = box;
  box->show();
}

void MainWindow::ShowHowToPlay() {
  if (RaiseIfOpen(howToPlayBox_)) return;
  auto* box = new QMessageBox(this);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setWindowModality(Qt::NonModal);
  box->setWindowTitle(ToQString(texts_.Text(HowToPlayCaption)));
  // Plain text keeps the blank lines between the paragraphs.
  box->setTextFormat(Qt::PlainText);
  box->setText(ToQString(HowToPlayText(texts_)));
  box->setStandardButtons(QMessageBox::Ok);
  howToPlayBox_ = box;
  box->show();
}

void MainWindow::ShowBoardCode() {
  if (RaiseIfOpen(boardCodeBox_)) return;
  auto* box = new BoardCodeBox(
      input_.BoardCode(), [this](std::string_view code) { return PlayBoardCode(code); }, texts_,
      this);
  box->setAttribute(Qt::WA_DeleteOnClose);
  // The code it shows is the board's in play, which must not change while it is open.
  box->setWindowModality(Qt::WindowModal);
  boardCodeBox_ = box;
  box->show();
}

void MainWindow::GiveKeyboardToBoard() {
  // The menu bar, losing the focus, leaves its keyboard mode and lets go of its highlight.
  canvas_->setFocus(Qt::OtherFocusReason);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ShortcutOverride) {
    // The hint's plain H is the board's key. Where anything else of this window has the
    // keyboard, it keeps H for itself: the menu bar, after a lone Alt, opens its Help menu.
    const auto* key = static_cast<QKeyEvent*>(event);
    const QWidget* focus = QApplication::focusWidget();
    if (key->key() == Qt::Key_H && key->modifiers() == Qt::NoModifier && focus != nullptr &&
        focus != canvas_ && focus->window() == this) {
      event->accept();
      return true;
    }
  }
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    auto* widget = qobject_cast<QWidget*>(watched);
    // Only a plain Esc, and only for this window: an open menu or box keeps Esc for itself.
    if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier && widget != nullptr &&
        widget->window() == this) {
      // The menu bar keeps the keyboard after Esc closed one of its menus, or after a lone
      // Alt. Esc there only leaves it, so that closing a menu twice never loses the game.
      if (widget == menuBar() || menuBar()->isAncestorOf(widget)) {
        GiveKeyboardToBoard();
      } else {
        close();
      }
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

}  // namespace morlune
