/*
 * Builds the promotion and text entry dialogs, runs them modally and turns their outcome into a
 * piece number or a string. The form's methods do not call the dialogs directly: they go through
 * the function objects returned by PromotionPrompt and EntryPrompt, which start out as
 * ShowPromoteDlg and ShowEnterMoveDlg and can be replaced. The form is frozen just before a prompt
 * and released just after it, so the two calls must stay paired.
 */
#include "gamewindow/dialogs/entry_dialogs.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/engine_records.h"
#include "gamewindow/chess_form.h"
#include "gamewindow/dialogs/help_page.h"
#include "settings/language/language_file.h"
#include "settings/messages/message_boxes.h"
#include "settings/qt/language_objects.h"
#include "settings/qt/qt_text.h"
#include "settings/store/settings_record.h"

namespace gamewindow {

namespace {
// A line edit selects all its text when the dialog gives it the focus, and the next key
// would then replace the character that opened the prompt.
class TEntryEdit : public QLineEdit {
public:
  using QLineEdit::QLineEdit;

protected:
  // The base class has to run first, because it may select the text; the selection is then dropped
  // and the cursor put at the end. After a prompt opened with "e", typing "4" gives "e4" and not
  // "4".
  void focusInEvent(QFocusEvent* event) override {
    QLineEdit::focusInEvent(event);
    deselect();
    end(false);
  }
};
constexpr int kPromoteHelpContext = 5800;
constexpr int kPromoteButtonSize = 72;

// The main window's program folder holds the help pages.
void ShowFormHelp(QWidget* dialog, int context) {
  // Without a main window the folder is empty, and HelpFolder then yields the relative path
  // "help/".
  ShowHelpPage(dialog, ChessForm ? ChessForm->ProgramDir : std::string(), context);
}
} // namespace

// Returns a reference to a static object, so a function assigned to it stays in force for later
// calls.
TPromotionPrompt& PromotionPrompt() {
  static TPromotionPrompt prompt = ShowPromoteDlg;
  return prompt;
}

TEntryPrompt& EntryPrompt() {
  static TEntryPrompt prompt = ShowEnterMoveDlg;
  return prompt;
}

// The piece number itself serves as the dialog's result: a button closes with done(piece) and
// exec() returns that number. This works because the pieces run from 2 to 5 and so never meet
// QDialog's own results, 0 for rejected and 1 for accepted.
int ShowPromoteDlg(QWidget* parent) {
  QDialog dialog(parent);
  dialog.setObjectName(QStringLiteral("PromoteDlg"));
  dialog.setProperty("HelpContext", kPromoteHelpContext);
  dialog.setWindowTitle(QStringLiteral("Promotion"));
  dialog.setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  auto* row = new QHBoxLayout(&dialog);
  struct Choice {
    const char* name;
    const char* caption;
    int piece;
  };
  static const Choice kChoices[] = {{"QueenBtn", "&Queen", ptQueen},
                                    {"RookBtn", "&Rook", ptRook},
                                    {"BishopBtn", "&Bishop", ptBishop},
                                    {"KnightBtn", "K&night", ptKnight}};
  // The pictures are the current piece set's, in the colour of the side promoting.
  auto* form = dynamic_cast<TChessForm*>(parent);
  const int colour = form ? form->SideToMove() : 0;
  for (const Choice& c : kChoices) {
    auto* button = new QPushButton(QString::fromLatin1(c.caption), &dialog);
    button->setObjectName(QString::fromLatin1(c.name));
    button->setMinimumSize(kPromoteButtonSize, kPromoteButtonSize);
    if (form) {
      const QPixmap picture = form->PiecePicture(c.piece, colour);
      if (!picture.isNull()) {
        button->setIcon(QIcon(picture));
        button->setIconSize(picture.size());
      }
    }
    // Enter therefore picks the queen, the same piece as closing the dialog.
    if (c.piece == ptQueen) button->setDefault(true);
    const int piece = c.piece;
    QObject::connect(button, &QPushButton::clicked, &dialog, [&dialog, piece] { dialog.done(piece); });
    row->addWidget(button);
  }
  auto* help = new QPushButton(QStringLiteral("&Help"), &dialog);
  help->setObjectName(QStringLiteral("HelpBtn"));
  help->setAutoDefault(false);
  QObject::connect(help, &QPushButton::clicked, &dialog, [&dialog] { ShowFormHelp(&dialog, kPromoteHelpContext); });
  row->addWidget(help);
  settings::ApplyLanguageObjects(&dialog);
  const int result = dialog.exec();
  // Closing without a button (result 0) chooses the queen.
  return result >= ptQueen && result <= ptKnight ? result : ptQueen;
}

// Writes text only on OK, so after a cancel the caller's string is as it was. An empty entry also
// counts as OK; checking the content is up to the caller.
bool ShowEnterMoveDlg(QWidget* parent, const TEntryRequest& request, std::string& text) {
  QDialog dialog(parent);
  dialog.setObjectName(QStringLiteral("EnterMoveDlg"));
  dialog.setProperty("HelpContext", request.HelpContext);
  dialog.setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  auto* column = new QVBoxLayout(&dialog);
  auto* heading = new QLabel(settings::ToQString(request.Heading), &dialog);
  heading->setObjectName(QStringLiteral("Heading"));
  column->addWidget(heading);
  auto* edit = new TEntryEdit(&dialog);
  edit->setObjectName(QStringLiteral("Edit1"));
  if (request.First) edit->setText(settings::ToQString(std::string(1, request.First)));
  column->addWidget(edit);
  auto* buttons = new QHBoxLayout;
  auto* ok = new QPushButton(QStringLiteral("&OK"), &dialog);
  ok->setObjectName(QStringLiteral("OKBtn"));
  ok->setDefault(true);
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), &dialog);
  cancel->setObjectName(QStringLiteral("CancelBtn"));
  auto* help = new QPushButton(QStringLiteral("&Help"), &dialog);
  help->setObjectName(QStringLiteral("HelpBtn"));
  help->setAutoDefault(false);
  QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
  QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
  // Copied so that the Help handler holds a plain number and no reference to the request.
  const int context = request.HelpContext;
  QObject::connect(help, &QPushButton::clicked, &dialog, [&dialog, context] { ShowFormHelp(&dialog, context); });
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  buttons->addWidget(help);
  column->addLayout(buttons);
  settings::ApplyLanguageObjects(&dialog);
  // The caption depends on the use, so it is set after the language file's texts.
  dialog.setWindowTitle(settings::ToQString(request.Caption));
  edit->setFocus();
  if (dialog.exec() != QDialog::Accepted) return false;
  text = settings::FromQString(edit->text());
  return true;
}

namespace {
// Serves both prompts, which differ only in their message numbers and help page: a position uses
// 1033, 1034 and 5750, a move 1031, 1032 and 5700. A first character of 0 leaves the edit empty.
bool AskEntry(TChessForm& form, bool position, char first, std::string& text) {
  TEntryRequest request;
  request.Caption = settings::GetMessageText(position ? 1033 : 1031);
  request.Heading = settings::GetMessageText(position ? 1034 : 1032);
  request.HelpContext = position ? 5750 : 5700;
  request.First = first;
  form.DoAutoFreeze();
  const bool ok = EntryPrompt()(&form, request, text);
  form.UndoAutoFreeze();
  return ok;
}
} // namespace

// With automatic promotion on, the queen is returned without a dialog or a freeze.
int TChessForm::ChoosePromotion() {
  if (settings::Settings.AutoPromote) return ptQueen;
  DoAutoFreeze();
  const int piece = PromotionPrompt()(this);
  UndoAutoFreeze();
  // Checked again because the prompt may be a replacement with its own answers; 0 or 7 becomes a
  // queen.
  return piece >= ptQueen && piece <= ptKnight ? piece : ptQueen;
}

bool TChessForm::AskMoveText(char first, std::string& text) { return AskEntry(*this, false, first, text); }

bool TChessForm::AskPositionText(char first, std::string& text) { return AskEntry(*this, true, first, text); }

} // namespace gamewindow
