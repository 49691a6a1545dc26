/*
 * Builds the board settings dialog and carries its values between the controls, a plain
 * TBoardSetValues record and the main window's first ply and position info. FormShow fills the
 * controls before the dialog runs and FormHide takes the result afterwards, so the two calls
 * bracket the modal run. An accepted result is written into the form first, then tested against
 * the engine, and either rolled back or used to start the game again from the pieces already on
 * the board.
 */
#include "gamewindow/dialogs/board_set_dlg.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "engine/engine_api.h"
#include "gamewindow/chess_form.h"
#include "gamewindow/core/game_modes.h"
#include "gamewindow/dialogs/help_page.h"
#include "settings/language/language_file.h"
#include "settings/messages/message_boxes.h"
#include "settings/qt/language_objects.h"
#include "settings/qt/qt_text.h"

namespace gamewindow {

namespace {
constexpr int kHelpContext = 5100;
constexpr std::uint16_t kMsgWhite = 2001;
constexpr std::uint16_t kMsgBlack = 2002;

// Returns the widget with its own type, so creating, naming and storing a control fit in one
// expression.
template <class T>
T* Named(T* widget, const char* name) {
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

// The maximum length also cuts texts that SetValues puts in, not only typed ones.
QLineEdit* NewEdit(QWidget* parent, const char* name, int maxChars) {
  auto* edit = Named(new QLineEdit(parent), name);
  edit->setMaxLength(maxChars);
  edit->setMaximumWidth(56);
  return edit;
}
} // namespace

TBoardSetDlg::TBoardSetDlg(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("BoardSetDlg"));
  setProperty("HelpContext", kHelpContext);
  setWindowTitle(QStringLiteral("Initial Board Settings"));
  setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  auto* column = new QVBoxLayout(this);
  column->addWidget(Named(new QLabel(QStringLiteral("Enter the initial state of the board:"), this), "Heading"));

  auto* top = new QHBoxLayout;
  CastleGroup = Named(new QGroupBox(QStringLiteral("Castling Allowed"), this), "CastleGroup");
  auto* castle = new QGridLayout(CastleGroup);
  WhiteQueenBox = Named(new QCheckBox(QStringLiteral("White queen's side"), CastleGroup), "WhiteQueenBox");
  WhiteKingBox = Named(new QCheckBox(QStringLiteral("king's side"), CastleGroup), "WhiteKingBox");
  BlackQueenBox = Named(new QCheckBox(QStringLiteral("Black queen's side"), CastleGroup), "BlackQueenBox");
  BlackKingBox = Named(new QCheckBox(QStringLiteral("king's side"), CastleGroup), "BlackKingBox");
  castle->addWidget(WhiteQueenBox, 0, 0);
  castle->addWidget(WhiteKingBox, 0, 1);
  castle->addWidget(BlackQueenBox, 1, 0);
  castle->addWidget(BlackKingBox, 1, 1);
  top->addWidget(CastleGroup);

  FirstGroup = Named(new QGroupBox(QStringLiteral("First Player"), this), "FirstGroup");
  auto* first = new QVBoxLayout(FirstGroup);
  // Radio buttons with the same parent exclude each other, so each group box must be the parent of
  // its own buttons; with the dialog as parent, choosing a first player would clear the game
  // status.
  FirstWhite = new QRadioButton(QStringLiteral("White"), FirstGroup);
  FirstBlack = new QRadioButton(QStringLiteral("Black"), FirstGroup);
  first->addWidget(FirstWhite);
  first->addWidget(FirstBlack);
  top->addWidget(FirstGroup);
  column->addLayout(top);

  auto* edits = new QGridLayout;
  FirstMoveEdit = NewEdit(this, "FirstMoveEdit", kFirstMoveChars);
  EnPassantEdit = NewEdit(this, "EnPassantEdit", kEnPassantChars);
  FiftyMoveEdit = NewEdit(this, "FiftyMoveEdit", kFiftyMoveChars);
  const std::pair<const char*, const char*> labels[] = {{"FirstMoveLabel", "First Move number:"},
                                                        {"EnPassantLabel", "En passant target:"},
                                                        {"FiftyMoveLabel", "Moves since capture or pawn move:"}};
  // Must stay in the order of the labels above: the loop pairs the two arrays by index.
  QLineEdit* const fields[] = {FirstMoveEdit, EnPassantEdit, FiftyMoveEdit};
  for (int i = 0; i < 3; ++i) {
    auto* label = Named(new QLabel(QString::fromLatin1(labels[i].second), this), labels[i].first);
    // With a buddy set, a mnemonic in the label's text moves the focus to the field beside it.
    label->setBuddy(fields[i]);
    edits->addWidget(label, i, 0);
    edits->addWidget(fields[i], i, 1);
  }
  edits->setColumnStretch(2, 1);
  column->addLayout(edits);

  StatusGroup = Named(new QGroupBox(QStringLiteral("Game Status"), this), "StatusGroup");
  auto* status = new QHBoxLayout(StatusGroup);
  const char* const statusTexts[] = {"Normal", "Drawn", "Resigned"};
  // The index of a button is the Status value that Values and SetValues exchange: 0 Normal, 1
  // Drawn, 2 Resigned.
  for (int i = 0; i < 3; ++i) {
    StatusItems[i] = new QRadioButton(QString::fromLatin1(statusTexts[i]), StatusGroup);
    status->addWidget(StatusItems[i]);
  }
  column->addWidget(StatusGroup);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  OKBtn = Named(new QPushButton(QStringLiteral("&OK"), this), "OKBtn");
  OKBtn->setDefault(true);
  CancelBtn = Named(new QPushButton(QStringLiteral("Cancel"), this), "CancelBtn");
  HelpBtn = Named(new QPushButton(QStringLiteral("&Help"), this), "HelpBtn");
  // Without auto-default, Help does not become the default button when it has the focus, so Enter
  // still goes to OK.
  HelpBtn->setAutoDefault(false);
  for (QPushButton* b : {OKBtn, CancelBtn, HelpBtn}) buttons->addWidget(b);
  column->addLayout(buttons);
  connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
  connect(HelpBtn, &QPushButton::clicked, this, &TBoardSetDlg::HelpBtnClick);
  // Comes after all controls have been created and named, so that the language file's texts can
  // reach them.
  settings::ApplyLanguageObjects(this);
}

// Reads the controls without checking them: the three edits are handed on as typed, and judging
// them is left to ApplyBoardSetValues. FirstPlayer is 1 for Black and 0 otherwise. Status keeps
// the record's initial value if no status button is checked.
TBoardSetValues TBoardSetDlg::Values() const {
  TBoardSetValues v;
  v.WhiteKing = WhiteKingBox->isChecked();
  v.WhiteQueen = WhiteQueenBox->isChecked();
  v.BlackKing = BlackKingBox->isChecked();
  v.BlackQueen = BlackQueenBox->isChecked();
  v.FirstPlayer = FirstBlack->isChecked() ? 1 : 0;
  v.FirstMove = settings::FromQString(FirstMoveEdit->text());
  v.EnPassant = settings::FromQString(EnPassantEdit->text());
  v.FiftyMoves = settings::FromQString(FiftyMoveEdit->text());
  for (int i = 0; i < 3; ++i)
    if (StatusItems[i]->isChecked()) v.Status = i;
  return v;
}

void TBoardSetDlg::SetValues(const TBoardSetValues& v) {
  WhiteKingBox->setChecked(v.WhiteKing);
  WhiteQueenBox->setChecked(v.WhiteQueen);
  BlackKingBox->setChecked(v.BlackKing);
  BlackQueenBox->setChecked(v.BlackQueen);
  (v.FirstPlayer == 1 ? FirstBlack : FirstWhite)->setChecked(true);
  FirstMoveEdit->setText(settings::ToQString(v.FirstMove));
  EnPassantEdit->setText(settings::ToQString(v.EnPassant));
  FiftyMoveEdit->setText(settings::ToQString(v.FiftyMoves));
  // A status outside 0 to 2 would index past the array, so it selects Normal: 2 checks Resigned, 5
  // checks button 0.
  StatusItems[v.Status >= 0 && v.Status <= 2 ? v.Status : 0]->setChecked(true);
}

// Has to run before each showing, because the main window keeps one dialog object and the controls
// would otherwise still hold the entries of a cancelled run. The program folder is copied since
// HelpBtnClick has no form to ask.
void TBoardSetDlg::FormShow(const TChessForm& form) {
  programDir_ = form.ProgramDir;
  FirstWhite->setText(settings::ToQString(settings::GetMessageText(kMsgWhite)));
  FirstBlack->setText(settings::ToQString(settings::GetMessageText(kMsgBlack)));
  SetValues(BoardSetValuesFor(form.FirstPly, form.PositionInfo));
}

// Anything but OK leaves the form untouched.
void TBoardSetDlg::FormHide(TChessForm& form, int result) {
  if (result != QDialog::Accepted) return;
  // ApplyBoardSetValues writes straight into the form's fields, so both copies must be taken
  // before it; they are the only way back if the position does not fit the engine.
  const std::int16_t firstPlyBefore = form.FirstPly;
  const TPositionInfo infoBefore = form.PositionInfo;
  ApplyBoardSetValues(Values(), form.FirstPly, form.PositionInfo);
  if (!form.PositionFitsEngine(form.Board, form.PositionInfo)) {
    // The engine keeps the game it has, so the game keeps its counters and its record.
    form.FirstPly = firstPlyBefore;
    form.PositionInfo = infoBefore;
    return;
  }
  form.InitGame(&form.Board, &form.PositionInfo);
  if (form.PositionInfo.Status == msNormal) {
    // The pieces may already end the game: a mate or stalemate shown as "Normal".
    std::int16_t halfMoves = 0, mateIn = 0;
    // EngineGameState is given no position, so it has to follow InitGame to answer for the new
    // game. It is asked only when the status is Normal; a draw or resignation entered by the user
    // stands. The two counters only serve the call and are dropped.
    const TMoveStatus s = EngineGameState(halfMoves, mateIn);
    if (s == msMate || s == msStalemate) form.PositionInfo.Status = s;
  }
  // Tested after the engine's answer, so a mate found just above is treated like an end of the
  // game chosen in the dialog.
  if (StatusEndsGame(form.PositionInfo.Status)) {
    form.GameOver = false;
    form.ReportGameState(2);
  } else {
    form.UpdateTurnStatus();
  }
}

void TBoardSetDlg::HelpBtnClick() { ShowHelpPage(this, programDir_, kHelpContext); }

} // namespace gamewindow
