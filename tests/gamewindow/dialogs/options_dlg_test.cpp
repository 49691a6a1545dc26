/*
 * Tests the options dialog at two levels. Some tests build TOptionsDlg directly and pass records
 * through LoadOptionsDlg and SaveOptionsDlg, which shows how stored values map to controls and
 * back. The others open it with Options1Click and a script, which covers preview, OK, Cancel and
 * the settings file. Settings is the live record: saving from a directly built dialog goes to a
 * separate copy, while OK through the window changes the live one. Wave, bitmap and language files
 * are added to or removed from ProgramDir to change what is offered.
 */
#include "dialog_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>

#include <filesystem>

#include "gamewindow/dialogs/radio_group.h"
#include "gamewindow/square_shape.h"
#include "platform/profile.h"
#include "settings/language/language_file.h"
#include "settings/store/settings_defaults.h"
#include "settings/store/settings_record.h"

using namespace gamewindow;
using settings::Settings;
using settings::TSettings;

namespace {

using OptionsDialog = DialogTest;

std::string LabelText(const QLabel* label) { return label->text().toStdString(); }
std::string Msg(int n) { return settings::GetMessageText(std::uint16_t(n)); }

// What OK writes back for stored values the controls cannot show as they are.
TEST_F(OptionsDialog, RoundTripOfValuesTheControlsCannotShow) {
  MakeForm();
  TOptionsDlg dlg(Form());
  struct TCase {
    const char* Name;
    void (*Store)(TSettings&);
    int (*Read)(const TSettings&);
    int Written;
  };
  // The controls hold values in their own range, so saving gives what they could show. The size
  // bar moves in steps of 4, which turns 42 into 40, and 18 comes back as 20. Edge 50, depth 30
  // and limit type 9 end at the highest choice, refresh 0 at the lowest.
  const TCase cases[] = {
      {"square size 42", [](TSettings& s) { s.SquareSize = 42; }, [](const TSettings& s) { return s.SquareSize; }, 40},
      {"square size 18", [](TSettings& s) { s.SquareSize = 18; }, [](const TSettings& s) { return s.SquareSize; }, 20},
      {"piece set 12", [](TSettings& s) { s.PieceSet = 12; }, [](const TSettings& s) { return s.PieceSet; }, 11},
      {"edge 50", [](TSettings& s) { s.EdgeSize = 50; }, [](const TSettings& s) { return s.EdgeSize; }, 40},
      {"voice 2 without German", [](TSettings& s) { s.WhiteVoice = 2; }, [](const TSettings& s) { return s.WhiteVoice; }, 1},
      {"refresh 0", [](TSettings& s) { s.RefreshRate = 0; }, [](const TSettings& s) { return s.RefreshRate; }, 1},
      {"limit type 9", [](TSettings& s) { s.TimeLimitType = 9; }, [](const TSettings& s) { return s.TimeLimitType; }, 5},
      {"search depth 30", [](TSettings& s) { s.SearchDepth = 30; }, [](const TSettings& s) { return s.SearchDepth; }, 23},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TSettings r = Settings;
    c.Store(r);
    dlg.LoadOptionsDlg(r);
    TSettings out = Settings;
    dlg.SaveOptionsDlg(out);
    EXPECT_EQ(c.Read(out), c.Written);
  }
  // Without the German files two voices are offered, so the highest index is 1.
  EXPECT_EQ(dlg.WhiteVoiceGroup->count(), 2);
}

// Opening and closing with OK writes back what was there, fonts that are not installed
// here included.
TEST_F(OptionsDialog, UnchangedRecordSurvivesTheRoundTrip) {
  MakeForm();
  TOptionsDlg dlg(Form());
  TSettings r = Settings;
  r.BoardFont = "No Such Font";
  r.FigureFont = "Chess";
  dlg.LoadOptionsDlg(r);
  TSettings out = r;
  // Cleared first, so that these three can match r again only if saving fills them in.
  out.Language.clear();
  out.BoardFont.clear();
  out.FigureFont.clear();
  dlg.SaveOptionsDlg(out);
  EXPECT_EQ(out, r);
  EXPECT_EQ(out.BoardFont, "No Such Font");
  EXPECT_EQ(out.Language, "English");
}

TEST_F(OptionsDialog, FigureMapIsWrittenAsExactly22Characters) {
  MakeForm();
  TOptionsDlg dlg(Form());
  dlg.LoadOptionsDlg(Settings);
  TSettings out = Settings;
  // 25 letters, a to y: the cut after the 22nd leaves v as the last. Three letters are filled up
  // with 19 blanks instead.
  dlg.FigureEdit->setText(QStringLiteral("abcdefghijklmnopqrstuvwxy"));
  dlg.SaveOptionsDlg(out);
  EXPECT_EQ(out.FontChars, "abcdefghijklmnopqrstuv");
  dlg.FigureEdit->setText(QStringLiteral("abc"));
  dlg.SaveOptionsDlg(out);
  EXPECT_EQ(out.FontChars, "abc" + std::string(19, ' '));
  // The sample shows the map typed in, the live map staying as it was.
  EXPECT_EQ(LabelText(dlg.FigureLabel).substr(0, 2), "  ");
  EXPECT_EQ(Settings.FontChars.size(), 22u);
  EXPECT_NE(Settings.FontChars, out.FontChars);
}

TEST_F(OptionsDialog, ValueLabels) {
  MakeForm();
  TOptionsDlg dlg(Form());
  dlg.LoadOptionsDlg(Settings);
  dlg.EffectLanguage();
  // The texts agree with position / 18 rounded to one significant digit and written with two
  // decimals: 5 / 18 = 0.278 becomes 0.30, and 1 / 18 = 0.056 becomes 0.06.
  const std::pair<int, const char*> refresh[] = {{1, "0.06"}, {5, "0.30"}, {9, "0.50"}, {10, "0.60"}, {18, "1.00"}};
  for (const auto& [position, text] : refresh) {
    dlg.RefreshBar->setValue(position);
    EXPECT_EQ(LabelText(dlg.RefreshLabel), std::string(text) + " " + Msg(1054));
  }
  // A step of the delay bar is worth 0.5, so 3 reads 1.5; a step of the size bar is worth 4, so 12
  // reads 48. Search position 0 has a text of its own, 1/2.
  dlg.DelayBar->setValue(3);
  EXPECT_EQ(LabelText(dlg.DelayLabel), "1.5 " + Msg(1054));
  dlg.SearchBar->setValue(0);
  EXPECT_EQ(LabelText(dlg.SearchLabel), "1/2 " + Msg(1051));
  dlg.SquareSizeBar->setValue(12);
  EXPECT_EQ(LabelText(dlg.SquareSizeLabel), "48 " + Msg(1053));
  dlg.BorderSizeBar->setValue(7);
  EXPECT_EQ(dlg.AttackShape->penWidth(), 7);
  EXPECT_EQ(dlg.JeopardyShape->penWidth(), 7);
  EXPECT_EQ(LabelText(dlg.WhiteLabel), Msg(2001));
  EXPECT_EQ(LabelText(dlg.PieceLabels[5]), Msg(2009));
  EXPECT_EQ(dlg.StoreAudioBox->text().toStdString(), Msg(1035));
}

TEST_F(OptionsDialog, NoviceAndExpertPresets) {
  MakeForm();
  TOptionsDlg dlg(Form());
  dlg.LoadOptionsDlg(Settings);
  dlg.NoviceBtn->click();
  EXPECT_EQ(dlg.SearchBar->value(), 0);
  EXPECT_EQ(LabelText(dlg.SearchLabel), "1/2 " + Msg(1051));
  EXPECT_TRUE(dlg.PromoteBox->isChecked());
  EXPECT_EQ(dlg.TurnLimitField->text().toStdString(), "1");
  dlg.ExpertBtn->click();
  // 23 is also where a stored depth of 30 ends, the top of the bar.
  EXPECT_EQ(dlg.SearchBar->value(), 23);
  EXPECT_EQ(dlg.LimitTypeGroup->itemIndex(), 3);
  EXPECT_EQ(dlg.HourLimitField->text().toStdString(), "40");
  EXPECT_FALSE(dlg.HourLimitField->isHidden());
  // The live settings are untouched until OK.
  EXPECT_EQ(Settings.SearchDepth, 5);
}

TEST_F(OptionsDialog, EnablingRules) {
  MakeForm();
  TOptionsDlg dlg(Form());
  dlg.LoadOptionsDlg(Settings); // analogue on, digital off, status shown
  EXPECT_FALSE(dlg.HundredthsBox->isEnabled());
  // click() toggles the box and emits clicked(), as a user's press would; setChecked() would leave
  // out clicked(). The two clock boxes exclude each other, and the hundredths go with the digital
  // one.
  dlg.DigitalBox->click();
  EXPECT_FALSE(dlg.AnalogueBox->isChecked());
  EXPECT_TRUE(dlg.HundredthsBox->isEnabled());
  dlg.AnalogueBox->click();
  EXPECT_FALSE(dlg.DigitalBox->isChecked());
  EXPECT_FALSE(dlg.HundredthsBox->isEnabled());
  dlg.ShowStatusBox->click();
  for (QCheckBox* b : {dlg.AnalogueBox, dlg.DigitalBox, dlg.HundredthsBox, dlg.CommentBox, dlg.WorkingBox,
                       dlg.NarrationBox, dlg.EcoBox})
    EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
  dlg.ShowTakenBox->click();
  EXPECT_FALSE(dlg.SortTakenBox->isEnabled());
  dlg.OpenToEndBox->click();
  EXPECT_FALSE(dlg.FastOpenBox->isEnabled());

  dlg.LimitTypeGroup->item(4)->click();
  // The dialog is never shown in this test, so isVisible() would be false for each of these;
  // isHidden() tells whether the field itself was hidden.
  for (QWidget* w : {static_cast<QWidget*>(dlg.GameLimitField), static_cast<QWidget*>(dlg.TurnLimitField),
                     static_cast<QWidget*>(dlg.HourLimitField), static_cast<QWidget*>(dlg.SandLimitField),
                     static_cast<QWidget*>(dlg.IntervalLabel)})
    EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
  dlg.LimitTypeGroup->item(5)->click();
  EXPECT_FALSE(dlg.SandLimitField->isHidden());
  EXPECT_TRUE(dlg.TurnLimitField->isHidden());
  EXPECT_EQ(LabelText(dlg.IntervalLabel), Msg(1045));

  // Custom letters are open to editing with text type 1, and the voices with audio choice 2 but
  // not with 1.
  EXPECT_FALSE(dlg.CustomTextGroup->isEnabled());
  dlg.TextTypeGroup->item(1)->click();
  EXPECT_TRUE(dlg.CustomTextGroup->isEnabled());
  EXPECT_TRUE(dlg.PieceCharEdits[0]->isEnabled());
  dlg.AudioGroup->item(1)->click();
  EXPECT_FALSE(dlg.WhiteVoiceGroup->isEnabled());
  dlg.AudioGroup->item(2)->click();
  EXPECT_TRUE(dlg.BlackVoiceGroup->isEnabled());
}

TEST_F(OptionsDialog, TypedLettersTurnUpperCase) {
  MakeForm();
  TOptionsDlg dlg(Form());
  dlg.LoadOptionsDlg(Settings);
  dlg.TextTypeGroup->item(1)->click();
  dlg.PieceCharEdits[0]->setFocus();
  dlg.PieceCharEdits[0]->clear();
  dlg.PieceCharEdits[0]->insert(QStringLiteral("r"));
  // textEdited is Qt's signal for the user's own typing, so it is raised here to stand for the key
  // press that turns the letter into a capital.
  emit dlg.PieceCharEdits[0]->textEdited(QStringLiteral("r"));
  EXPECT_EQ(dlg.PieceCharEdits[0]->text().toStdString(), "R");
  dlg.WhiteCharEdit->clear(); // an empty letter keeps the previous one
  TSettings out = Settings;
  dlg.SaveOptionsDlg(out);
  // Edit 0 fills PieceChars[1], one place further on.
  EXPECT_EQ(out.PieceChars[1], 'R');
  EXPECT_EQ(out.ColorChars[0], 'W');
  EXPECT_EQ(out.TextType, 1);
}

// Defaults resets the page shown and nothing else.
TEST_F(OptionsDialog, DefaultsTouchOnlyThePageShown) {
  MakeForm();
  TOptionsDlg dlg(Form());
  dlg.LoadOptionsDlg(Settings);
  ColourPrompt() = [](QWidget*, orv::TColor) -> std::optional<orv::TColor> { return 0x0000FF; };
  dlg.PiecesGroup->item(3)->click();
  dlg.WhiteSquareBtn->click();
  EXPECT_EQ(dlg.WhiteSquareShape->penColor(), 0x0000FF);
  // The colour chosen for the white squares fills the attack sample as well.
  EXPECT_EQ(dlg.AttackShape->brushColor(), 0x0000FF);
  dlg.SquareSizeBar->setValue(20);
  dlg.SearchBar->setValue(9);
  // Page 3 holds the colours and the square size. The piece set and the search depth lie on other
  // pages, so 3 and 9 outlast the reset.
  dlg.OptionsTab->setCurrentIndex(3);
  dlg.DefaultsBtn->click();
  EXPECT_EQ(dlg.WhiteSquareShape->penColor(), 0xFFFFFF);
  EXPECT_EQ(dlg.SquareSizeBar->value(), 10);
  EXPECT_EQ(dlg.PiecesGroup->itemIndex(), 3);
  EXPECT_EQ(dlg.SearchBar->value(), 9);
  EXPECT_TRUE(dlg.PreviewBtn->isEnabled());
  // A cancelled colour dialog changes nothing.
  ColourPrompt() = [](QWidget*, orv::TColor) -> std::optional<orv::TColor> { return std::nullopt; };
  dlg.BlackSquareBtn->click();
  EXPECT_EQ(dlg.BlackSquareShape->penColor(), 0x000080);
}

// A piece set, texture or language whose file is missing is neither offered nor saved.
TEST_F(OptionsDialog, OnlyPresentFilesAreOfferedAndSaved) {
  std::filesystem::remove(ProgramDir() + "pieces3.bmp");
  std::filesystem::remove(ProgramDir() + "texture2.bmp");
  MakeForm();
  TOptionsDlg dlg(Form());
  dlg.LoadOptionsDlg(Settings);
  EXPECT_FALSE(dlg.PiecesGroup->item(3)->isEnabled());
  EXPECT_TRUE(dlg.PiecesGroup->item(4)->isEnabled());
  EXPECT_FALSE(dlg.TextureGroup->item(2)->isEnabled());
  EXPECT_TRUE(dlg.TextureGroup->item(0)->isEnabled());
  // A disabled entry cannot be clicked, but code can still select it. Saving does not take such a
  // choice over and ends with piece set 0 and texture 1.
  dlg.PiecesGroup->setItemIndex(3);
  dlg.TextureGroup->setItemIndex(2);
  TSettings out = Settings;
  dlg.SaveOptionsDlg(out);
  EXPECT_EQ(out.PieceSet, 0);
  EXPECT_EQ(out.Texture, 1);

  // Only a name from the list is taken: Deutsch has no file yet, and the others carry a path or an
  // ending. The language already in the record stays.
  for (const char* typed : {"Deutsch", "../English", "/tmp/English", "English.lng"}) {
    SCOPED_TRACE(typed);
    dlg.LanguageBox->setEditText(QString::fromLatin1(typed));
    dlg.SaveOptionsDlg(out);
    EXPECT_EQ(out.Language, "English");
  }
  // The list is built again at a load, so a file added while the dialog exists is offered. It
  // appears as Deutsch although the file name is in capitals, and a typed deutsch is saved in that
  // listed spelling.
  WriteText(ProgramDir() + "DEUTSCH.LNG", "[Messages]\r\n2001=Weiss\r\n");
  dlg.LoadOptionsDlg(Settings);
  EXPECT_EQ(dlg.Languages(), (std::vector<std::string>{"Deutsch", "English"}));
  EXPECT_EQ(dlg.LanguageBox->currentText().toStdString(), "English");
  dlg.LanguageBox->setEditText(QStringLiteral("deutsch"));
  dlg.SaveOptionsDlg(out);
  EXPECT_EQ(out.Language, "Deutsch");
}

TEST_F(OptionsDialog, GermanVoiceWhenItsFilesArePresent) {
  // Presence is enough: the file holds four letters and no sound. It has to exist before the
  // dialog is built, as the third voice is already counted before anything is loaded.
  WriteText(ProgramDir() + "g1.wav", "RIFF");
  MakeForm();
  TOptionsDlg dlg(Form());
  EXPECT_EQ(dlg.WhiteVoiceGroup->count(), 3);
  TSettings r = Settings;
  r.BlackVoice = 2;
  dlg.LoadOptionsDlg(r);
  TSettings out = Settings;
  dlg.SaveOptionsDlg(out);
  EXPECT_EQ(out.BlackVoice, 2);
}

// Preview shows the dialog's values in the main window without keeping them; Cancel
// takes the look back and the next opening starts afresh on the Strength page.
TEST_F(OptionsDialog, PreviewThenCancel) {
  TChessForm& f = MakeForm();
  f.show();
  Flush();
  const int boardWidth = f.BoardPanel->width();
  int previewWidth = 0;
  Script<TOptionsDlg>([&](TOptionsDlg& dlg) {
    EXPECT_FALSE(dlg.PreviewBtn->isEnabled());
    dlg.OptionsTab->setCurrentIndex(3);
    dlg.SquareSizeBar->setValue(25);
    // setValue() moves the bar without a drag, so the end of the scroll is reported by hand; the
    // button is checked after it.
    dlg.EndScroll(8);
    EXPECT_TRUE(dlg.PreviewBtn->isEnabled());
    dlg.PreviewBtn->click();
    // Measured inside the script, because the old look is back by the time Options1Click returns.
    // Position 25 means squares of 100, while the live record stays at 40.
    previewWidth = f.BoardPanel->width();
    EXPECT_EQ(Settings.SquareSize, 40);
    EXPECT_FALSE(dlg.PreviewBtn->isEnabled());
    EXPECT_TRUE(dlg.Previewed);
    return int(QDialog::Rejected);
  });
  f.Options1Click();
  EXPECT_GT(previewWidth, boardWidth);
  EXPECT_EQ(f.BoardPanel->width(), boardWidth);
  EXPECT_EQ(Settings.SquareSize, 40);
  ASSERT_NE(f.OptionsDlg, nullptr);
  EXPECT_FALSE(f.OptionsDlg->Previewed);
  EXPECT_EQ(f.OptionsDlg->OptionsTab->currentIndex(), 0);

  // Without a preview the dialog stays, on the page the user left it.
  Script<TOptionsDlg>([&](TOptionsDlg& dlg) {
    dlg.OptionsTab->setCurrentIndex(2);
    return int(QDialog::Rejected);
  });
  f.Options1Click();
  int page = -1;
  Script<TOptionsDlg>([&](TOptionsDlg& dlg) {
    page = dlg.OptionsTab->currentIndex();
    return int(QDialog::Rejected);
  });
  f.Options1Click();
  EXPECT_EQ(page, 2);
}

TEST_F(OptionsDialog, AutoPreviewShowsEachChangeAtOnce) {
  TChessForm& f = MakeForm();
  Settings.AutoPreview = true;
  Script<TOptionsDlg>([&](TOptionsDlg& dlg) {
    // Loading the live settings previews nothing.
    EXPECT_FALSE(dlg.Previewed);
    dlg.LabelsBox->click();
    EXPECT_TRUE(dlg.Previewed);
    // The preview shows the new state while the live record still holds the old one, so box and
    // record differ until OK.
    EXPECT_FALSE(Settings.ShowLabels == dlg.LabelsBox->isChecked());
    return int(QDialog::Accepted);
  });
  f.Options1Click();
  EXPECT_FALSE(Settings.ShowLabels);
  EXPECT_TRUE(Settings.AutoPreview);
}

// OK makes the dialog's values real and saves them in a normal run only.
TEST_F(OptionsDialog, OkSavesInNormalRuns) {
  TChessForm& f = MakeForm();
  Script<TOptionsDlg>([&](TOptionsDlg& dlg) {
    dlg.SearchBar->setValue(9);
    dlg.EdgeSizeBar->setValue(24);
    return int(QDialog::Accepted);
  });
  f.Options1Click();
  EXPECT_EQ(runs_, 1);
  EXPECT_EQ(Settings.SearchDepth, 9);
  // Read from the file, not from the record, so this proves the save. The edge size bar needs no
  // conversion: 24 is stored as 24.
  EXPECT_EQ(platform::GetPrivateProfileString("Options", "SearchDepth", "", settings::SettingsFileName), "9");
  EXPECT_EQ(platform::GetPrivateProfileString("Board", "EdgeSize", "", settings::SettingsFileName), "24");
}

TEST_F(OptionsDialog, OkDoesNotSaveInTheScreenSaverSetup) {
  TChessForm& f = MakeForm({"/c"});
  ASSERT_EQ(RunMode, rmSaverSetup);
  Script<TOptionsDlg>([&](TOptionsDlg& dlg) {
    dlg.SearchBar->setValue(11);
    return int(QDialog::Accepted);
  });
  f.Options1Click();
  EXPECT_EQ(Settings.SearchDepth, 11);
  // The new depth is live, yet the read returns its default, so the key is not in the file at this
  // point.
  EXPECT_EQ(platform::GetPrivateProfileString("Options", "SearchDepth", "", settings::SettingsFileName), "");
}

// The screen saver's set-up run opens the options and closes once they are done.
TEST_F(OptionsDialog, ScreenSaverSetupOpensTheOptions) {
  TChessForm& f = MakeForm({"/c"});
  // In place before show(), because this run opens the dialog by itself, without a click on the
  // command.
  Script<TOptionsDlg>([&](TOptionsDlg& dlg) {
    EXPECT_EQ(dlg.OptionsTab->currentIndex(), 0);
    dlg.SearchBar->setValue(3);
    return int(QDialog::Accepted);
  });
  f.show();
  Flush();
  EXPECT_EQ(runs_, 1);
  EXPECT_FALSE(f.isVisible());
  DestroyForm(); // the set-up run keeps its settings at exit
  EXPECT_EQ(platform::GetPrivateProfileString("Options", "SearchDepth", "", settings::SettingsFileName), "3");
}

// A game whose time ran out can go on once OK raised the limit beyond the time used.
TEST_F(OptionsDialog, RaisedTimeLimitLetsAnExpiredGameGoOn) {
  TChessForm& f = MakeForm();
  Settings.TimeLimitType = 1;
  Settings.MinsPerGame = 1;
  f.PlayerMode = pmPlayBlack; // the computer's clock runs against the limit
  // 1092 ticks make a minute, so the clock stands at 2234, 50 ticks past two minutes. That is over
  // limits of 1 and 2 minutes and well within 10 minutes, which are 10920 ticks.
  f.WhiteClockFace->setFullTicks(2 * 1092 + 50);
  ASSERT_TRUE(f.TimeExpired());
  f.GameOver = true;
  Script<TOptionsDlg>([](TOptionsDlg& dlg) {
    dlg.GameLimitField->setText(QStringLiteral("2"));
    return int(QDialog::Accepted);
  });
  f.Options1Click();
  EXPECT_TRUE(f.GameOver); // more than two minutes used: still run out
  Script<TOptionsDlg>([](TOptionsDlg& dlg) {
    dlg.GameLimitField->setText(QStringLiteral("10"));
    return int(QDialog::Accepted);
  });
  f.Options1Click();
  EXPECT_EQ(Settings.MinsPerGame, 10);
  EXPECT_FALSE(f.GameOver);
}

// A preview with a piece set whose file is missing reports it and goes on; the main
// window stays open under the dialog.
TEST_F(OptionsDialog, PreviewWithMissingPieceSetKeepsTheWindowOpen) {
  std::filesystem::remove(ProgramDir() + "pieces5.bmp");
  TChessForm& f = MakeForm();
  f.show();
  Flush();
  Settings.PieceSet = 5; // as a game's settings block may set it
  Script<TOptionsDlg>([&](TOptionsDlg& dlg) {
    EXPECT_EQ(dlg.PiecesGroup->itemIndex(), 5);
    // Called directly: the button is disabled while nothing has changed since opening, and click()
    // does nothing on a disabled button.
    dlg.PreviewBtnClick();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(Settings.PieceSet, 5);
    return int(QDialog::Rejected);
  });
  f.Options1Click();
  EXPECT_TRUE(f.isVisible());
  EXPECT_TRUE(presenter_.Showed(1016, "pieces5.bmp"));
  EXPECT_FALSE(f.PieceBitmap.isNull());
}

} // namespace
