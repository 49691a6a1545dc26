// The seven pages of the options dialog: their controls, captions and places.
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "controls/line.h"
#include "controls/transparent_image.h"
#include "gamewindow/core/options_rules.h"
#include "gamewindow/dialogs/options_dlg.h"
#include "gamewindow/dialogs/radio_group.h"
#include "gamewindow/square_shape.h"

namespace gamewindow {

namespace {

// Sets the object name and hands back the same pointer with its own type, so a control can be
// created, named and stored in its member in one expression without a cast. The name is the handle
// by which Qt lookups such as findChild reach a control, so renaming one here changes what such a
// lookup finds.
template <class T>
T* Named(T* widget, const char* name) {
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

// The parent owns the box, but the box is in no layout yet: the caller must add it to one. An
// ampersand in the caption makes the next letter the keyboard shortcut, so two captions on one
// page should not share a letter.
QCheckBox* Box(QWidget* parent, const char* name, const char* caption) {
  return Named(new QCheckBox(QString::fromLatin1(caption), parent), name);
}

// The order of the items is their meaning: the first gets index 0, the next 1, and itemIndex()
// reports that number. Putting a new item in the middle shifts the index of those after it.
TRadioGroup* Radio(QWidget* parent, const char* name, const char* title, std::initializer_list<const char*> items,
                   int columns = 1) {
  std::vector<QString> texts;
  for (const char* t : items) texts.push_back(QString::fromLatin1(t));
  return Named(new TRadioGroup(QString::fromLatin1(title), texts, columns, parent), name);
}

// Gives the boxes at the foot of the seven pages the same caption; the object name tells them
// apart.
QCheckBox* StoreBox(QWidget* parent, const char* name) {
  return Box(parent, name, "Store settings with saved games");
}

// A bar in its own group: the ends labelled, the value shown below it.
struct TBarNames {
  // Callers fill this struct by position and the eight fields share one type, so two swapped
  // strings still compile. Title, MinText and MaxText are shown to the user; the other five are
  // object names.
  const char* Group;
  const char* Title;
  const char* Bar;
  const char* MinLabel;
  const char* MinText;
  const char* MaxLabel;
  const char* MaxText;
  const char* ValueLabel;
};
// Builds the whole group and returns it for the caller to place, while the bar and its value label
// go back through the two reference parameters, usually straight into dialog members. The value
// label gets no text here.
QGroupBox* BarGroup(QWidget* parent, const TBarNames& n, TOptionRange range, QScrollBar*& bar, QLabel*& value) {
  auto* group = Named(new QGroupBox(QString::fromLatin1(n.Title), parent), n.Group);
  auto* grid = new QGridLayout(group);
  bar = Named(new QScrollBar(Qt::Horizontal, group), n.Bar);
  // Both ends can be reached. A new bar stands at 0, and setRange moves it into the range, so with
  // a Min above 0 it starts at Min.
  bar->setRange(range.Min, range.Max);
  // A page step is a fifth of the range: 0 to 50 gives 10. The division drops the remainder, so 1
  // to 4 gives 3 / 5 = 0, and the lower bound of 1 keeps a click beside the slider moving the bar.
  bar->setPageStep(std::max(1, (range.Max - range.Min) / 5));
  bar->setMinimumWidth(160);
  // The bar spans three columns so that the minimum, value and maximum labels fit side by side in
  // the row beneath it.
  grid->addWidget(bar, 0, 0, 1, 3);
  grid->addWidget(Named(new QLabel(QString::fromLatin1(n.MinText), group), n.MinLabel), 1, 0, Qt::AlignLeft);
  value = Named(new QLabel(group), n.ValueLabel);
  value->setAlignment(Qt::AlignCenter);
  grid->addWidget(value, 1, 1, Qt::AlignCenter);
  grid->addWidget(Named(new QLabel(QString::fromLatin1(n.MaxText), group), n.MaxLabel), 1, 2, Qt::AlignRight);
  return group;
}

// Adds a vertical box in row 0 of the page's grid, which then owns it. Row 1 stays free for the
// store box, which the pages built this way stretch across both columns.
QVBoxLayout* Column(QGridLayout* grid, int column) {
  auto* box = new QVBoxLayout;
  grid->addLayout(box, 0, column);
  return box;
}

// The limit of five counts characters, not the size of a number; it applies to typed and pasted
// text alike.
QLineEdit* LimitEdit(QWidget* parent, const char* name) {
  auto* edit = Named(new QLineEdit(parent), name);
  edit->setMaxLength(5);
  edit->setMaximumWidth(64);
  return edit;
}

// Holds one character at most. An empty edit is possible too, so a reader of the text must not
// take a first character for granted.
QLineEdit* LetterEdit(QWidget* parent, const char* name) {
  auto* edit = Named(new QLineEdit(parent), name);
  edit->setMaxLength(1);
  edit->setMaximumWidth(32);
  edit->setAlignment(Qt::AlignCenter);
  return edit;
}

} // namespace

// Like the other page builders, this installs a layout on the page and fills dialog members with
// new controls. Call it once for each page widget: a widget takes only one layout, and a second
// call would point the members at a second set of controls.
void TOptionsDlg::CreateStrengthPage(QWidget* page) {
  auto* grid = new QGridLayout(page);
  QVBoxLayout* left = Column(grid, 0);
  // The indexes run from 0 for no time limit through 1 game, 2 turn, 3 moves per hour and 4
  // matching the user's time to 5 for the sandclock.
  LimitTypeGroup = Radio(page, "LimitTypeGroup", "Time Limit Type",
                         {"&No time limit", "Limit player &game time", "Limit player &turn time", "Set moves per &hour",
                          "Computer &match user time", "&Sandclock timer"});
  left->addWidget(LimitTypeGroup);
  auto* value = Named(new QGroupBox(QStringLiteral("Time Limit Value"), page), "LimitValueGroup");
  auto* valueRow = new QHBoxLayout(value);
  GameLimitField = LimitEdit(value, "GameLimitField");
  TurnLimitField = LimitEdit(value, "TurnLimitField");
  HourLimitField = LimitEdit(value, "HourLimitField");
  SandLimitField = LimitEdit(value, "SandLimitField");
  // The four limit edits share one row and none is hidden here, so as built they stand side by
  // side.
  for (QLineEdit* e : {GameLimitField, TurnLimitField, HourLimitField, SandLimitField}) valueRow->addWidget(e);
  IntervalLabel = Named(new QLabel(value), "IntervalLabel");
  // The stretch of 1 gives the label the width that the edits leave over.
  valueRow->addWidget(IntervalLabel, 1);
  // Sets a floor for the height, so the group does not fall below 56 pixels however little its row
  // needs.
  value->setMinimumHeight(56);
  left->addWidget(value);
  // Index 0 leaves the user unaffected by the limit, 1 lets the computer move for the user, and 2
  // makes the user lose.
  UserLimitGroup = Radio(page, "UserLimitGroup", "&User Limit Scope",
                         {"Not applied to user", "Computer moves for user", "User loses game"});
  left->addWidget(UserLimitGroup);
  left->addStretch(1);

  QVBoxLayout* right = Column(grid, 1);
  PressBox = Box(page, "PressBox", "Auto clock press on move");
  OpeningLibBox = Box(page, "OpeningLibBox", "Use opening book");
  ThinkAheadBox = Box(page, "ThinkAheadBox", "Allow computer think-ahead");
  FreezeCoversBox = Box(page, "FreezeCoversBox", "Freeze covers board");
  FreezeMinimizeBox = Box(page, "FreezeMinimizeBox", "Auto-freeze when minimized");
  PromoteBox = Box(page, "PromoteBox", "Always promote to Queen");
  ResignBox = Box(page, "ResignBox", "Allow computer resignation");
  DrawBox = Box(page, "DrawBox", "Allow insufficient forces draw");
  ValidateBoardBox = Box(page, "ValidateBoardBox", "Validate board layout in setup");
  // The order in this list is the order on screen. A box that is created but left out of the list
  // gets no place from the layout and would stay at the page's top left corner, over other
  // controls.
  for (QCheckBox* b : {PressBox, OpeningLibBox, ThinkAheadBox, FreezeCoversBox, FreezeMinimizeBox, PromoteBox,
                       ResignBox, DrawBox, ValidateBoardBox})
    right->addWidget(b);
  // SearchBar and SearchLabel are set inside this call, so they must not be used before it. The
  // limits come from the option rules under the key "SearchDepth", which differs from the bar's
  // object name.
  right->addWidget(BarGroup(page,
                            {"SearchGroup", "Search &Depth", "SearchBar", "SearchMinLabel", "Weakest", "SearchMaxLabel",
                             "Strongest", "SearchLabel"},
                            OptionRange("SearchDepth"), SearchBar, SearchLabel));
  auto* presets = new QHBoxLayout;
  NoviceBtn = Named(new QPushButton(QStringLiteral("Novice"), page), "NoviceBtn");
  AverageBtn = Named(new QPushButton(QStringLiteral("Average"), page), "AverageBtn");
  ExpertBtn = Named(new QPushButton(QStringLiteral("Expert"), page), "ExpertBtn");
  NoviceBtn->setToolTip(QStringLiteral("Set options to simplest level"));
  AverageBtn->setToolTip(QStringLiteral("Set options to intermediate level"));
  ExpertBtn->setToolTip(QStringLiteral("Set options to hardest level"));
  for (QPushButton* b : {NoviceBtn, AverageBtn, ExpertBtn}) {
    // Push buttons in a QDialog are auto-default, so without this Enter would press a focused
    // preset button instead of the dialog's default button.
    b->setAutoDefault(false);
    presets->addWidget(b);
  }
  right->addLayout(presets);
  right->addStretch(1);
  StoreStrengthBox = StoreBox(page, "StoreStrengthBox");
  // Row 1 lies below both columns, and the span of two columns sets the box under the whole page.
  grid->addWidget(StoreStrengthBox, 1, 0, 1, 2);
}

void TOptionsDlg::CreateDisplayPage(QWidget* page) {
  auto* grid = new QGridLayout(page);
  QVBoxLayout* left = Column(grid, 0);
  // Three items in three columns make a single row, with None, Left and Top at indexes 0, 1 and 2.
  ButtonsGroup = Radio(page, "ButtonsGroup", "&Button Bar", {"None", "Left", "Top"}, 3);
  left->addWidget(ButtonsGroup);
  ShowTakenBox = Box(page, "ShowTakenBox", "Show &taken pieces");
  SortTakenBox = Box(page, "SortTakenBox", "Sort taken pieces by &value");
  LabelsBox = Box(page, "LabelsBox", "Show square labels");
  PlayersBox = Box(page, "PlayersBox", "Show &player names");
  for (QCheckBox* b : {ShowTakenBox, SortTakenBox, LabelsBox, PlayersBox}) left->addWidget(b);
  SortTakenBox->setContentsMargins(16, 0, 0, 0);
  left->addWidget(BarGroup(page,
                           {"EdgeSizeGroup", "Board &Edge Size", "EdgeSizeBar", "EdgeSizeMinLabel", "Narrowest",
                            "EdgeSizeMaxLabel", "Widest", "EdgeSizeLabel"},
                           OptionRange("EdgeSize"), EdgeSizeBar, EdgeSizeLabel));
  // The arrows move the edge size by two, but dragging the slider can still stop on a value in
  // between, so code reading the bar cannot count on even steps.
  EdgeSizeBar->setSingleStep(2);
  left->addStretch(1);

  QVBoxLayout* right = Column(grid, 1);
  ShowStatusBox = Box(page, "ShowStatusBox", "Show &status panel");
  right->addWidget(ShowStatusBox);
  AnalogueBox = Box(page, "AnalogueBox", "Show analogue &clocks");
  DigitalBox = Box(page, "DigitalBox", "Show &digital clocks");
  HundredthsBox = Box(page, "HundredthsBox", "Show &hundredths of seconds");
  CommentBox = Box(page, "CommentBox", "Show co&mments");
  WorkingBox = Box(page, "WorkingBox", "Show &workings");
  NarrationBox = Box(page, "NarrationBox", "Show &narration");
  EcoBox = Box(page, "EcoBox", "Show &ECO names");
  for (QCheckBox* b : {AnalogueBox, DigitalBox, HundredthsBox, CommentBox, WorkingBox, NarrationBox, EcoBox}) {
    b->setContentsMargins(16, 0, 0, 0);
    right->addWidget(b);
  }
  HundredthsBox->setContentsMargins(32, 0, 0, 0);
  // The value runs against the title: the bar's minimum is labelled Highest and its maximum
  // Lowest, so a larger value stands for a lower refresh frequency.
  right->addWidget(BarGroup(page,
                            {"RefreshGroup", "Refresh Fre&quency", "RefreshBar", "RefreshMinLabel", "Highest",
                             "RefreshMaxLabel", "Lowest", "RefreshLabel"},
                            OptionRange("RefreshRate"), RefreshBar, RefreshLabel));
  right->addStretch(1);
  StoreDisplayBox = StoreBox(page, "StoreDisplayBox");
  grid->addWidget(StoreDisplayBox, 1, 0, 1, 2);
}

void TOptionsDlg::CreatePiecesPage(QWidget* page) {
  auto* grid = new QGridLayout(page);
  QVBoxLayout* left = Column(grid, 0);
  // Twelve items in two columns make six rows, filled downwards: indexes 0 to 5, Modern to
  // Oriental 8, stand in the first column, and index 6, Std Small, heads the second.
  PiecesGroup = Radio(page, "PiecesGroup", "&Pieces",
                      {"Modern", "Classic", "Tressick 8", "Tressick 24", "Oriental 4", "Oriental 8", "Std Small",
                       "Std Medium", "Std Large", "Std Xtra large", "Rounded 4", "Rounded 8"},
                      2);
  left->addWidget(PiecesGroup);
  ScaleBox = Box(page, "ScaleBox", "Sca&le pieces to board size");
  CaptionsBox = Box(page, "CaptionsBox", "Show piece &captions");
  left->addWidget(ScaleBox);
  left->addWidget(CaptionsBox);
  // As with the refresh bar, the scale is reversed: the smallest value is labelled Fastest, so
  // raising it slows the pieces down.
  left->addWidget(BarGroup(page,
                           {"SpeedGroup", "Piece &Moving Speed", "SpeedBar", "SpeedMinLabel", "Fastest",
                            "SpeedMaxLabel", "Slowest", "SpeedLabel"},
                           OptionRange("MoveSpeed"), SpeedBar, SpeedLabel));
  left->addStretch(1);

  QVBoxLayout* right = Column(grid, 1);
  OpenToEndBox = Box(page, "OpenToEndBox", "Open files to &end");
  FastOpenBox = Box(page, "FastOpenBox", "Fast &file open");
  FastOpenBox->setContentsMargins(16, 0, 0, 0);
  FastUndoBox = Box(page, "FastUndoBox", "Fast move &undo");
  FastRedoBox = Box(page, "FastRedoBox", "Fast move &redo");
  DragPiecesBox = Box(page, "DragPiecesBox", "Dra&g moves pieces");
  TwoClickBox = Box(page, "TwoClickBox", "Enable two click moves");
  MoveCursorBox = Box(page, "MoveCursorBox", "Enable space bar moves");
  ReduceFlickerBox = Box(page, "ReduceFlickerBox", "Reduce flicker on redraw");
  for (QCheckBox* b : {OpenToEndBox, FastOpenBox, FastUndoBox, FastRedoBox, DragPiecesBox, TwoClickBox, MoveCursorBox,
                       ReduceFlickerBox})
    right->addWidget(b);
  // Here the value and the title grow together: the minimum is the shortest delay and the maximum
  // the longest.
  right->addWidget(BarGroup(page,
                            {"DelayGroup", "Dela&y Between Moves", "DelayBar", "DelayMinLabel", "Shortest",
                             "DelayMaxLabel", "Longest", "DelayLabel"},
                            OptionRange("MoveDelay"), DelayBar, DelayLabel));
  right->addStretch(1);
  StorePiecesBox = StoreBox(page, "StorePiecesBox");
  grid->addWidget(StorePiecesBox, 1, 0, 1, 2);
}

void TOptionsDlg::CreateBoardPage(QWidget* page) {
  auto* grid = new QGridLayout(page);
  QVBoxLayout* left = Column(grid, 0);
  AttacksBox = Box(page, "AttacksBox", "Show &attacks");
  JeopardiesBox = Box(page, "JeopardiesBox", "Show &jeopardies");
  PieceHintsBox = Box(page, "PieceHintsBox", "Show &piece hints");
  SquareHintsBox = Box(page, "SquareHintsBox", "Show s&quare hints");
  MoveMarkerBox = Box(page, "MoveMarkerBox", "Show &move marker");
  for (QCheckBox* b : {AttacksBox, JeopardiesBox, PieceHintsBox, SquareHintsBox, MoveMarkerBox}) left->addWidget(b);
  // The other bars on these pages take their limits from OptionRange with a key; this one asks
  // SquareSizeBarRange(), so its limits have to be changed there.
  left->addWidget(BarGroup(page,
                           {"SquareSizeGroup", "Board &Square Size", "SquareSizeBar", "SquareSizeMinLabel", "Smallest",
                            "SquareSizeMaxLabel", "Largest", "SquareSizeLabel"},
                           SquareSizeBarRange(), SquareSizeBar, SquareSizeLabel));
  left->addWidget(BarGroup(page,
                           {"BorderSizeGroup", "Attack/Jeopardy Border Si&ze", "BorderSizeBar", "BorderSizeMinLabel",
                            "Thinnest", "BorderSizeMaxLabel", "Thickest", "BorderSizeLabel"},
                           OptionRange("BorderSize"), BorderSizeBar, BorderSizeLabel));
  left->addStretch(1);

  QVBoxLayout* right = Column(grid, 1);
  // Six items in two columns make three rows: None, Granite and Marble on the left, then Stone,
  // Tiles and Timber, indexes 3 to 5, on the right.
  TextureGroup = Radio(page, "TextureGroup", "Board Te&xture", {"None", "Granite", "Marble", "Stone", "Tiles", "Timber"}, 2);
  right->addWidget(TextureGroup);
  auto* colours = Named(new QGroupBox(QStringLiteral("Colours"), page), "ColoursGroup");
  auto* row = new QHBoxLayout(colours);
  // The samples stand in a column over the texture, the marker arrow across them.
  constexpr int kShape = 30, kGap = 6, kSamplesHeight = 4 * kShape + 3 * kGap;
  auto* samples = Named(new QWidget(colours), "SamplesPanel");
  // Four shapes of 30 and three gaps of 6 make a height of 138; the width is 30 + 6 = 36. The size
  // is fixed because the panel has no layout and its children are placed by coordinates, which
  // would not follow a resize.
  samples->setFixedSize(kShape + 6, kSamplesHeight);
  // Created first on purpose of stacking: later siblings lie above earlier ones, so the texture
  // stays beneath the shapes and the arrow.
  Background = Named(new orv::TTransparentImage(samples), "Background");
  Background->setTile(true);
  Background->setGeometry(0, 0, samples->width(), samples->height());
  // Holds the addresses of the members, so that the loop can store each new shape in its own
  // member. The names below are matched by position, so both arrays must keep the same order.
  TSquareShape** shapes[] = {&WhiteSquareShape, &BlackSquareShape, &AttackShape, &JeopardyShape};
  const char* const shapeNames[] = {"WhiteSquareShape", "BlackSquareShape", "AttackShape", "JeopardyShape"};
  // The tops fall at 0, 36, 72 and 108, and the last shape ends at 138, exactly the panel's
  // height. The left offset of 3 leaves 3 pixels on either side of a shape.
  for (int i = 0; i < 4; ++i) {
    *shapes[i] = Named(new TSquareShape(samples), shapeNames[i]);
    (*shapes[i])->setGeometry(3, i * (kShape + kGap), kShape, kShape);
  }
  // Created after the shapes so that it lies on top of them. It covers the whole panel, so the
  // start and stop points below are in the panel's own coordinates.
  MarkerLine = Named(new orv::TLine(samples), "MarkerLine");
  MarkerLine->setGeometry(0, 0, samples->width(), samples->height());
  MarkerLine->setPenWidth(3);
  MarkerLine->setArrowHead(6);
  // 18 is half the panel's width of 36, and StopX repeats it, so the arrow is vertical.
  MarkerLine->setStartX(18);
  MarkerLine->setStartY(6);
  MarkerLine->setStopX(18);
  // The smaller of 82 and 138 - 4 = 134 is 82, so the arrow runs from the first shape, at 6, into
  // the third, which covers 72 to 102. The second term matters only if the panel gets shorter than
  // 86; it then keeps the tip 4 pixels above the bottom edge.
  MarkerLine->setStopY(std::min(82, kSamplesHeight - 4));
  row->addWidget(samples);
  auto* buttons = new QVBoxLayout;
  WhiteSquareBtn = Named(new QPushButton(QStringLiteral("&White squares"), colours), "WhiteSquareBtn");
  BlackSquareBtn = Named(new QPushButton(QStringLiteral("&Black squares"), colours), "BlackSquareBtn");
  AttackBtn = Named(new QPushButton(QStringLiteral("&Attacks"), colours), "AttackBtn");
  JeopardyBtn = Named(new QPushButton(QStringLiteral("&Jeopardies"), colours), "JeopardyBtn");
  MoveMarkerBtn = Named(new QPushButton(QStringLiteral("Move Marker"), colours), "MoveMarkerBtn");
  for (QPushButton* b : {WhiteSquareBtn, BlackSquareBtn, AttackBtn, JeopardyBtn, MoveMarkerBtn}) {
    b->setAutoDefault(false);
    buttons->addWidget(b);
  }
  row->addLayout(buttons);
  right->addWidget(colours);
  right->addStretch(1);
  StoreBoardBox = StoreBox(page, "StoreBoardBox");
  grid->addWidget(StoreBoardBox, 1, 0, 1, 2);
}

void TOptionsDlg::CreateTextPage(QWidget* page) {
  auto* grid = new QGridLayout(page);
  QVBoxLayout* left = Column(grid, 0);
  auto* screen = Named(new QGroupBox(QStringLiteral("&Screen Font"), page), "ScreenFontGroup");
  auto* screenColumn = new QVBoxLayout(screen);
  ScreenFontBox = Named(new QComboBox(screen), "ScreenFontBox");
  ScreenFontBox->setEditable(true);
  // Text typed into an editable combo box would by default join its list on Enter. NoInsert keeps
  // the list to the entries the program adds, so the current text need not be one of them.
  ScreenFontBox->setInsertPolicy(QComboBox::NoInsert);
  screenColumn->addWidget(ScreenFontBox);
  FontLabel = Named(new QLabel(QStringLiteral("Font Sample Text"), screen), "FontLabel");
  // Keeps the rows below from moving up when the sample is shown in a small font; a larger font
  // can still make the label taller.
  FontLabel->setMinimumHeight(28);
  screenColumn->addWidget(FontLabel);
  FixedBox = Box(screen, "FixedBox", "Fixed width font for moves list");
  screenColumn->addWidget(FixedBox);
  FixedLabel = Named(new QLabel(QStringLiteral("Font Sample Text"), screen), "FixedLabel");
  FixedLabel->setMinimumHeight(28);
  screenColumn->addWidget(FixedLabel);
  left->addWidget(screen);
  // Index 0 is standard algebraic, 1 long algebraic and 2 computer notation, each with the same
  // bishop move as its example.
  NotationGroup = Radio(page, "NotationGroup", "&Notation",
                        {"Standard Algebraic  (eg Be3)", "Long Algebraic  (eg Bc1-e3)", "Computer  (eg c1e3)"});
  left->addWidget(NotationGroup);
  left->addStretch(1);

  QVBoxLayout* right = Column(grid, 1);
  auto* language = Named(new QGroupBox(QStringLiteral("&Language"), page), "LanguageGroup");
  auto* languageColumn = new QVBoxLayout(language);
  LanguageBox = Named(new QComboBox(language), "LanguageBox");
  LanguageBox->setEditable(true);
  LanguageBox->setInsertPolicy(QComboBox::NoInsert);
  languageColumn->addWidget(LanguageBox);
  right->addWidget(language);
  TextTypeGroup = Radio(page, "TextTypeGroup", "&Piece Letters", {"Standard English", "Custom Language"});
  right->addWidget(TextTypeGroup);
  CustomTextGroup = Named(new QGroupBox(QStringLiteral("&Custom Text"), page), "CustomTextGroup");
  // Four columns hold two pairs of label and edit in each row. Row 0 takes the pair for White and
  // the pair for Black, so the piece letters start at row 1.
  auto* letters = new QGridLayout(CustomTextGroup);
  WhiteLabel = Named(new QLabel(CustomTextGroup), "WhiteLabel");
  BlackLabel = Named(new QLabel(CustomTextGroup), "BlackLabel");
  WhiteCharEdit = LetterEdit(CustomTextGroup, "WhiteCharEdit");
  BlackCharEdit = LetterEdit(CustomTextGroup, "BlackCharEdit");
  letters->addWidget(WhiteLabel, 0, 0);
  letters->addWidget(WhiteCharEdit, 0, 1);
  letters->addWidget(BlackLabel, 0, 2);
  letters->addWidget(BlackCharEdit, 0, 3);
  // The order from king to pawn fixes what each index of PieceLabels and PieceCharEdits means. The
  // edit names follow the same order, so a change to one list must be made in the other.
  const char* const labelNames[] = {"KingLabel", "QueenLabel", "RookLabel", "BishopLabel", "KnightLabel", "PawnLabel"};
  const char* const editNames[] = {"KingCharEdit", "QueenCharEdit", "RookCharEdit",
                                   "BishopCharEdit", "KnightCharEdit", "PawnCharEdit"};
  // Places two pieces in a row. For the bishop, i = 3 gives row 1 + 3 / 2 = 2, the label in column
  // 2 and the edit in column 3; the pawn, i = 5, lands in row 3 of the same columns.
  for (int i = 0; i < 6; ++i) {
    PieceLabels[std::size_t(i)] = Named(new QLabel(CustomTextGroup), labelNames[i]);
    PieceCharEdits[std::size_t(i)] = LetterEdit(CustomTextGroup, editNames[i]);
    letters->addWidget(PieceLabels[std::size_t(i)], 1 + i / 2, (i % 2) * 2);
    letters->addWidget(PieceCharEdits[std::size_t(i)], 1 + i / 2, (i % 2) * 2 + 1);
  }
  right->addWidget(CustomTextGroup);
  right->addStretch(1);
  StoreTextBox = StoreBox(page, "StoreTextBox");
  grid->addWidget(StoreTextBox, 1, 0, 1, 2);
}

void TOptionsDlg::CreateAudioPage(QWidget* page) {
  auto* grid = new QGridLayout(page);
  // The indexes rise with the amount of sound, from 0 for none to 3 for effects with the full move
  // spoken.
  AudioGroup = Radio(page, "AudioGroup", "&Audio",
                     {"None", "Sound effects only", "Sound and spoken status", "Sound and spoken full move"});
  grid->addWidget(AudioGroup, 0, 0, 1, 2);
  WhiteVoiceGroup = Radio(page, "WhiteVoiceGroup", "&White voice", {"Male", "Female"});
  BlackVoiceGroup = Radio(page, "BlackVoiceGroup", "&Black voice", {"Male", "Female"});
  grid->addWidget(WhiteVoiceGroup, 1, 0);
  grid->addWidget(BlackVoiceGroup, 1, 1);
  // Row 2 holds nothing and takes the spare height, which pushes the store box in row 3 to the
  // bottom of the page.
  grid->setRowStretch(2, 1);
  StoreAudioBox = StoreBox(page, "StoreAudioBox");
  grid->addWidget(StoreAudioBox, 3, 0, 1, 2);
}

void TOptionsDlg::CreatePrintPage(QWidget* page) {
  auto* grid = new QGridLayout(page);
  auto* print = Named(new QGroupBox(QStringLiteral("&Printer Font"), page), "PrintFontGroup");
  auto* printGrid = new QGridLayout(print);
  PrintFontBox = Named(new QComboBox(print), "PrintFontBox");
  PrintFontBox->setEditable(true);
  PrintFontBox->setInsertPolicy(QComboBox::NoInsert);
  PrintSizeBox = Named(new QComboBox(print), "PrintSizeBox");
  PrintSizeBox->setEditable(true);
  PrintSizeBox->setInsertPolicy(QComboBox::NoInsert);
  // Sizes go up by one from 4 to 20 and then by two from 22 to 32, making 23 entries. An entry's
  // index is therefore not its size: 10 stands at index 6 and 22 at index 17. The box is editable,
  // so a size outside the list can be typed as well.
  for (int size = 4; size <= 20; ++size) PrintSizeBox->addItem(QString::number(size));
  for (int size = 22; size <= 32; size += 2) PrintSizeBox->addItem(QString::number(size));
  PrintSizeBox->setMaximumWidth(72);
  printGrid->addWidget(PrintFontBox, 0, 0);
  printGrid->addWidget(PrintSizeBox, 0, 1);
  PrintBoldBox = Box(print, "PrintBoldBox", "&Bold");
  PrintItalicBox = Box(print, "PrintItalicBox", "&Italic");
  auto* styles = new QHBoxLayout;
  styles->addWidget(PrintBoldBox);
  styles->addWidget(PrintItalicBox);
  styles->addStretch(1);
  printGrid->addLayout(styles, 1, 0, 1, 2);
  PrintLabel = Named(new QLabel(QStringLiteral("Font Sample Text"), print), "PrintLabel");
  // Leaves more room than the samples on the text page, since this label shows a font whose size
  // can be chosen.
  PrintLabel->setMinimumHeight(48);
  printGrid->addWidget(PrintLabel, 2, 0, 1, 2);
  PrintFixedBox = Box(print, "PrintFixedBox", "Fixed width font for moves list in column format");
  printGrid->addWidget(PrintFixedBox, 3, 0, 1, 2);
  grid->addWidget(print, 0, 0);

  auto* figure = Named(new QGroupBox(QStringLiteral("&Figure Font"), page), "FigureFontGroup");
  auto* figureGrid = new QGridLayout(figure);
  FigureFontBox = Named(new QComboBox(figure), "FigureFontBox");
  FigureFontBox->setEditable(true);
  FigureFontBox->setInsertPolicy(QComboBox::NoInsert);
  figureGrid->addWidget(FigureFontBox, 0, 0, 1, 2);
  // No member keeps this label; once built it can be reached only through its parent or its object
  // name.
  figureGrid->addWidget(Named(new QLabel(QStringLiteral("Figure character set"), figure), "FigureCharLabel"), 1, 0);
  FigureEdit = Named(new QLineEdit(figure), "FigureEdit");
  figureGrid->addWidget(FigureEdit, 1, 1);
  FigureLabel = Named(new QLabel(QStringLiteral("pPqQkKrR bBnNlLtT"), figure), "FigureLabel");
  FigureLabel->setMinimumHeight(36);
  figureGrid->addWidget(FigureLabel, 2, 0, 1, 2);
  grid->addWidget(figure, 1, 0);
  grid->setRowStretch(2, 1);
  // A row of its own lets the store box take the spare width and keeps the setup button at its
  // natural size beside it.
  auto* bottom = new QHBoxLayout;
  StorePrintBox = StoreBox(page, "StorePrintBox");
  bottom->addWidget(StorePrintBox, 1);
  PrintSetupBtn = Named(new QPushButton(QStringLiteral("P&rint Setup"), page), "PrintSetupBtn");
  PrintSetupBtn->setAutoDefault(false);
  bottom->addWidget(PrintSetupBtn);
  grid->addLayout(bottom, 3, 0);
}

} // namespace gamewindow
