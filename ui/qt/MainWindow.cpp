#include "MainWindow.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>

#include "BoardCanvas.h"
#include "CellPictureLoader.h"
#include "DevicePixels.h"
#include "ProgramIcon.h"
#include "QtText.h"
#include "morlune/BoardGeometry.h"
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
  connect(canvas_, &BoardCanvas::BoardPressed, this, [this](int x, int y) { input_.Press(x, y); });
  connect(canvas_, &BoardCanvas::BoardKeyPressed, this, [this](BoardKey key) {
    input_.Key(key);
    // A key may move the cursor without playing, which no announcement tells.
    accessibility_.BoardChanged();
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
    for (const MenuItem& item : menu.items) {
      shown->addAction(ToQString(texts_.Text(item.text)), this,
                       [this, command = item.command] { Run(command); });
    }
  }
}

void MainWindow::Run(MenuCommand command) {
  switch (command) {
    case MenuCommand::StartGame:
      input_.StartNewGame();
      return;
    case MenuCommand::About:
      ShowAbout();
      return;
  }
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

void MainWindow::ShowAbout() {
  if (aboutBox_) {
    aboutBox_->raise();
    aboutBox_->activateWindow();
    return;
  }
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

void MainWindow::GiveKeyboardToBoard() {
  // The menu bar, losing the focus, leaves its keyboard mode and lets go of its highlight.
  canvas_->setFocus(Qt::OtherFocusReason);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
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
