// The box that shows the board's code, to copy and send, and takes a code to play: a field
// holding the code, selected, and the buttons Copy, Play this board (the default) and Close.
// A code the game refuses is told in a message box over it, and it stays open.
#pragma once

#include <QDialog>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "morlune/BoardCode.h"
#include "morlune/TextCatalog.h"

class QLineEdit;
class QPushButton;

namespace morlune {

class BoardCodeBox final : public QDialog {
  Q_OBJECT

 public:
  // Plays a code, or says why it cannot.
  using CodePlayer = std::function<std::optional<BoardCodeFault>(std::string_view code)>;

  // Opens on `code` (empty before the first game); a code the player accepts goes to `play`,
  // and the box closes once it was played.
  BoardCodeBox(const std::string& code, CodePlayer play, const TextCatalog& texts,
               QWidget* parent = nullptr);

  QLineEdit& Field() const { return *field_; }
  QPushButton& CopyButton() const { return *copy_; }
  QPushButton& PlayButton() const { return *play_; }
  QPushButton& CloseButton() const { return *close_; }

 private:
  void PlayFieldsCode();

  CodePlayer playCode_;
  const TextCatalog& texts_;
  QLineEdit* field_;
  QPushButton* copy_;
  QPushButton* play_;
  QPushButton* close_;
};

}  // namespace morlune
