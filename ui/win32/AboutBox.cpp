/*
 * Opens the shell's About box, titled with the catalog's application name and showing its credit
 * line.
 */
#include "AboutBox.h"

#include <windows.h>

#include <shellapi.h>

#include "WideText.h"
#include "morlune/MenuTexts.h"

namespace morlune {

void ShowAbout(const TextCatalog& texts) {
  ShellAboutW(nullptr, ToWide(texts.Text(AboutApplicationName)).c_str(),
              ToWide(texts.Text(AboutCreditLine)).c_str(), nullptr);
}

}  // namespace morlune
