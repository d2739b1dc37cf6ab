/*
 * Gathers the system locale's interface languages, in Qt's order of preference, and lets
 * ChooseCatalog pick the catalog from them.
 */
#include "PlayerLanguage.h"

#include <QLocale>
#include <QStringList>
#include <string>
#include <vector>

namespace morlune {

const Catalog& PlayersCatalog() {
  std::vector<std::string> preferred;
  for (const QString& language : QLocale::system().uiLanguages())
    preferred.push_back(language.toStdString());
  return ChooseCatalog(preferred);
}

}  // namespace morlune
