/*
 * Gives a refused board code's reason and the How to play text in the player's language through
 * the given catalog.
 */
#include "morlune/BoxTexts.h"

namespace morlune {

std::string BoardCodeFaultText(BoardCodeFault fault, const TextCatalog& texts) {
  switch (fault) {
    case BoardCodeFault::WrongLength:
      return FillNumbers(texts.Text(CodeLengthFault), {BoardCodeLength});
    case BoardCodeFault::UnknownCharacter:
      return std::string(texts.Text(CodeCharacterFault));
    case BoardCodeFault::FailedCheck:
      return std::string(texts.Text(CodeCheckFault));
    case BoardCodeFault::NoSuchBoard:
      // NoSuchBoard, and any value not listed, falls through to the no-such-board text.
      break;
  }
  return std::string(texts.Text(CodeBoardFault));
}

std::string HowToPlayText(const TextCatalog& texts) {
  std::string text;
  for (const std::string_view paragraph : HowToPlayParagraphs) {
    // The separator comes only between paragraphs, so the text never starts or ends with a blank
    // line.
    if (!text.empty()) text += "\n\n";
    text += texts.Text(paragraph);
  }
  return text;
}

}  // namespace morlune
