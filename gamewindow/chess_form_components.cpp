// The components of the main window, as the form resource would hold them: menus, the
// button bar, the board panel, the status panel with its clocks, move list and memos,
// and the timers. Positions here are the start layout; the window layout re-arranges
// them from the settings.
#include <QAction>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

#include "gamewindow/button_glyphs.h"
#include "gamewindow/chess_form.h"
#include "gamewindow/idle_driver.h"
#include "settings/store/settings_record.h"

namespace gamewindow {

namespace {

// Builds the main window's menus, buttons, panels, clock faces and timers and stores pointers to
// them in fields of TChessForm. CreateComponents drives the sequence: the central widget first,
// then menus and buttons, then the board and status panels, then the timers and the idle driver.
// ConnectCommands comes last because it reads the fields the earlier steps fill. Most menu items
// and all the buttons come from tables whose rows pair a pointer to member with its texts, so one
// loop can both create an object and assign its field. Qt parents own the widgets, actions and
// timers; the fields only point at them.
struct TMenuItem {
  // Names the form field that receives the new action; nullptr marks the row as a separator.
  QAction* TChessForm::*Field;
  const char* Name;
  const char* Caption;
  const char* Shortcut; // empty: none
};

// Makes the action a child of owner, not of the menu: QMenu::addAction(QAction*) takes no
// ownership, so the owner's destruction is what frees it. The texts are copied into QStrings, so
// callers may pass pointers that die after the call.
QAction* AddItem(QMenu* menu, QObject* owner, const char* name, const char* caption, const char* shortcut) {
  auto* action = new QAction(QString::fromLatin1(caption), owner);
  action->setObjectName(QString::fromLatin1(name));
  // A null or empty shortcut leaves the action without a key.
  if (shortcut && *shortcut) action->setShortcut(QKeySequence(QString::fromLatin1(shortcut)));
  menu->addAction(action);
  return action;
}

// Appends the rows in table order, so the order of a table is the order on screen. Each action is
// also written back into the form through its row's member pointer.
void AddItems(TChessForm* form, QMenu* menu, std::initializer_list<TMenuItem> items) {
  for (const TMenuItem& item : items) {
    // This test must come before the assignment below, since writing through a null member pointer
    // is undefined.
    if (!item.Field) {
      menu->addSeparator();
      continue;
    }
    form->*(item.Field) = AddItem(menu, form, item.Name, item.Caption, item.Shortcut);
  }
}

constexpr TMenuItem kSeparator{nullptr, "", "", ""};

// The frame shadow is set for every shape but shows only when there is a frame; the board panel
// passes QFrame::NoFrame and stays plain.
QFrame* NewPanel(QWidget* parent, const char* name, QFrame::Shape shape = QFrame::Panel) {
  auto* panel = new QFrame(parent);
  panel->setObjectName(QString::fromLatin1(name));
  panel->setFrameShape(shape);
  panel->setFrameShadow(QFrame::Raised);
  return panel;
}

QLabel* NewLabel(QWidget* parent, const char* name, const char* text) {
  auto* label = new QLabel(QString::fromLatin1(text), parent);
  label->setObjectName(QString::fromLatin1(name));
  return label;
}

} // namespace

// Fills the action fields that ConnectCommands later dereferences, so an item dropped from a table
// here must also be dropped from the wiring.
void TChessForm::CreateMenus() {
  QMenuBar* bar = menuBar();
  bar->setObjectName(QStringLiteral("MainMenu1"));
  FileMenu1 = bar->addMenu(QStringLiteral("&File"));
  FileMenu1->setObjectName(QStringLiteral("FileMenu1"));
  // Several of these shortcuts, such as Ctrl+A, Ctrl+C and Ctrl+V, are also text editing keys. The
  // event filter set up by ConnectCommands gives them back to the comment memo while it has the
  // focus.
  AddItems(this, FileMenu1,
           {{&TChessForm::FileNew1, "FileNew1", "&New", "Ctrl+N"},
            {&TChessForm::FileOpen1, "FileOpen1", "&Open...", "Ctrl+O"},
            {&TChessForm::FileReopen1, "FileReopen1", "&Reopen", "Ctrl+R"},
            {&TChessForm::FileSave1, "FileSave1", "&Save", "Ctrl+S"},
            {&TChessForm::FileSaveAs1, "FileSaveAs1", "Save &As...", "Ctrl+A"},
            kSeparator,
            {&TChessForm::CopyGame1, "CopyGame1", "&Copy Game", "Ctrl+C"},
            {&TChessForm::PasteGame1, "PasteGame1", "&Paste Game", "Ctrl+V"},
            {&TChessForm::EnterPosition1, "EnterPosition1", "Enter Pos&ition...", ""},
            kSeparator,
            {&TChessForm::PrintMoves1, "PrintMoves1", "Print &Moves...", "Ctrl+P"},
            {&TChessForm::BoardPrint1, "BoardPrint1", "Print &Board...", "Ctrl+B"},
            {&TChessForm::PrintSetup1, "PrintSetup1", "P&rint Setup...", ""},
            kSeparator,
            {&TChessForm::FileExit1, "FileExit1", "E&xit", ""}});

  PlayMenu1 = bar->addMenu(QStringLiteral("&Play"));
  PlayMenu1->setObjectName(QStringLiteral("PlayMenu1"));
  // The items that show a mode, such as AutoPlay1 and BoardSetup1, are made checkable later, in
  // ConnectCommands.
  AddItems(this, PlayMenu1,
           {{&TChessForm::AutoPlay1, "AutoPlay1", "&Auto Play", "Alt+A"},
            {&TChessForm::PlayWhite1, "PlayWhite1", "Play &White", "Alt+W"},
            {&TChessForm::PlayBlack1, "PlayBlack1", "Play &Black", "Alt+B"},
            {&TChessForm::TwoPlayer1, "TwoPlayer1", "&Two Players", "Alt+T"},
            kSeparator,
            {&TChessForm::Analyse1, "Analyse1", "A&nalyse", ""},
            {&TChessForm::Variation1, "Variation1", "&Variation", "Alt+V"},
            {&TChessForm::Opening1, "Opening1", "&Openings...", "Ctrl+G"},
            kSeparator,
            {&TChessForm::BoardSetup1, "BoardSetup1", "Board &Setup Mode", ""},
            {&TChessForm::Clear1, "Clear1", "&Clear Board", ""},
            {&TChessForm::SetBoardState1, "SetBoardState1", "Board S&ettings...", ""},
            {&TChessForm::Rotate1, "Rotate1", "&Rotate Board", "Alt+Q"},
            kSeparator,
            {&TChessForm::GameInfo1, "GameInfo1", "&Game Information...", "Alt+G"},
            {&TChessForm::Options1, "Options1", "O&ptions...", "Alt+O"}});
  // Opening1 is connected here because it has no row in the command table that ConnectCommands
  // walks.
  connect(Opening1, &QAction::triggered, this, [this] { Opening1Click(); });

  MoveMenu1 = bar->addMenu(QStringLiteral("&Move"));
  MoveMenu1->setObjectName(QStringLiteral("MoveMenu1"));
  // EnterMove1 takes the plain Return key for the whole window, so the memo's key filter has to
  // claim Return before a new line can be typed in a comment.
  AddItems(this, MoveMenu1,
           {{&TChessForm::Undo1, "Undo1", "&Undo", "Alt+U"},
            {&TChessForm::Redo1, "Redo1", "&Redo", "Alt+R"},
            {&TChessForm::UndoAll1, "UndoAll1", "Undo A&ll", "Alt+D"},
            {&TChessForm::RedoAll1, "RedoAll1", "Redo Al&l", "Alt+L"},
            kSeparator,
            {&TChessForm::Hint1, "Hint1", "Quick &Hint", "Alt+I"},
            {&TChessForm::EnterMove1, "EnterMove1", "&Enter Move...", "Return"},
            {&TChessForm::ComputerMove1, "ComputerMove1", "&Computer Move", "Alt+C"},
            {&TChessForm::Stop1, "Stop1", "&Stop", "Alt+S"},
            {&TChessForm::Replay1, "Replay1", "Re&play Move", "Alt+Y"},
            kSeparator,
            {&TChessForm::Freeze1, "Freeze1", "&Freeze", "Alt+Z"},
            {&TChessForm::Resign1, "Resign1", "Resig&n", "Alt+N"},
            {&TChessForm::OfferDraw1, "OfferDraw1", "Offer &Draw", ""},
            {&TChessForm::Comment1, "Comment1", "Co&mment", "Alt+E"}});
  // A checkable action toggles itself when triggered; ConnectCommands reverses that toggle before
  // it calls the freeze handler.
  Freeze1->setCheckable(true);
  // The submenu is added after the table rows and so lands below Comment1. Its items are made one
  // by one because the rank and file actions live in arrays, which a TMenuItem member pointer
  // cannot address.
  SpeakMenu1 = MoveMenu1->addMenu(QStringLiteral("Spea&k"));
  SpeakMenu1->setObjectName(QStringLiteral("SpeakMenu1"));
  // Alt+0 and Alt+9 leave Alt+1 to Alt+8 free for the ranks below.
  SpeakMove1 = AddItem(SpeakMenu1, this, "SpeakMove1", "&Move", "Alt+0");
  SpeakStatus1 = AddItem(SpeakMenu1, this, "SpeakStatus1", "&Status", "Alt+9");
  SpeakMenu1->addSeparator();
  // SpeakRanks needs at least eight elements. For i = 0 the loop makes "SpeakRank11" with the
  // caption "Rank &1" and Alt+1; for i = 7 it makes "SpeakRank81" with Alt+8.
  for (int i = 0; i < 8; ++i) {
    const std::string name = "SpeakRank" + std::to_string(i + 1) + "1";
    const std::string caption = "Rank &" + std::to_string(i + 1);
    const std::string keys = "Alt+" + std::to_string(i + 1);
    SpeakRanks[i] = AddItem(SpeakMenu1, this, name.c_str(), caption.c_str(), keys.c_str());
    // The action carries the rank number, 1 to 8, not the array index.
    SpeakRanks[i]->setData(i + 1);
  }
  SpeakMenu1->addSeparator();
  for (int i = 0; i < 8; ++i) {
    // Adding to 'a' gives an int, hence the cast; i = 2 gives 'c', the name "SpeakFilec1" and the
    // caption "File &c".
    const char file = char('a' + i);
    const std::string name = std::string("SpeakFile") + file + "1";
    const std::string caption = std::string("File &") + file;
    const std::string keys = i == 0 ? "Ctrl+1" : "";
    SpeakFiles[i] = AddItem(SpeakMenu1, this, name.c_str(), caption.c_str(), keys.c_str());
    // Files are numbered like the ranks: 'a' is 1 and 'h' is 8.
    SpeakFiles[i]->setData(i + 1);
  }

  HelpMenu1 = bar->addMenu(QStringLiteral("&Help"));
  HelpMenu1->setObjectName(QStringLiteral("HelpMenu1"));
  AddItems(this, HelpMenu1,
           {{&TChessForm::HelpHelp1, "HelpHelp1", "&Contents", ""},
            {&TChessForm::HelpIndex1, "HelpIndex1", "&Index", ""},
            {&TChessForm::SearchHelpfor1, "SearchHelpfor1", "&Search for Help on...", ""},
            {&TChessForm::HelpUsing1, "HelpUsing1", "&How to Use Help", ""},
            kSeparator,
            {&TChessForm::BeginnersInfo1, "BeginnersInfo1", "&Beginner's Information", ""},
            {&TChessForm::Rules1, "Rules1", "Chess &Rules", ""},
            {&TChessForm::TipoftheDay1, "TipoftheDay1", "&Tip of the Day...", ""},
            {&TChessForm::VardelWebSite1, "VardelWebSite1", "Vardel &Web Site", ""},
            kSeparator,
            {&TChessForm::HelpAbout1, "HelpAbout1", "&About...", ""}});
  // Runs once all the menu fields are set, but before CreateButtons and the panels, so nothing
  // called from here may rely on a button, label or memo field.
  ConnectTipsAboutAndSpeech();
}

void TChessForm::CreateButtons() {
  // centralWidget() must already be set; with a null parent the panel would become a separate
  // top-level window.
  ButtonPanel = new QWidget(centralWidget());
  ButtonPanel->setObjectName(QStringLiteral("ButtonPanel"));
  struct TButton {
    QToolButton* TChessForm::*Field;
    const char* Name;
    TButtonGlyph Glyph;
    const char* Hint;
  };
  // Row order is the left-to-right order of the bar. Each row needs its own field, or a later
  // button would overwrite the pointer to an earlier one.
  static const TButton kButtons[] = {
      {&TChessForm::NewButton, "NewButton", TButtonGlyph::New, "New game"},
      {&TChessForm::OpenButton, "OpenButton", TButtonGlyph::Open, "Open a game"},
      {&TChessForm::SaveButton, "SaveButton", TButtonGlyph::Save, "Save the game"},
      {&TChessForm::PrintButton, "PrintButton", TButtonGlyph::Print, "Print the moves"},
      {&TChessForm::CopyButton, "CopyButton", TButtonGlyph::Copy, "Copy the game"},
      {&TChessForm::PasteButton, "PasteButton", TButtonGlyph::Paste, "Paste a game"},
      {&TChessForm::SetupButton, "SetupButton", TButtonGlyph::Setup, "Board set-up mode"},
      {&TChessForm::AutoPlayButton, "AutoPlayButton", TButtonGlyph::AutoPlay, "Auto play"},
      {&TChessForm::PlayWhiteButton, "PlayWhiteButton", TButtonGlyph::PlayWhite, "Play white"},
      {&TChessForm::PlayBlackButton, "PlayBlackButton", TButtonGlyph::PlayBlack, "Play black"},
      {&TChessForm::TwoPlayerButton, "TwoPlayerButton", TButtonGlyph::TwoPlayer, "Two players"},
      {&TChessForm::AnalyseButton, "AnalyseButton", TButtonGlyph::Analyse, "Analyse"},
      {&TChessForm::RotateButton, "RotateButton", TButtonGlyph::Rotate, "Rotate the board"},
      {&TChessForm::VariationButton, "VariationButton", TButtonGlyph::Variation, "Variation"},
      {&TChessForm::FreezeButton, "FreezeButton", TButtonGlyph::Freeze, "Freeze the clocks"},
      {&TChessForm::OptionsButton, "OptionsButton", TButtonGlyph::Options, "Options"},
      {&TChessForm::UndoAllButton, "UndoAllButton", TButtonGlyph::UndoAll, "Undo all"},
      {&TChessForm::UndoButton, "UndoButton", TButtonGlyph::Undo, "Undo"},
      {&TChessForm::RedoButton, "RedoButton", TButtonGlyph::Redo, "Redo"},
      {&TChessForm::RedoAllButton, "RedoAllButton", TButtonGlyph::RedoAll, "Redo all"},
      {&TChessForm::HintButton, "HintButton", TButtonGlyph::Hint, "Quick hint"},
      {&TChessForm::ComputerButton, "ComputerButton", TButtonGlyph::Computer, "Computer move"},
      {&TChessForm::StopButton, "StopButton", TButtonGlyph::Stop, "Stop"},
      {&TChessForm::ReplayButton, "ReplayButton", TButtonGlyph::Replay, "Replay the last move"},
      {&TChessForm::HelpButton, "HelpButton", TButtonGlyph::Help, "Help"},
  };
  // Buttons sit edge to edge: the first starts at 0, the second at kSpeedButtonSize, the third at
  // twice that.
  int x = 0;
  for (const TButton& b : kButtons) {
    auto* button = new QToolButton(ButtonPanel);
    button->setObjectName(QString::fromLatin1(b.Name));
    button->setToolTip(QString::fromLatin1(b.Hint));
    button->setIcon(ButtonGlyph(b.Glyph));
    button->setIconSize(QSize(kSpeedGlyphSize, kSpeedGlyphSize));
    // With no text on the button, the tool tip is what tells the user its purpose.
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setAutoRaise(true);
    button->setGeometry(x, 0, kSpeedButtonSize, kSpeedButtonSize);
    x += kSpeedButtonSize;
    this->*(b.Field) = button;
  }
  // These two are made checkable here, the other mode buttons in ConnectCommands.
  FreezeButton->setCheckable(true);
  SetupButton->setCheckable(true);
}

// Meant to run once per form: a second run would replace the fields and connect the commands
// again.
void TChessForm::CreateComponents() {
  auto* client = new QWidget(this);
  client->setObjectName(QStringLiteral("ClientArea"));
  // The main window takes ownership of client here. This has to precede CreateButtons, which
  // parents its panel to centralWidget().
  setCentralWidget(client);
  CreateMenus();
  CreateButtons();

  BoardPanel = NewPanel(client, "BoardPanel", QFrame::NoFrame);
  // A label despite its name, and a child of the board panel. The event filter therefore has to
  // tell it apart from the board's other labels.
  FreezePanel = NewLabel(BoardPanel, "FreezePanel", "Frozen");
  FreezePanel->setAlignment(Qt::AlignCenter);
  // A QLabel normally lets its parent show through; filling the background makes the text cover
  // what lies behind it.
  FreezePanel->setAutoFillBackground(true);
  // An explicit hide keeps a child hidden when its parent is shown, so the freeze notice, the
  // dragged piece and the marker line stay out of sight until code shows them.
  FreezePanel->hide();
  DragPiece = new orv::TTransparentImage(BoardPanel);
  DragPiece->setObjectName(QStringLiteral("DragPiece"));
  DragPiece->hide();
  MarkerLine = new orv::TLine(BoardPanel);
  MarkerLine->setObjectName(QStringLiteral("MarkerLine"));
  MarkerLine->hide();
  // The name labels belong to the client area, not the board panel, so a double-click on them does
  // not rotate the board.
  WhiteLabel = NewLabel(client, "WhiteLabel", "");
  BlackLabel = NewLabel(client, "BlackLabel", "");

  StatusPanel = NewPanel(client, "StatusPanel");
  TurnPanel = NewLabel(StatusPanel, "TurnPanel", "");
  TurnPanel->setFrameShape(QFrame::Panel);
  TurnPanel->setFrameShadow(QFrame::Sunken);
  TurnPanel->setAlignment(Qt::AlignCenter);
  ModeLabel = NewLabel(StatusPanel, "ModeLabel", "");
  ModeLabel->setAlignment(Qt::AlignCenter);
  // The clock code reads the white and black faces without a null check, so they must exist before
  // any time test runs. A double-click on a face picks a playing mode.
  WhiteClockFace = new orv::TClockFace(StatusPanel);
  WhiteClockFace->setObjectName(QStringLiteral("WhiteClockFace"));
  BlackClockFace = new orv::TClockFace(StatusPanel);
  BlackClockFace->setObjectName(QStringLiteral("BlackClockFace"));
  GameClockFace = new orv::TClockFace(StatusPanel);
  GameClockFace->setObjectName(QStringLiteral("GameClockFace"));

  MovesPanel = NewPanel(StatusPanel, "MovesPanel");
  DrawGrid = new QTableWidget(1, 3, MovesPanel);
  DrawGrid->setObjectName(QStringLiteral("DrawGrid"));
  DrawGrid->horizontalHeader()->hide();
  DrawGrid->verticalHeader()->hide();
  // Stops the user from editing cells in place; code can still fill them.
  DrawGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);

  WorkingPanel = NewPanel(StatusPanel, "WorkingPanel");
  SearchLabel = NewLabel(WorkingPanel, "SearchLabel", "");
  ValueLabel = NewLabel(WorkingPanel, "ValueLabel", "");
  BestLineLabel = NewLabel(WorkingPanel, "BestLineLabel", "");
  // Left editable, unlike the message memo, which is why the event filter guards editing keys for
  // this memo alone.
  CommentMemo = new QPlainTextEdit(WorkingPanel);
  CommentMemo->setObjectName(QStringLiteral("CommentMemo"));

  MessagePanel = NewPanel(StatusPanel, "MessagePanel");
  MessageMemo = new QPlainTextEdit(MessagePanel);
  MessageMemo->setObjectName(QStringLiteral("MessageMemo"));
  MessageMemo->setReadOnly(true);

  // Both timers are created stopped; no timeout arrives until something starts them.
  FinishTimer = new QTimer(this);
  FinishTimer->setObjectName(QStringLiteral("FinishTimer"));
  connect(FinishTimer, &QTimer::timeout, this, [this] { FinishTimerTimer(); });
  FlashTimer = new QTimer(this);
  FlashTimer->setObjectName(QStringLiteral("FlashTimer"));

  // The callback holds a raw pointer to the form, so the driver must not outlive it; keeping it in
  // a member ties the two lifetimes together.
  idle_ = std::make_unique<IdleDriver>([this] { AppIdle(); });
  // Must stay after every item, button and panel is created, since it connects through their
  // pointers.
  ConnectCommands();
}

} // namespace gamewindow
