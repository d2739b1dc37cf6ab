#include "BoardAccessible.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QEvent>
#include <QEventLoop>
#include <QHash>
#include <QPointer>
#include <QTimer>

#include "BoardCanvas.h"
#include "QtText.h"
#include "morlune/BoardGeometry.h"
#include "morlune/BoardSpeech.h"

namespace morlune {
namespace {

// Three of the accessibility service's pointer looks, and the time to pass the press on.
constexpr int ReaderCatchUpMilliseconds = 300;

// Which canvas each BoardAccessible speaks for, so that the interface factory finds it.
QHash<const QObject*, BoardAccessible*>& BoardsByCanvas() {
  static QHash<const QObject*, BoardAccessible*> boards;
  return boards;
}

class BoardTableAccessible;

// One cell of the board. It has no QObject of its own: the table makes it when first asked
// and registers it, and it reads everything from the game as it is when asked.
class BoardCellAccessible final : public QAccessibleInterface,
                                  public QAccessibleTableCellInterface,
                                  public QAccessibleActionInterface {
 public:
  BoardCellAccessible(BoardTableAccessible& table, CellIndex cell) : table_(table), cell_(cell) {}

  CellIndex Cell() const { return cell_; }

  bool isValid() const override;
  QObject* object() const override { return nullptr; }
  QWindow* window() const override;
  QAccessibleInterface* focusChild() const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override;
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override;
  QAccessible::Role role() const override { return QAccessible::Cell; }
  QAccessible::State state() const override;
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TableCellInterface)
      return static_cast<QAccessibleTableCellInterface*>(this);
    if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
  }

  bool isSelected() const override { return false; }
  QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnIndex() const override { return ColumnOf(cell_); }
  int rowIndex() const override { return RowOf(cell_); }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override;

  QStringList actionNames() const override { return {pressAction()}; }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }
  void doAction(const QString& actionName) override;

 private:
  BoardTableAccessible& table_;
  const CellIndex cell_;
};

// The canvas as a table of its cells, row by row.
class BoardTableAccessible final : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  BoardTableAccessible(BoardCanvas& canvas, BoardAccessible& board)
      : QAccessibleWidget(&canvas, QAccessible::Table), board_(&board) {}

  ~BoardTableAccessible() override {
    for (const QAccessible::Id id : cellIds_)
      if (id != 0) QAccessible::deleteAccessibleInterface(id);
  }

  BoardAccessible* Board() const { return board_; }

  QAccessibleInterface* Cell(CellIndex cell) const {
    if (!IsOnBoard(cell)) return nullptr;
    QAccessible::Id& id = cellIds_[static_cast<std::size_t>(cell)];
    if (id == 0) {
      id = QAccessible::registerAccessibleInterface(
          new BoardCellAccessible(const_cast<BoardTableAccessible&>(*this), cell));
    }
    return QAccessible::accessibleInterface(id);
  }

  // The board's focused cell while the canvas has the keyboard: AT-SPI takes a focused cell
  // as where the keyboard is, which Qt leaves to the widget to say.
  CellIndex FocusedCell() const {
    return board_->Canvas().hasFocus() ? board_->Tracker().FocusedCell() : NoCell;
  }

  bool isValid() const override { return QAccessibleWidget::isValid() && board_; }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name && board_) return ToQString(BoardName(board_->Input().Texts()));
    return QAccessibleWidget::text(t);
  }
  int childCount() const override { return CellCount; }
  QAccessibleInterface* child(int index) const override { return Cell(index + 1); }
  int indexOfChild(const QAccessibleInterface* child) const override {
    const auto* cell = dynamic_cast<const BoardCellAccessible*>(child);
    return cell != nullptr && cell->parent() == this ? cell->Cell() - 1 : -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    for (CellIndex cell = 1; cell <= CellCount; ++cell)
      if (Cell(cell)->rect().contains(x, y)) return Cell(cell);
    return nullptr;
  }
  QAccessibleInterface* focusChild() const override { return Cell(FocusedCell()); }
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int row, int column) const override {
    if (row < 0 || row >= BoardSide || column < 0 || column >= BoardSide) return nullptr;
    return Cell(CellOf(row, column));
  }
  int selectedCellCount() const override { return 0; }
  QList<QAccessibleInterface*> selectedCells() const override { return {}; }
  QString columnDescription(int) const override { return {}; }
  QString rowDescription(int) const override { return {}; }
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  int columnCount() const override { return BoardSide; }
  int rowCount() const override { return BoardSide; }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  void modelChange(QAccessibleTableModelChangeEvent*) override {}

 private:
  QPointer<BoardAccessible> board_;
  mutable std::array<QAccessible::Id, CellCount + 1> cellIds_{};
};

bool BoardCellAccessible::isValid() const {
  return table_.isValid();
}

QWindow* BoardCellAccessible::window() const {
  return table_.window();
}

QAccessibleInterface* BoardCellAccessible::parent() const {
  return &table_;
}

QAccessibleInterface* BoardCellAccessible::table() const {
  return &table_;
}

QString BoardCellAccessible::text(QAccessible::Text t) const {
  const BoardAccessible* board = table_.Board();
  if (t != QAccessible::Name || board == nullptr) return {};
  return ToQString(CellName(board->Input().Game(), cell_, board->Input().Texts()));
}

QRect BoardCellAccessible::rect() const {
  const BoardAccessible* board = table_.Board();
  if (board == nullptr) return {};
  const PixelRect square = CellSquare(cell_);
  return {board->Canvas().mapToGlobal(QPoint(square.x, square.y)),
          QSize(square.width, square.height)};
}

QAccessible::State BoardCellAccessible::state() const {
  QAccessible::State state;
  state.focusable = true;
  state.focused = table_.FocusedCell() == cell_;
  return state;
}

void BoardCellAccessible::doAction(const QString& actionName) {
  BoardAccessible* board = table_.Board();
  if (actionName != pressAction() || board == nullptr) return;
  // Later, from the event loop: a turn may open the end box, whose own loop would otherwise
  // hold the screen reader's call unanswered until the box closes.
  QTimer::singleShot(0, board, [board, cell = cell_] { board->Activate(cell); });
}

// What a screen reader speaks when it is shown: the last announcement, as a notification.
class BoardAnnouncementAccessible final : public QAccessibleObject {
 public:
  explicit BoardAnnouncementAccessible(BoardAccessible& board)
      : QAccessibleObject(&board), board_(board) {}

  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(&board_.Canvas());
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name ? board_.Announcement() : QString();
  }
  QAccessible::Role role() const override { return QAccessible::Notification; }
  QAccessible::State state() const override { return {}; }

 private:
  BoardAccessible& board_;
};

QAccessibleInterface* InterfaceFor(const QString&, QObject* object) {
  if (object == nullptr) return nullptr;
  if (auto* board = qobject_cast<BoardAccessible*>(object)) {
    return new BoardAnnouncementAccessible(*board);
  }
  if (BoardAccessible* board = BoardAccessible::For(object)) {
    // The reader meets the board as it stands; only what changes after is told.
    board->Tracker().Acquaint();
    return new BoardTableAccessible(board->Canvas(), *board);
  }
  return nullptr;
}

BoardTableAccessible* TableOf(BoardCanvas& canvas) {
  return dynamic_cast<BoardTableAccessible*>(QAccessible::queryAccessibleInterface(&canvas));
}

}  // namespace

BoardAccessible::BoardAccessible(BoardCanvas& canvas, BoardInput& input)
    : canvas_(canvas), input_(input) {
  static const bool installed = [] {
    QAccessible::installFactory(InterfaceFor);
    return true;
  }();
  static_cast<void>(installed);
  BoardsByCanvas().insert(&canvas, this);
  canvas.installEventFilter(this);
  input.SetAnnouncer([this](const std::string& text) { Announce(text); });
}

BoardAccessible::~BoardAccessible() {
  input_.SetAnnouncer(nullptr);
  BoardsByCanvas().remove(&canvas_);
}

BoardAccessible* BoardAccessible::For(const QObject* canvas) {
  return BoardsByCanvas().value(canvas, nullptr);
}

void BoardAccessible::Activate(CellIndex cell) {
  input_.Activate(cell);
  BoardChanged();
  emit Activated();
}

void BoardAccessible::BoardChanged() {
  if (!QAccessible::isActive()) return;
  BoardTableAccessible* table = TableOf(canvas_);
  if (table == nullptr) return;
  const ReaderNews news = tracker_.Update();
  for (const RenamedCell& renamed : news.renamed) {
    QAccessibleEvent changed(table->Cell(renamed.cell), QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
  }
  if (news.focusMoved) TellFocus();
}

void BoardAccessible::TellFocus() {
  BoardTableAccessible* table = TableOf(canvas_);
  if (table == nullptr) return;
  const CellIndex focused = table->FocusedCell();
  if (focused == NoCell) return;
  QAccessibleEvent focus(table->Cell(focused), QAccessible::Focus);
  QAccessible::updateAccessibility(&focus);
}

void BoardAccessible::Announce(const std::string& text) {
  BoardChanged();
  if (!QAccessible::isActive()) return;
  announcement_ = ToQString(text);
  QAccessibleEvent shown(this, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
  if (input_.Game().State() == GameState::Over) LetTheReaderCatchUp();
}

void BoardAccessible::LetTheReaderCatchUp() {
  // The end box opens next. A screen reader learns of a mouse press only when the desktop's
  // accessibility service next looks at the pointer (every 100 ms when it is still); if the
  // box is already the active window by then, Orca takes the press as having activated it
  // and never reads its message. The box waits until the press has surely been reported;
  // meanwhile the screen reader's calls are answered and the player's input waits.
  QEventLoop pause;
  QTimer::singleShot(ReaderCatchUpMilliseconds, &pause, &QEventLoop::quit);
  pause.exec(QEventLoop::ExcludeUserInputEvents);
}

bool BoardAccessible::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &canvas_ && QAccessible::isActive()) {
    if (event->type() == QEvent::FocusIn) {
      // After Qt has told of the canvas's own focus, the cell within it has it.
      QTimer::singleShot(0, this, [this] { TellFocus(); });
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace morlune
