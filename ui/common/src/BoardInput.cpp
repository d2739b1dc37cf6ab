#include "morlune/BoardInput.h"

#include <string_view>

namespace morlune {

// The view the game plays a turn on: the front end's own, call for call, except that the turn
// is announced before an end box opens, while the game waits for the box.
class BoardInput::TurnTeller final : public BoardView {
 public:
  TurnTeller(const BoardInput& input, const GameSnapshot& before)
      : input_(input), before_(before) {}

  void DrawCell(CellImage image, CellIndex cell, bool keyed) override {
    input_.view_.DrawCell(image, cell, keyed);
  }
  Color ColorAt(int x, int y) override { return input_.view_.ColorAt(x, y); }
  void ShowInfo(std::string_view text, std::string_view caption) override {
    Tell();
    input_.view_.ShowInfo(text, caption);
  }

  // Announces the turn once, if it did anything.
  void Tell() {
    if (told_ || !input_.announce_) return;
    told_ = true;
    const std::string announcement = TurnAnnouncement(before_, input_.controller_, input_.texts_);
    if (!announcement.empty()) input_.announce_(announcement);
  }

 private:
  const BoardInput& input_;
  const GameSnapshot& before_;
  bool told_ = false;
};

void BoardInput::StartNewGame() {
  cursor_.Reset();
  ShowCursor();
  controller_.StartNewGame(view_);
  if (announce_) announce_(NewGameAnnouncement(controller_, texts_));
}

void BoardInput::Press(int x, int y) {
  cursor_.Hide();
  ShowCursor();
  PlayTurn([&](BoardView& view) { controller_.HandleBoardPress(view, x, y); });
}

void BoardInput::Key(BoardKey key) {
  const CellIndex chosen = cursor_.Key(key);
  ShowCursor();
  // Over or not, the game decides whether the cell may be walled.
  if (chosen != NoCell) PlayTurn([&](BoardView& view) { controller_.WallCell(view, chosen); });
}

void BoardInput::Activate(CellIndex cell) {
  cursor_.MoveTo(cell);
  ShowCursor();
  PlayTurn([&](BoardView& view) { controller_.WallCell(view, cell); });
}

void BoardInput::PlayTurn(const std::function<void(BoardView&)>& turn) {
  const GameSnapshot before = GameSnapshot::Of(controller_);
  TurnTeller teller(*this, before);
  turn(teller);
  teller.Tell();
}

}  // namespace morlune
