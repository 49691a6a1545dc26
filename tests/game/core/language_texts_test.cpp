/*
 * Checks that message texts, piece names and formatted remarks come from a language file written
 * to a temporary folder.
 */
#include "game/core/language_texts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/core/move_text.h"
#include "settings/language/language_file.h"
#include "settings/store/settings_record.h"

using namespace game;

namespace {

TEST(LanguageTexts, MessagesAndPromotionRemark) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / "vp_game_language_texts";
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::ofstream(dir / "English.lng") << "[Messages]\r\n2005=Queen\r\n2014=promotes to %s\r\n2011=en %d passant\r\n";
  // Folder and language must be set before the file is opened, since they decide which file that
  // is.
  settings::SetLanguageDirectory(dir.string());
  settings::Settings.Language = "English";
  settings::OpenLanguageFile();
  LanguageTexts texts;
  EXPECT_EQ(PieceName(texts, ptQueen), "Queen");
  EXPECT_EQ(texts.Format(kMsgPromotion, "Queen"), "promotes to Queen");
  EXPECT_EQ(texts.Format(kMsgEnPassant, "x"), "en %d passant"); // does not fit: shown as it stands
  // A number that the file does not contain still gives a readable text.
  EXPECT_EQ(texts.Text(2002), "Error/Message #2002");
  settings::CloseLanguageFile();
  settings::SetLanguageDirectory("");
  fs::remove_all(dir);
}

} // namespace
