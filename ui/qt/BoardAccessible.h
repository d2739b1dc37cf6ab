// The board as a screen reader meets it: the canvas reads as a table of 11 by 11 cells, each
// named in the player's language by its row, its column and what stands on it; the focused
// cell is the keyboard cursor's, a cell's default action walls it, and each turn is spoken.
// Nothing of this is built until an assistive technology asks for the canvas's interface, and
// nothing is sent while none listens.
#pragma once

#include <QObject>
#include <QString>
#include <string>

#include "morlune/BoardInput.h"
#include "morlune/CoreTypes.h"
#include "morlune/ReaderTracker.h"

namespace morlune {

class BoardCanvas;

class BoardAccessible final : public QObject {
  Q_OBJECT

 public:
  // Speaks for the board that input plays on canvas; both must outlive it. It takes the
  // input's announcer.
  BoardAccessible(BoardCanvas& canvas, BoardInput& input);
  ~BoardAccessible() override;

  // Call after the player moved the cursor or played: tells a listening screen reader which
  // cells' names changed and where the focus went. Cheap when none listens.
  void BoardChanged();

  // A cell a screen reader activated: the cursor's cell and the player's turn there.
  void Activate(CellIndex cell);

  BoardCanvas& Canvas() const { return canvas_; }
  const BoardInput& Input() const { return input_; }
  ReaderTracker& Tracker() { return tracker_; }
  const QString& Announcement() const { return announcement_; }

  // The one for this canvas, if any.
  static BoardAccessible* For(const QObject* canvas);

 signals:
  // A cell was activated and the game has taken it, or refused it.
  void Activated();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Announce(const std::string& text);
  // Waits, before a box opens, for the screen reader to hear of the press that opened it.
  void LetTheReaderCatchUp();
  // Tells the reader of the focused cell, while the canvas holds the keyboard.
  void TellFocus();

  BoardCanvas& canvas_;
  BoardInput& input_;
  ReaderTracker tracker_{input_};
  // What this object, shown as a notification, last gave a screen reader to speak.
  QString announcement_;
};

}  // namespace morlune
