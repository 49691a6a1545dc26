/*
 * Prints a short game to a PDF file and reads its text back with the external pdftotext tool, so
 * that the checks see what reached the page.
 */
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QPrinter>

#include <cstdio>
#include <filesystem>
#include <string>

#include "gamewindow/commands/command_hooks.h"
#include "settings/store/settings_record.h"
#include "window_fixture.h"

namespace {

using settings::Settings;

class PrintPdfTest : public WindowTest {
protected:
  // The -layout option keeps the text as it is arranged on the page, so the eight characters of a
  // diagram rank stay together on one line. The paths stand in single quotes for the shell and
  // must not contain one themselves. A failed command is recorded, and the reading still goes on.
  std::string PdfText(const std::string& pdf) {
    const std::string txt = pdf + ".txt";
    const std::string command = "pdftotext -layout '" + pdf + "' '" + txt + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return ReadText(txt);
  }
};

TEST_F(PrintPdfTest, TheFigurineFontOfTheProgramDirectoryIsKnown) {
  MakeForm();
  bool found = false;
  for (const QString& family : QFontDatabase::families()) found = found || family == QStringLiteral("Chess");
  EXPECT_TRUE(found);
}

TEST_F(PrintPdfTest, AShortGamePrintsItsHeaderMovesAndDiagram) {
  gamewindow::TChessForm& form = MakeForm();
  Settings.PrintFont = "DejaVu Sans";
  Settings.PrintSize = 10;
  Settings.PrintFixed = false;
  Settings.Notation = 0;
  Settings.FigureFont = "Chess";
  form.GameInfo()[game::giEvent] = "Printing Test";
  form.GameInfo()[game::giWhite] = "Ann";
  form.GameInfo()[game::giBlack] = "Bob";
  for (const char* m : {"e2e4", "e7e5", "g1f3", "b8c6"}) ASSERT_TRUE(Play(m));
  const std::string pdf = PathOf("game.pdf");
  gamewindow::FormPrinter().setOutputFormat(QPrinter::PdfFormat);
  gamewindow::FormPrinter().setOutputFileName(QString::fromStdString(pdf));
  ASSERT_TRUE(form.PrintGame(false, 1));
  ASSERT_TRUE(std::filesystem::exists(pdf));
  const std::string text = PdfText(pdf);
  EXPECT_NE(text.find("Printing Test"), std::string::npos) << text;
  EXPECT_NE(text.find("Ann"), std::string::npos);
  EXPECT_NE(text.find("1. e4 e5 2. Nf3 Nc6"), std::string::npos) << text;
  // The diagram: the position after 2...Nc6 in the characters of the "Chess" map, a1
  // dark (upper case), the squares the knights and the e-pawns left empty.
  EXPECT_NE(text.find("t+nWlNjT"), std::string::npos) << text;
  // Rank 7: e7 is a dark square, so the place its pawn left prints as "+".
  EXPECT_NE(text.find("OoOo+oOo"), std::string::npos) << text;
  // Rank 6: empty light squares print as "=", empty dark ones as "+", and the black knight on
  // light c6 as "j".
  EXPECT_NE(text.find("=+j+=+=+"), std::string::npos) << text;
  // Rank 1: the knight has left g1, a dark square, hence the "+" before the rook.
  EXPECT_NE(text.find("RhBqKb+r"), std::string::npos) << text;
}

} // namespace
