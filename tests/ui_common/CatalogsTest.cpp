/*
 * Tests how a catalog is chosen from a preferred-language list and what the chosen catalogs hold:
 * the source texts, translation names and tags, lookup by text and context, plural forms of the
 * win message, menu access keys, board code faults, the How to play text, and the controller's
 * end-of-game messages. Named finds a translated catalog by its name and is shared by most tests.
 * AccessKey pulls the marked key out of a menu text for the access-key test. The endings test
 * drives a GameController through a ScriptedClock and PixelModelView, so its messages depend on
 * the scripted rolls being set before each game starts.
 */
#include "morlune/Catalogs.h"

#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "BoardSketch.h"
#include "PixelModelView.h"
#include "ScriptedClock.h"
#include "morlune/BoardGeometry.h"
#include "morlune/BoxTexts.h"
#include "morlune/GameController.h"
#include "morlune/GameTexts.h"
#include "morlune/MenuTexts.h"
#include "morlune/PageTexts.h"

namespace morlune {
namespace {

// Searches the translated catalogs in order. On a miss it records a non-fatal failure and falls
// back to the source catalog, so the calling test runs on and fails its own expectations instead
// of crashing.
const Catalog& Named(std::string_view name) {
  for (const Catalog& catalog : TranslatedCatalogs())
    if (catalog.Name() == name) return catalog;
  ADD_FAILURE() << "no catalog " << name;
  return SourceCatalog();
}

// One choice to check: the preferred languages in the order the platform gives them, and the name
// of the catalog that must win.
struct ChoiceCase {
  std::vector<std::string> preferred;
  std::string_view expected;
};

TEST(ChooseCatalog, TakesTheFirstPreferredLanguageWithACatalog) {
  const ChoiceCase cases[] = {
      // As Qt, Windows and browsers report them, and as POSIX locales name them.
      {{"en-US"}, "en"},
      {{"en_US.UTF-8"}, "en"},
      {{"EN-gb"}, "en"},
      {{"de_DE"}, "de"},
      {{"de-AT", "de"}, "de"},
      {{"de_DE.UTF-8@euro"}, "de"},
      {{"ja_JP"}, "ja"},
      {{"ko-KR"}, "ko"},
      {{"fr-CA"}, "fr"},
      {{"es-419"}, "es"},
      {{"ru"}, "ru"},
      // Chinese by script first, then by region.
      {{"zh_TW"}, "zh_TW"},
      {{"zh-HK"}, "zh_TW"},
      {{"zh-MO"}, "zh_TW"},
      {{"zh-Hant"}, "zh_TW"},
      {{"zh-Hant-CN"}, "zh_TW"},
      {{"zh"}, "zh_CN"},
      {{"zh-CN"}, "zh_CN"},
      {{"zh_SG.UTF-8"}, "zh_CN"},
      {{"zh-Hans"}, "zh_CN"},
      {{"zh-Hans-TW"}, "zh_CN"},
      // A language with only a regional catalog takes it.
      {{"pt"}, "pt_BR"},
      {{"pt-PT"}, "pt_BR"},
      {{"pt-BR"}, "pt_BR"},
      // Order decides; a language without a catalog passes the choice on.
      {{"pl-PL", "en-US"}, "en"},
      {{"pl", "en"}, "en"},
      {{"en", "zh-CN"}, "en"},
      {{"zh-CN", "en"}, "zh_CN"},
      {{"zh-TW", "ja"}, "zh_TW"},
      {{"C", "de"}, "de"},
      // No language stated, none with a catalog, or settings no platform should give.
      {{}, "zh_CN"},
      {{"C"}, "zh_CN"},
      {{"POSIX"}, "zh_CN"},
      {{"C.UTF-8"}, "zh_CN"},
      {{""}, "zh_CN"},
      {{"pl"}, "zh_CN"},
      {{"xx_YY.bad@x"}, "zh_CN"},
      {{":::"}, "zh_CN"},
      {{"", "", ""}, "zh_CN"},
      {{"en$"}, "zh_CN"},
      {{"de--DE"}, "zh_CN"},
      {{"-en"}, "zh_CN"},
      {{"e"}, "zh_CN"},
      {{"english"}, "zh_CN"},
      {{"1en"}, "zh_CN"},
  };
  // The quoted list in the failure message makes empty strings visible, e.g. {"", ""} shows as ''
  // ''.
  for (const ChoiceCase& choice : cases) {
    std::string shown;
    for (const std::string& language : choice.preferred)
      shown += "'" + language + "' ";
    EXPECT_EQ(ChooseCatalog(choice.preferred).Name(), choice.expected) << "preferred: " << shown;
  }
}

TEST(ChooseCatalog, TheSourceTextsAreTodaysChinese) {
  // Comparing addresses checks that "C" yields the source catalog object itself, not an equal
  // catalog.
  const TextCatalog& source = ChooseCatalog(std::vector<std::string>{"C"});
  EXPECT_EQ(&source, &SourceCatalog());
  EXPECT_EQ(source.Text(GameMenuText), "游戏(&F)");
  EXPECT_EQ(source.Text(StartGameItemText), "开始游戏(&S)");
  EXPECT_EQ(source.Text(HelpMenuText), "帮助(&H)");
  EXPECT_EQ(source.Text(AboutItemText), "关于(&A)");
  EXPECT_EQ(source.Text(GameOverCaption), "游戏结束");
  // Counts 1 and 12 get the same wording apart from the number, so the source has one form for
  // every count.
  EXPECT_EQ(CatSurroundedText(1, source), "猫被围住了！一共用了1步。");
  EXPECT_EQ(CatSurroundedText(12, source), "猫被围住了！一共用了12步。");
}

TEST(Catalogs, EveryTranslationIsCarriedWithItsTag) {
  std::vector<std::string> names;
  for (const Catalog& catalog : TranslatedCatalogs())
    names.emplace_back(catalog.Name());
  // The source catalog is not in this list. The expected order is sorted by name.
  EXPECT_EQ(names,
            (std::vector<std::string>{"de", "en", "es", "fr", "ja", "ko", "pt_BR", "ru", "zh_TW"}));
  // Names use an underscore, while tags use a hyphen in the same place.
  EXPECT_EQ(Named("zh_TW").LanguageTag(), "zh-TW");
  EXPECT_EQ(Named("pt_BR").LanguageTag(), "pt-BR");
  EXPECT_EQ(Named("de").LanguageTag(), "de");
  EXPECT_EQ(SourceCatalog().LanguageTag(), "zh-CN");
}

TEST(Catalogs, LookUpByTextAndContextAsGettextDoes) {
  const Catalog& english = Named("en");
  EXPECT_EQ(english.Text(GameMenuText), "&Game");
  EXPECT_EQ(english.Text(GameOverCaption), "Game Over");
  EXPECT_EQ(english.Text(OkButtonText), "OK");
  // The same words without their context are another message, which the catalog lacks.
  EXPECT_EQ(english.Text("确定"), "确定");
  // A text no catalog knows comes back as written.
  EXPECT_EQ(english.Text("没有这句话"), "没有这句话");
  EXPECT_EQ(Named("zh_TW").Text(AboutCreditLine), "由 Velko 製作");
  EXPECT_EQ(Named("de").Text(AboutItemText), "Ü&ber Morlune");
}

// One plural case: the catalog's name, the wall count, and the exact message expected.
struct CountCase {
  std::string_view catalog;
  int count;
  std::string_view expected;
};

TEST(Catalogs, TheWinMessageTakesEachLanguagesPluralForm) {
  const CountCase cases[] = {
      {"en", 1, "The cat is trapped! You used 1 wall."},
      {"en", 2, "The cat is trapped! You used 2 walls."},
      {"en", 0, "The cat is trapped! You used 0 walls."},
      {"de", 1, "Die Katze ist eingekreist! Du hast 1 Mauer gebraucht."},
      {"de", 11, "Die Katze ist eingekreist! Du hast 11 Mauern gebraucht."},
      // French and Brazilian Portuguese count 0 as one.
      {"fr", 0, "Le chat est encerclé\u00a0! Vous avez posé 0 mur."},
      {"fr", 2, "Le chat est encerclé\u00a0! Vous avez posé 2 murs."},
      {"pt_BR", 1, "Você cercou o gato! Usou 1 parede."},
      {"pt_BR", 112, "Você cercou o gato! Usou 112 paredes."},
      {"es", 3, "¡Has atrapado al gato! Has usado 3 muros."},
      // Russian has three forms: 1, 21, 101; 2 to 4, 22 to 24; 5 to 20, 11 to 14, 25...
      {"ru", 1, "Кот окружён! Вы поставили 1 стену."},
      {"ru", 21, "Кот окружён! Вы поставили 21 стену."},
      {"ru", 101, "Кот окружён! Вы поставили 101 стену."},
      {"ru", 2, "Кот окружён! Вы поставили 2 стены."},
      {"ru", 24, "Кот окружён! Вы поставили 24 стены."},
      {"ru", 5, "Кот окружён! Вы поставили 5 стен."},
      {"ru", 11, "Кот окружён! Вы поставили 11 стен."},
      {"ru", 12, "Кот окружён! Вы поставили 12 стен."},
      {"ru", 111, "Кот окружён! Вы поставили 111 стен."},
      // One form for every count.
      {"ja", 1, "ネコを囲みました！使った壁は1個です。"},
      {"ja", 7, "ネコを囲みました！使った壁は7個です。"},
      {"ko", 2, "고양이를 가뒀습니다! 벽을 2개 썼습니다."},
      {"zh_TW", 12, "貓被圍住了！一共用了12步。"},
  };
  // The catalog name and count are streamed so a failing row can be told apart from the others.
  for (const CountCase& count : cases)
    EXPECT_EQ(CatSurroundedText(count.count, Named(count.catalog)), count.expected)
        << count.catalog << " " << count.count;
}

// The letter after '&', lower-cased where it has a case in ASCII.
std::string AccessKey(std::string_view text) {
  // Only the first '&' marks the key. No mark, or a mark as the last character, yields an empty
  // key.
  const std::size_t mark = text.find('&');
  if (mark == std::string_view::npos || mark + 1 >= text.size()) return {};
  // Any later '&' yields a sentinel that the access-key test rejects, so "a&&b" fails too.
  if (text.find('&', mark + 1) != std::string_view::npos) return "two marks";
  const auto lead = static_cast<unsigned char>(text[mark + 1]);
  // The key's byte length comes from its UTF-8 lead byte. Below 0x80 is one byte, below 0xE0 two,
  // below 0xF0 three, and anything else four, so a CJK key is kept as three bytes.
  const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  std::string key(text.substr(mark + 1, length));
  // Only one-byte keys are lowered, so "&Game" gives "g" and collides with any "&g" in the same
  // group. Multi-byte keys compare as raw bytes.
  if (length == 1) key[0] = static_cast<char>(std::tolower(lead));
  return key;
}

// Each menu, the menu bar and the board code box: one access key for each entry, and no key
// twice.
TEST(Catalogs, EveryMenuAndBoxHasOneAccessKeyForEachEntryAndNoKeyTwice) {
  // The source catalog is checked alongside every translation.
  std::vector<const Catalog*> catalogs = {&SourceCatalog()};
  for (const Catalog& catalog : TranslatedCatalogs())
    catalogs.push_back(&catalog);
  // The menu bar, then each menu's items, as every front end builds them.
  std::vector<std::vector<std::string_view>> menus(1);
  // Row 0 collects the menu titles, which share one bar and so one key space. Each menu then adds
  // its own row of items.
  for (const Menu& menu : MenuBar) {
    menus.front().push_back(menu.title);
    menus.emplace_back();
    for (const MenuItem& item : menu.items)
      menus.back().push_back(item.text);
  }
  // Pinning the layout means a change to MenuBar stops the test here, before keys are checked
  // against groups nobody reviewed.
  ASSERT_EQ(menus, (std::vector<std::vector<std::string_view>>{
                       {GameMenuText, HelpMenuText},
                       {StartGameItemText, UndoItemText, RedoItemText, RestartItemText,
                        BoardCodeItemText, HintItemText, FewestWallsItemText},
                       {AboutItemText, HowToPlayItemText}}));
  for (const Catalog* catalog : catalogs) {
    std::vector<std::vector<std::string_view>> shown;
    for (const auto& menu : menus) {
      shown.emplace_back();
      for (const std::string_view entry : menu)
        shown.back().push_back(catalog->Text(entry));
    }
    // The board code box's label and two buttons form one more group, checked like a menu.
    shown.push_back({catalog->Text(BoardCodeFieldLabel), catalog->Text(CopyCodeButton),
                     catalog->Text(PlayCodeButton)});
    for (const auto& group : shown) {
      std::vector<std::string> keys;
      for (const std::string_view text : group) {
        const std::string key = AccessKey(text);
        // A space after '&' counts as no key.
        EXPECT_FALSE(key.empty() || key == "two marks" || key == " ")
            << catalog->Name() << ": '" << text << "' needs one access key";
        // Counting earlier keys in the same group catches a repeat only within that group. The
        // same key in two menus is allowed.
        EXPECT_EQ(std::count(keys.begin(), keys.end(), key), 0)
            << catalog->Name() << ": '" << text << "' repeats key " << key;
        keys.push_back(key);
      }
    }
  }
  // In the source catalog the Game menu is marked with F, lowered here to "f".
  EXPECT_EQ(AccessKey(SourceCatalog().Text(GameMenuText)), "f");
}

// What the board code box says of a refused code, and the How to play box, read apart and
// whole in every language.
TEST(Catalogs, EveryLanguageTellsEachCodeFaultApartAndHowToPlayWhole) {
  std::vector<const Catalog*> catalogs = {&SourceCatalog()};
  for (const Catalog& catalog : TranslatedCatalogs())
    catalogs.push_back(&catalog);
  for (const Catalog* catalog : catalogs) {
    std::set<std::string> faults;
    for (const BoardCodeFault fault :
         {BoardCodeFault::WrongLength, BoardCodeFault::UnknownCharacter,
          BoardCodeFault::FailedCheck, BoardCodeFault::NoSuchBoard})
      faults.insert(BoardCodeFaultText(fault, *catalog));
    // Four distinct texts mean no two faults read alike in this catalog.
    EXPECT_EQ(faults.size(), 4u) << catalog->Name();
    // The wrong-length text must contain the digits 10.
    EXPECT_NE(BoardCodeFaultText(BoardCodeFault::WrongLength, *catalog).find("10"),
              std::string::npos)
        << catalog->Name();

    const std::string howToPlay = HowToPlayText(*catalog);
    // Paragraphs are one plus each "\n\n" separator, so "a\n\nb" counts 2. Resuming at at + 2
    // makes "\n\n\n\n" count two separators.
    std::size_t paragraphs = 1;
    for (std::size_t at = howToPlay.find("\n\n"); at != std::string::npos;
         at = howToPlay.find("\n\n", at + 2))
      ++paragraphs;
    EXPECT_EQ(paragraphs, std::size(HowToPlayParagraphs)) << catalog->Name();
  }
  EXPECT_TRUE(HowToPlayText(Named("en")).starts_with("Goal: wall the cat in"));
}

// Both ends of a game, through the controller, in the catalog it is handed.
TEST(Catalogs, TheControllerEndsGamesInTheLanguageItIsGiven) {
  // One game to play: the catalog, the scripted crosses, the cells pressed in order, and the
  // single message box expected at the end.
  struct Ending {
    std::string_view catalog;
    std::vector<CellIndex> crosses;
    std::vector<CellIndex> presses;
    testing::Message expected;
  };
  const std::vector<CellIndex> farCrosses = {112, 113, 114, 115, 116, 117, 118, 119, 120};
  // Each board is played in two languages, so the same game must end with the same outcome in
  // both.
  const Ending endings[] = {
      {"en", farCrosses, {111, 121, 110, 100, 99}, {"The cat got away!", "Game Over"}},
      {"ru", farCrosses, {111, 121, 110, 100, 99}, {"Кот сбежал!", "Игра окончена"}},
      // The start's neighbors walled but one, whose way on the second press closes.
      {"en",
       {50, 51, 60, 62, 72, 74, 83, 1, 121},
       {2, 84},
       {"The cat is trapped! You used 2 walls.", "Game Over"}},
      {"ru",
       {50, 51, 60, 62, 72, 74, 83, 1, 121},
       {2, 84},
       {"Кот окружён! Вы поставили 2 стены.", "Игра окончена"}},
      {"ru",
       {50, 51, 60, 62, 72, 73, 1, 2, 3},
       {121},
       {"Кот окружён! Вы поставили 1 стену.", "Игра окончена"}},
      {"zh_CN",
       {50, 51, 60, 62, 72, 73, 1, 2, 3},
       {121},
       {"猫被围住了！一共用了1步。", "游戏结束"}},
  };
  for (const Ending& ending : endings) {
    testing::ScriptedClock clock;
    // "zh_CN" is the source catalog's name, not a translated one, so Named would report a failure
    // for it.
    const Catalog& catalog = ending.catalog == "zh_CN" ? SourceCatalog() : Named(ending.catalog);
    GameController game(clock, catalog);
    testing::PixelModelView view;
    // The crosses are scripted before StartNewGame so the game starts on this board.
    clock.ScriptRolls(ending.crosses);
    game.StartNewGame(view);
    for (const CellIndex cell : ending.presses) {
      const PixelPoint center = testing::CenterOf(cell);
      // Presses go through the controller's pixel handler at each cell's center, as a mouse click
      // would.
      game.HandleBoardPress(view, center.x, center.y);
    }
    EXPECT_EQ(game.State(), GameState::Over) << ending.catalog;
    // Exactly one box must appear, carrying both the ending text and the caption in the catalog
    // handed to the controller.
    EXPECT_EQ(view.Messages(), std::vector<testing::Message>{ending.expected}) << ending.catalog;
  }
}

}  // namespace
}  // namespace morlune
