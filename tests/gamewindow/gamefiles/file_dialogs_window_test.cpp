// The Open and Save As dialogs offer the game's own file, in its folder.
#include "window_fixture.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>

#include "gamewindow/dialogs/modal_runner.h"

namespace {

using FileDialogs = WindowTest;
using gamewindow::TChessForm;

// Plain copies of what the dialog showed, taken while it was still open, so the values can be
// checked after the command has returned.
struct Offered {
  int runs = 0;
  std::string file; // the dialog's first selected file
  std::string field; // what its file-name field shows
  std::string folder;
};

// The runner set here takes the place of the modal run: it gets the dialog the command built,
// reads it and answers Rejected, so the command sees a cancel. A command that opened no dialog
// would leave runs at 0.
Offered RunAndCancel(TChessForm& form, void (TChessForm::*command)()) {
  Offered offered;
  gamewindow::ModalRunner() = [&offered](QDialog& d) {
    ++offered.runs;
    auto* dialog = dynamic_cast<QFileDialog*>(&d);
    EXPECT_NE(dialog, nullptr) << d.objectName().toStdString();
    if (!dialog) return int(QDialog::Rejected);
    if (!dialog->selectedFiles().isEmpty()) offered.file = dialog->selectedFiles().front().toStdString();
    // Looks up the name field by the object name Qt gives it inside its own dialog widget. Without
    // such a child, field stays empty.
    if (auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
      offered.field = edit->text().toStdString();
    offered.folder = dialog->directory().absolutePath().toStdString();
    return int(QDialog::Rejected);
  };
  (form.*command)();
  return offered;
}

TEST_F(FileDialogs, OpenAndSaveAsOfferTheGamesName) {
  TChessForm& form = MakeForm();
  ASSERT_TRUE(Play("e2e4"));
  WriteText(PathOf("games/placeholder.txt"), "");
  const std::string path = PathOf("games/mine.pgn");
  ASSERT_TRUE(form.SaveGame(path));
  ASSERT_EQ(form.GameName, path);
  const std::string folder = QFileInfo(QString::fromStdString(path)).absolutePath().toStdString();
  // A cancelled Save As must leave GameName alone, or the Open run after it would no longer offer
  // mine.pgn.
  for (auto command : {&TChessForm::SaveAs1Click, &TChessForm::Open1Click}) {
    const Offered offered = RunAndCancel(form, command);
    EXPECT_EQ(offered.runs, 1);
    EXPECT_EQ(offered.field, "mine.pgn");
    EXPECT_EQ(offered.file, path);
    EXPECT_EQ(offered.folder, folder);
  }
  // A game without a name offers none.
  form.New1Click();
  ASSERT_TRUE(form.GameName.empty());
  const Offered offered = RunAndCancel(form, &TChessForm::SaveAs1Click);
  EXPECT_EQ(offered.runs, 1);
  EXPECT_EQ(offered.field, "");
}

} // namespace
