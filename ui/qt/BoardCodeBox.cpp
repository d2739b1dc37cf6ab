/*
 * Builds the board code box and plays the code the player leaves in it. The constructor lays out
 * the explanation, a labelled field holding the code already selected, and a row of Copy, Play and
 * Close buttons. Copy puts the field's current text on the clipboard, Close rejects the box, and
 * Play runs PlayFieldsCode. That hands the text to the code player: with no fault the box is
 * accepted, and with a fault a warning shows over it while it stays open.
 */
#include "BoardCodeBox.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "QtText.h"
#include "morlune/BoxTexts.h"

namespace morlune {

BoardCodeBox::BoardCodeBox(const std::string& code, CodePlayer play, const TextCatalog& texts,
                           QWidget* parent)
    : QDialog(parent), playCode_(std::move(play)), texts_(texts) {
  setWindowTitle(ToQString(texts.Text(BoardCodeCaption)));

  auto* explanation = new QLabel(ToQString(texts.Text(BoardCodeExplanation)), this);
  explanation->setWordWrap(true);
  field_ = new QLineEdit(ToQString(code), this);
  field_->selectAll();
  auto* label = new QLabel(ToQString(texts.Text(BoardCodeFieldLabel)), this);
  // The label's access key, if its text has one, moves the keyboard to the field.
  label->setBuddy(field_);

  auto* buttons = new QDialogButtonBox(this);
  copy_ = buttons->addButton(ToQString(texts.Text(CopyCodeButton)), QDialogButtonBox::ActionRole);
  play_ = buttons->addButton(ToQString(texts.Text(PlayCodeButton)), QDialogButtonBox::AcceptRole);
  close_ =
      buttons->addButton(ToQString(texts.Text(morlune::CloseButton)), QDialogButtonBox::RejectRole);
  // Enter in the field plays the code; Esc closes, as for any dialog.
  play_->setDefault(true);
  // The text is read at the time of the click, so Copy takes whatever the player has typed since
  // the box opened.
  connect(copy_, &QPushButton::clicked, this,
          [this] { QGuiApplication::clipboard()->setText(field_->text()); });
  connect(play_, &QPushButton::clicked, this, &BoardCodeBox::PlayFieldsCode);
  connect(close_, &QPushButton::clicked, this, &QDialog::reject);

  auto* fieldRow = new QHBoxLayout;
  fieldRow->addWidget(label);
  fieldRow->addWidget(field_, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(explanation);
  layout->addLayout(fieldRow);
  layout->addWidget(buttons);
  // The field takes the keyboard at once, so typing replaces the selected code.
  field_->setFocus();
}

void BoardCodeBox::PlayFieldsCode() {
  const std::optional<BoardCodeFault> fault = playCode_(field_->text().toStdString());
  if (!fault) {
    accept();
    return;
  }
  // The refused code stays in the field, to be put right.
  QMessageBox refusal(QMessageBox::Warning, ToQString(texts_.Text(BoardCodeCaption)),
                      ToQString(BoardCodeFaultText(*fault, texts_)), QMessageBox::Ok, this);
  refusal.exec();
  // The keyboard goes back to the field once the warning is closed.
  field_->setFocus();
}

}  // namespace morlune
