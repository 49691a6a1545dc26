// The options dialog's behaviour: loading and saving the settings record, the value
// labels, the enabling rules, the samples, the preview, and the defaults and presets.
#include "gamewindow/dialogs/options_dlg.h"

#include <QAbstractSlider>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "controls/line.h"
#include "controls/transparent_image.h"
#include "gamewindow/chess_form.h"
#include "gamewindow/core/board_view_rules.h"
#include "gamewindow/core/options_rules.h"
#include "gamewindow/dialogs/help_page.h"
#include "gamewindow/dialogs/radio_group.h"
#include "gamewindow/square_shape.h"
#include "platform/dos_paths.h"
#include "settings/directories/program_dirs.h"
#include "settings/language/language_file.h"
#include "settings/messages/language_status.h"
#include "settings/qt/language_objects.h"
#include "settings/qt/qt_text.h"
#include "settings/store/figurine_maps.h"
#include "settings/store/settings_defaults.h"
#include "settings/strings/number_text.h"
#include "settings/strings/text_functions.h"

namespace gamewindow {

using settings::Settings;
using settings::TSettings;

namespace {

// One number serves both the dialog's HelpContext property and the page HelpBtnClick opens, so the
// two cannot drift apart.
constexpr int kHelpContext = 5400;
// The scroll code EndScroll acts on. Both slider connections in ConnectHandlers pass it, and with
// any other code EndScroll does nothing.
constexpr int kEndScroll = 8;
constexpr std::uint16_t kMsgStoreBox = 1035;
constexpr std::uint16_t kMsgPlies = 1051, kMsgSpeed = 1052, kMsgPixels = 1053, kMsgSeconds = 1054;
// kMsgKing starts a run of six consecutive messages, king to pawn: EffectLanguage adds the label's
// index, so the pawn's label at index 5 takes message 2009.
constexpr std::uint16_t kMsgWhite = 2001, kMsgBlack = 2002, kMsgKing = 2004;
constexpr int kFigureSampleSize = 24;
const char* const kFixedFont = "Courier New";
// The tab order. The Create...Page calls, storeBoxes_ and the table in DefaultsBtnClick follow the
// same order, so a page moved or inserted here has to move in all of them.
const char* const kPageNames[] = {"Strength", "Display", "Pieces", "Board", "Text", "Audio", "Print"};

QString Message(std::uint16_t n) { return settings::ToQString(settings::GetMessageText(n)); }
std::string MessageText(std::uint16_t n) { return settings::GetMessageText(n); }
QString Decimal(int n) { return QString::number(n); }
// Combo text goes through CutText before it is compared or stored, while the text of a line edit
// is taken exactly as typed.
std::string Text(const QComboBox* box) { return settings::CutText(settings::FromQString(box->currentText())); }
std::string Text(const QLineEdit* edit) { return settings::FromQString(edit->text()); }

// The item equal to value ignoring case; none when it is not listed, the edit then
// showing keptText.
void SelectIgnoringCase(QComboBox* box, const std::string& value, const std::string& keptText = {}) {
  // MatchFixedString without the case-sensitive flag compares whole strings ignoring case, so
  // "arial" finds "Arial". A miss gives -1, which clears the selection, and the kept text must
  // therefore be set after setCurrentIndex.
  const int index = box->findText(settings::ToQString(value), Qt::MatchFixedString);
  box->setCurrentIndex(index);
  if (index < 0) box->setEditText(settings::ToQString(keptText));
}

// Clearing and refilling emits currentTextChanged with passing values. The handlers that must not
// react to those are held back by loading_, which LoadOptionsDlg raises before it fills the lists.
void FillCombo(QComboBox* box, const QStringList& items, const std::string& value, const std::string& keptText) {
  box->clear();
  box->addItems(items);
  SelectIgnoringCase(box, value, keptText);
}

// The one character of a letter key; an empty field keeps the record's letter.
void SaveLetter(const QLineEdit* edit, char& letter) {
  const std::string text = Text(edit);
  if (text.empty()) return;
  const char c = text[0];
  // Lower case a to z moves up to the capital by subtracting 32, so 'k' (107) is stored as 'K'
  // (75). Any other byte is stored unchanged, whatever the locale.
  letter = c >= 'a' && c <= 'z' ? char(c - 32) : c;
}

// A zero letter shows as an empty field, and SaveLetter leaves the record alone for an empty
// field, so a zero survives a load and save unchanged.
QString LetterText(char letter) { return letter ? settings::ToQString(std::string(1, letter)) : QString(); }

void SetShapeColours(TSquareShape* shape, settings::TColorRef brush, settings::TColorRef pen) {
  shape->setBrushColor(orv::TColor(brush));
  shape->setPenColor(orv::TColor(pen));
}

} // namespace

TColourPrompt& ColourPrompt() {
  // The chooser lives in a function-local static and is returned by reference, so assigning to
  // ColourPrompt() replaces it for every later colour button click. The default opens Qt's colour
  // dialog, whose invalid colour on cancel becomes nullopt.
  static TColourPrompt prompt = [](QWidget* parent, orv::TColor start) -> std::optional<orv::TColor> {
    const QColor chosen = QColorDialog::getColor(orv::toQColor(start), parent);
    if (!chosen.isValid()) return std::nullopt;
    return orv::fromQColor(chosen);
  };
  return prompt;
}

// Builds the widgets and connects them but loads no settings, so LoadOptionsDlg has to run before
// the controls mean anything. The pages come first because the later steps use the widget pointers
// they fill in.
TOptionsDlg::TOptionsDlg(TChessForm& form) : QDialog(&form), form_(form) {
  setObjectName(QStringLiteral("OptionsDlg"));
  setProperty("HelpContext", kHelpContext);
  setWindowTitle(QStringLiteral("Options"));
  setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  auto* column = new QVBoxLayout(this);
  OptionsTab = new QTabWidget(this);
  OptionsTab->setObjectName(QStringLiteral("OptionsTab"));
  std::array<QWidget*, 7> pages{};
  for (int i = 0; i < 7; ++i) {
    pages[std::size_t(i)] = new QWidget(OptionsTab);
    // The object name is the page name with "Page" added, for example "StrengthPage".
    pages[std::size_t(i)]->setObjectName(QStringLiteral("%1Page").arg(QString::fromLatin1(kPageNames[i])));
    OptionsTab->addTab(pages[std::size_t(i)], QString::fromLatin1(kPageNames[i]));
  }
  CreateStrengthPage(pages[0]);
  CreateDisplayPage(pages[1]);
  CreatePiecesPage(pages[2]);
  CreateBoardPage(pages[3]);
  CreateTextPage(pages[4]);
  CreateAudioPage(pages[5]);
  CreatePrintPage(pages[6]);
  column->addWidget(OptionsTab);

  auto* buttons = new QHBoxLayout;
  const std::pair<QPushButton**, const char*> made[] = {{&OkBtn, "OkBtn"},
                                                        {&CancelBtn, "CancelBtn"},
                                                        {&PreviewBtn, "PreviewBtn"},
                                                        {&DefaultsBtn, "DefaultsBtn"},
                                                        {&HelpBtn, "HelpBtn"}};
  // Matched by index with the made table above, so the two lists must keep the same order and
  // length.
  const char* const captions[] = {"&OK", "Cancel", "&Preview", "&Defaults", "&Help"};
  buttons->addStretch(1);
  for (int i = 0; i < 5; ++i) {
    *made[i].first = new QPushButton(QString::fromLatin1(captions[i]), this);
    (*made[i].first)->setObjectName(QString::fromLatin1(made[i].second));
    (*made[i].first)->setAutoDefault(false);
    buttons->addWidget(*made[i].first);
  }
  // Auto-default is off on all five buttons, so moving the focus among them does not make another
  // one the default, and Enter keeps meaning OK.
  OkBtn->setDefault(true);
  column->addLayout(buttons);
  // Copies the pointers as they are now, so it has to follow the page calls; taken earlier, the
  // array would hold nulls and EffectLanguage would use them.
  storeBoxes_ = {StoreStrengthBox, StoreDisplayBox, StorePiecesBox, StoreBoardBox,
                 StoreTextBox,     StoreAudioBox,   StorePrintBox};

  // FormCreate.
  OptionsTab->setCurrentIndex(0);
  // The German voice is appended last and only when its sound file is listed in the program
  // directory, so the indices of the voices before it do not depend on the file.
  if (!platform::ListDirectory(form_.ProgramDir + "g1.wav").empty())
    for (TRadioGroup* voices : {WhiteVoiceGroup, BlackVoiceGroup}) voices->addItem(QStringLiteral("German"));
  // Rounds up to make two rows: three voices give (3 + 1) / 2 = 2 columns, and four give 5 / 2 = 2
  // as well.
  for (TRadioGroup* voices : {WhiteVoiceGroup, BlackVoiceGroup}) voices->setColumns((voices->count() + 1) / 2);
  // Sets without a file are disabled, not removed, because the item index is itself the number
  // stored as PieceSet. The second bound guards against a group with fewer items than there are
  // sets.
  for (int set = 0; set < kPieceSetCount && set < PiecesGroup->count(); ++set)
    PiecesGroup->item(set)->setEnabled(PieceSetPresent(set));
  // Starts at 1 because texture 0 needs no file and stays selectable.
  for (int texture = 1; texture < TextureGroup->count(); ++texture)
    TextureGroup->item(texture)->setEnabled(TexturePresent(texture));
  ConnectHandlers();
  settings::ApplyLanguageObjects(this);
}

// Names the program directory first and AssocDir second. An empty result is what the callers take
// as "not found".
std::string TOptionsDlg::FindDataFile(const std::string& name) const {
  return settings::FindProgramFile({form_.ProgramDir, form_.AssocDir}, name);
}

bool TOptionsDlg::PieceSetPresent(int set) const { return !FindDataFile(PieceSetFileName(set)).empty(); }

bool TOptionsDlg::TexturePresent(int texture) const {
  return texture == 0 || !FindDataFile(TextureFileName(texture)).empty();
}

// Check boxes are connected through clicked, which setChecked does not emit. Loading a record
// therefore runs none of their handlers, and LoadOptionsDlg calls those it needs itself.
void TOptionsDlg::ConnectHandlers() {
  auto onClick = [this](QAbstractButton* b, void (TOptionsDlg::*handler)()) {
    connect(b, &QAbstractButton::clicked, this, [this, handler] { (this->*handler)(); });
  };
  auto onRadio = [this](TRadioGroup* g, void (TOptionsDlg::*handler)()) {
    connect(g, &TRadioGroup::clicked, this, [this, handler] { (this->*handler)(); });
  };
  // valueChanged also fires for every step of a drag, so these handlers only refresh labels and
  // samples; the preview is left to EndScroll.
  auto onBar = [this](QScrollBar* bar, void (TOptionsDlg::*handler)()) {
    connect(bar, &QScrollBar::valueChanged, this, [this, handler] { (this->*handler)(); });
  };
  onRadio(LimitTypeGroup, &TOptionsDlg::LimitTypeGroupClick);
  onBar(SearchBar, &TOptionsDlg::SearchBarChange);
  onBar(SpeedBar, &TOptionsDlg::SpeedBarChange);
  onBar(DelayBar, &TOptionsDlg::DelayBarChange);
  onBar(SquareSizeBar, &TOptionsDlg::SquareSizeBarChange);
  onBar(BorderSizeBar, &TOptionsDlg::BorderSizeBarChange);
  onBar(RefreshBar, &TOptionsDlg::RefreshBarChange);
  onBar(EdgeSizeBar, &TOptionsDlg::EdgeSizeBarChange);
  // Dragging previews once, when the thumb is let go; a step or a page previews at once.
  for (QScrollBar* bar : {SquareSizeBar, BorderSizeBar, EdgeSizeBar}) {
    connect(bar, &QScrollBar::sliderReleased, this, [this] { EndScroll(kEndScroll); });
    // Qt emits actionTriggered before the new position becomes the bar's value. The zero timer
    // puts the preview off until control is back in the event loop, when value() is up to date.
    // Drag moves are left out because sliderReleased covers them.
    connect(bar, &QAbstractSlider::actionTriggered, this, [this](int action) {
      if (action != QAbstractSlider::SliderMove)
        QTimer::singleShot(0, this, [this] { EndScroll(kEndScroll); });
    });
  }
  for (QCheckBox* b : {FreezeCoversBox, SortTakenBox, LabelsBox, PlayersBox, CommentBox, WorkingBox, HundredthsBox,
                       NarrationBox, EcoBox, ScaleBox, AttacksBox, JeopardiesBox, MoveMarkerBox})
    onClick(b, &TOptionsDlg::AutoPreviewClick);
  for (TRadioGroup* g : {ButtonsGroup, PiecesGroup, NotationGroup}) onRadio(g, &TOptionsDlg::AutoPreviewClick);
  onClick(ShowTakenBox, &TOptionsDlg::ShowTakenBoxClick);
  onClick(ShowStatusBox, &TOptionsDlg::ShowStatusBoxClick);
  onClick(AnalogueBox, &TOptionsDlg::AnalogueBoxClick);
  onClick(DigitalBox, &TOptionsDlg::DigitalBoxClick);
  onClick(OpenToEndBox, &TOptionsDlg::OpenToEndBoxClick);
  onRadio(TextureGroup, &TOptionsDlg::TextureGroupClick);
  onRadio(TextTypeGroup, &TOptionsDlg::TextTypeGroupClick);
  onRadio(AudioGroup, &TOptionsDlg::AudioGroupClick);
  // The index in this array is the number ColourBtnClick switches on, so the order is fixed:
  // white, black, attacks, jeopardies, marker.
  QPushButton* const colourButtons[] = {WhiteSquareBtn, BlackSquareBtn, AttackBtn, JeopardyBtn, MoveMarkerBtn};
  for (int i = 0; i < 5; ++i) connect(colourButtons[i], &QPushButton::clicked, this, [this, i] { ColourBtnClick(i); });
  // FillCombo changes the text several times while it clears and refills the box. The loading_
  // test drops those signals, and LoadOptionsDlg calls ScreenBoxChange once when the list is
  // complete.
  connect(ScreenFontBox, &QComboBox::currentTextChanged, this, [this] {
    if (!loading_) ScreenBoxChange();
  });
  onClick(FixedBox, &TOptionsDlg::FixedBoxClick);
  onClick(PrintFixedBox, &TOptionsDlg::FixedBoxClick);
  // textActivated comes from a user's choice and not from setCurrentIndex, so filling the list
  // shows no language status.
  connect(LanguageBox, &QComboBox::textActivated, this, [this] { LanguageBoxChange(); });
  std::vector<QLineEdit*> letters = {WhiteCharEdit, BlackCharEdit};
  letters.insert(letters.end(), PieceCharEdits.begin(), PieceCharEdits.end());
  for (QLineEdit* edit : letters)
    connect(edit, &QLineEdit::textEdited, this, [this, edit](const QString& text) {
      // setText emits textChanged but not textEdited, so putting the capitals back does not run
      // this handler again.
      if (text != text.toUpper()) edit->setText(text.toUpper());
      AutoPreviewClick();
    });
  // Needs no loading_ test: PrintBoxChange touches nothing but the print sample, and
  // LoadOptionsDlg calls it again once both boxes and the style ticks are set.
  for (QComboBox* box : {PrintFontBox, PrintSizeBox})
    connect(box, &QComboBox::currentTextChanged, this, [this] { PrintBoxChange(); });
  onClick(PrintBoldBox, &TOptionsDlg::PrintBoxChange);
  onClick(PrintItalicBox, &TOptionsDlg::PrintBoxChange);
  connect(FigureFontBox, &QComboBox::currentTextChanged, this, [this] {
    if (!loading_) FigureFontChange();
  });
  // textChanged rather than textEdited, so the sample follows both typing and the map
  // FigureFontChange puts into the field.
  connect(FigureEdit, &QLineEdit::textChanged, this, [this] { FigureCharChange(); });
  onClick(PrintSetupBtn, &TOptionsDlg::PrintSetupBtnClick);
  onClick(NoviceBtn, &TOptionsDlg::NoviceBtnClick);
  onClick(AverageBtn, &TOptionsDlg::AverageBtnClick);
  onClick(ExpertBtn, &TOptionsDlg::ExpertBtnClick);
  onClick(DefaultsBtn, &TOptionsDlg::DefaultsBtnClick);
  onClick(PreviewBtn, &TOptionsDlg::PreviewBtnClick);
  onClick(HelpBtn, &TOptionsDlg::HelpBtnClick);
  // OK just ends the dialog with the accepted result. No record is written here; SaveOptionsDlg is
  // a separate call for whoever ran the dialog.
  connect(OkBtn, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

// Copies r into the controls page by page and runs the handlers that derive labels, enabling and
// samples. Loading_ is a counter, and while it is above zero AutoPreviewClick just notes that a
// preview was asked for; the request is settled once at the end.
void TOptionsDlg::LoadOptionsDlg(TSettings& r) {
  ++loading_;
  previewWanted_ = false;
  // r is not const because its AutoPreview is switched off for the length of the load. The old
  // value is put back before the closing test reads Settings.AutoPreview, which matters when r is
  // the live record.
  const bool autoPreview = r.AutoPreview;
  r.AutoPreview = false;

  LimitTypeGroup->setItemIndex(RadioIndexShown(r.TimeLimitType, LimitTypeGroup->count()));
  GameLimitField->setText(Decimal(r.MinsPerGame));
  TurnLimitField->setText(Decimal(r.SecsPerTurn));
  HourLimitField->setText(Decimal(r.MovesPerHour));
  SandLimitField->setText(Decimal(r.SecsInSandclock));
  // Called by hand so that the right limit field and caption show for the type just set; the other
  // handler calls below serve the same purpose.
  LimitTypeGroupClick();
  UserLimitGroup->setItemIndex(RadioIndexShown(r.UserLimit, UserLimitGroup->count()));
  PressBox->setChecked(r.AutoPress);
  OpeningLibBox->setChecked(r.UseOpeningLib);
  ThinkAheadBox->setChecked(r.AllowThinkAhead);
  FreezeCoversBox->setChecked(r.FreezeCoversBoard);
  FreezeMinimizeBox->setChecked(r.FreezeOnMinimize);
  PromoteBox->setChecked(r.AutoPromote);
  ResignBox->setChecked(r.AllowResign);
  DrawBox->setChecked(r.AllowDraw);
  ValidateBoardBox->setChecked(r.ValidateBoard);
  SearchBar->setValue(BarPositionShown(r.SearchDepth, OptionRange("SearchDepth")));
  // setValue emits valueChanged only when the value differs. Without this call, a bar already at
  // the loaded value would keep its old label. The same holds for the other bars.
  SearchBarChange();
  StoreStrengthBox->setChecked(r.StoreStrength);

  ButtonsGroup->setItemIndex(RadioIndexShown(r.ShowButtons, ButtonsGroup->count()));
  ShowTakenBox->setChecked(r.ShowTaken);
  SortTakenBox->setChecked(r.SortTaken);
  // Its request for a preview ends in previewWanted_ here, because loading_ is not zero.
  ShowTakenBoxClick();
  LabelsBox->setChecked(r.ShowLabels);
  PlayersBox->setChecked(r.ShowPlayers);
  EdgeSizeBar->setValue(BarPositionShown(r.EdgeSize, OptionRange("EdgeSize")));
  EdgeSizeBarChange();
  ShowStatusBox->setChecked(r.ShowStatus);
  AnalogueBox->setChecked(r.ShowAnalogue);
  DigitalBox->setChecked(r.ShowDigital);
  HundredthsBox->setChecked(r.ShowHundredths);
  CommentBox->setChecked(r.ShowComment);
  WorkingBox->setChecked(r.ShowWorking);
  NarrationBox->setChecked(r.ShowNarration);
  EcoBox->setChecked(r.ShowECO);
  // Has to follow the DigitalBox line: whether HundredthsBox is enabled depends on both the status
  // and the digital tick.
  ShowStatusBoxClick();
  RefreshBar->setValue(BarPositionShown(r.RefreshRate, OptionRange("RefreshRate")));
  RefreshBarChange();
  StoreDisplayBox->setChecked(r.StoreDisplay);

  PiecesGroup->setItemIndex(RadioIndexShown(r.PieceSet, PiecesGroup->count()));
  ScaleBox->setChecked(r.ScalePieces);
  CaptionsBox->setChecked(r.ShowCaptions);
  SpeedBar->setValue(BarPositionShown(r.MoveSpeed, OptionRange("MoveSpeed")));
  SpeedBarChange();
  OpenToEndBox->setChecked(r.OpenToEnd);
  FastOpenBox->setChecked(r.FastOpen);
  OpenToEndBoxClick();
  FastUndoBox->setChecked(r.FastUndo);
  FastRedoBox->setChecked(r.FastRedo);
  DragPiecesBox->setChecked(r.DragPieces);
  TwoClickBox->setChecked(r.TwoClickMove);
  MoveCursorBox->setChecked(r.MoveCursor);
  ReduceFlickerBox->setChecked(r.ReduceFlicker);
  DelayBar->setValue(BarPositionShown(r.MoveDelay, OptionRange("MoveDelay")));
  DelayBarChange();
  StorePiecesBox->setChecked(r.StorePieces);

  AttacksBox->setChecked(r.ShowAttacks);
  JeopardiesBox->setChecked(r.ShowJeopardies);
  PieceHintsBox->setChecked(r.PieceHints);
  SquareHintsBox->setChecked(r.SquareHints);
  MoveMarkerBox->setChecked(r.MoveMarker);
  // The square size has its own mapping between size and bar position. SaveOptionsDlg goes back
  // through SquareSizeOfBarPosition, so the two functions must stay inverse to each other.
  SquareSizeBar->setValue(SquareSizeBarPosition(r.SquareSize));
  SquareSizeBarChange();
  BorderSizeBar->setValue(BarPositionShown(r.BorderSize, OptionRange("BorderSize")));
  BorderSizeBarChange();
  TextureGroup->setItemIndex(RadioIndexShown(r.Texture, TextureGroup->count()));
  TextureGroupClick();
  // Each sample's brush is the square's colour and its pen the border. The attack sample is a
  // white square with the attack colour round it, the jeopardy sample a black square with the
  // jeopardy colour, and the plain squares use one colour for both.
  SetShapeColours(WhiteSquareShape, r.WhiteColor, r.WhiteColor);
  SetShapeColours(AttackShape, r.WhiteColor, r.AttackColor);
  SetShapeColours(BlackSquareShape, r.BlackColor, r.BlackColor);
  SetShapeColours(JeopardyShape, r.BlackColor, r.JeopardyColor);
  MarkerLine->setPenColor(orv::TColor(r.MarkerColor));
  MarkerLine->setBrushColor(orv::TColor(r.MarkerColor));
  StoreBoardBox->setChecked(r.StoreBoard);

  // Comes before ScreenBoxChange and the print handlers, which read the font boxes it fills.
  FillLists(r);
  FixedBox->setChecked(r.BoardFixed);
  ScreenBoxChange();
  NotationGroup->setItemIndex(RadioIndexShown(r.Notation, NotationGroup->count()));
  TextTypeGroup->setItemIndex(RadioIndexShown(r.TextType, TextTypeGroup->count()));
  WhiteCharEdit->setText(LetterText(r.ColorChars[0]));
  BlackCharEdit->setText(LetterText(r.ColorChars[1]));
  // The edits start at the king with index 0 while PieceChars has the king at 1, hence the shift:
  // edit 5, the pawn, shows PieceChars[6]. SaveOptionsDlg shifts the same way.
  for (std::size_t i = 0; i < PieceCharEdits.size(); ++i) PieceCharEdits[i]->setText(LetterText(r.PieceChars[i + 1]));
  TextTypeGroupClick();
  StoreTextBox->setChecked(r.StoreText);

  AudioGroup->setItemIndex(RadioIndexShown(r.AudioType, AudioGroup->count()));
  WhiteVoiceGroup->setItemIndex(RadioIndexShown(r.WhiteVoice, WhiteVoiceGroup->count()));
  BlackVoiceGroup->setItemIndex(RadioIndexShown(r.BlackVoice, BlackVoiceGroup->count()));
  AudioGroupClick();
  StoreAudioBox->setChecked(r.StoreAudio);

  PrintBoldBox->setChecked(r.PrintBold);
  PrintItalicBox->setChecked(r.PrintItalic);
  PrintFixedBox->setChecked(r.PrintFixed);
  PrintBoxChange();
  // Fills FigureEdit from the map read for the chosen font; r.FontChars itself is not consulted in
  // this method.
  FigureFontChange();
  StorePrintBox->setChecked(r.StorePrint);

  r.AutoPreview = autoPreview;
  --loading_;
  // An outer load still in progress would keep the request for itself. Otherwise the flag is set
  // by now, since handlers such as ShowTakenBoxClick have gone through AutoPreviewClick.
  if (loading_ == 0 && previewWanted_) {
    previewWanted_ = false;
    // The live record's own load holds its previews; a reload from a scratch record
    // previews as its handlers would have.
    if (&r != &Settings && Settings.AutoPreview)
      PreviewBtnClick();
    else
      PreviewBtn->setEnabled(true);
  }
}

// Rebuilds the lists at each load, so language files and fonts added since the last one appear.
void TOptionsDlg::FillLists(const TSettings& r) {
  std::vector<std::string> files;
  for (const platform::DirEntry& e : platform::ListDirectory(form_.ProgramDir + "*.lng")) files.push_back(e.name);
  // The entries are kept as a member because SaveOptionsDlg accepts a language only if it finds it
  // in this same list.
  languages_ = LanguageEntries(files);
  QStringList languages;
  for (const std::string& l : languages_) languages << settings::ToQString(l);
  // No text is kept for a language that is not listed: the box then shows nothing, and saving
  // leaves the record's language as it was.
  FillCombo(LanguageBox, languages, r.Language, {});

  QStringList fonts = QFontDatabase::families();
  fonts.sort(Qt::CaseInsensitive);
  fonts.removeDuplicates();
  // A font that is not installed here stays named, so OK does not lose it.
  FillCombo(ScreenFontBox, fonts, r.BoardFont, r.BoardFont);
  FillCombo(PrintFontBox, fonts, r.PrintFont, r.PrintFont);
  QStringList figureFonts;
  for (const QString& f : fonts)
    if (IsFigureFontName(settings::FromQString(f))) figureFonts << f;
  FillCombo(FigureFontBox, figureFonts, r.FigureFont, r.FigureFont);
  // A size that is not in the list leaves the box empty; PrintBoxChange then falls back on the
  // live record's size for the sample.
  SelectIgnoringCase(PrintSizeBox, std::to_string(r.PrintSize));
}

// Writes the controls into r but leaves a field alone where a control gives no usable value: no
// radio chosen, a number refused, an empty letter or font, a missing file. r must therefore
// already hold a full record, as it does in ApplyScratch and PreviewBtnClick.
void TOptionsDlg::SaveOptionsDlg(TSettings& r) const {
  auto radio = [](const TRadioGroup* g, std::int32_t& key) {
    if (g->itemIndex() >= 0) key = g->itemIndex();
  };
  // The key name tells TypedSettingValue which setting the text is for. When it returns nothing,
  // the old value stays and the user is not told.
  auto typed = [](const QLineEdit* edit, const char* key, std::int32_t& value) {
    if (const std::optional<int> n = TypedSettingValue(Text(edit), key)) value = *n;
  };
  radio(LimitTypeGroup, r.TimeLimitType);
  typed(GameLimitField, "MinsPerGame", r.MinsPerGame);
  typed(TurnLimitField, "SecsPerTurn", r.SecsPerTurn);
  typed(HourLimitField, "MovesPerHour", r.MovesPerHour);
  typed(SandLimitField, "SecsInSandclock", r.SecsInSandclock);
  radio(UserLimitGroup, r.UserLimit);
  r.AutoPress = PressBox->isChecked();
  r.UseOpeningLib = OpeningLibBox->isChecked();
  r.AllowThinkAhead = ThinkAheadBox->isChecked();
  r.FreezeCoversBoard = FreezeCoversBox->isChecked();
  r.FreezeOnMinimize = FreezeMinimizeBox->isChecked();
  r.AutoPromote = PromoteBox->isChecked();
  r.AllowResign = ResignBox->isChecked();
  r.AllowDraw = DrawBox->isChecked();
  r.ValidateBoard = ValidateBoardBox->isChecked();
  r.SearchDepth = SearchBar->value();
  r.StoreStrength = StoreStrengthBox->isChecked();

  radio(ButtonsGroup, r.ShowButtons);
  r.ShowTaken = ShowTakenBox->isChecked();
  // The tick is read even while the box is disabled, so hiding the taken pieces does not lose the
  // choice to sort them. The status boxes and FastOpen below work the same way.
  r.SortTaken = SortTakenBox->isChecked();
  r.ShowLabels = LabelsBox->isChecked();
  r.ShowPlayers = PlayersBox->isChecked();
  r.EdgeSize = EdgeSizeBar->value();
  r.ShowStatus = ShowStatusBox->isChecked();
  r.ShowAnalogue = AnalogueBox->isChecked();
  r.ShowDigital = DigitalBox->isChecked();
  r.ShowHundredths = HundredthsBox->isChecked();
  r.ShowComment = CommentBox->isChecked();
  r.ShowWorking = WorkingBox->isChecked();
  r.ShowNarration = NarrationBox->isChecked();
  r.ShowECO = EcoBox->isChecked();
  r.RefreshRate = RefreshBar->value();
  r.StoreDisplay = StoreDisplayBox->isChecked();

  // A piece set or texture is taken only when its file is there: the main window could
  // not show a missing one.
  if (PiecesGroup->itemIndex() >= 0 && PieceSetPresent(PiecesGroup->itemIndex())) r.PieceSet = PiecesGroup->itemIndex();
  r.ScalePieces = ScaleBox->isChecked();
  r.ShowCaptions = CaptionsBox->isChecked();
  r.MoveSpeed = SpeedBar->value();
  r.OpenToEnd = OpenToEndBox->isChecked();
  r.FastOpen = FastOpenBox->isChecked();
  r.FastUndo = FastUndoBox->isChecked();
  r.FastRedo = FastRedoBox->isChecked();
  r.DragPieces = DragPiecesBox->isChecked();
  r.TwoClickMove = TwoClickBox->isChecked();
  r.MoveCursor = MoveCursorBox->isChecked();
  r.ReduceFlicker = ReduceFlickerBox->isChecked();
  r.MoveDelay = DelayBar->value();
  r.StorePieces = StorePiecesBox->isChecked();

  r.ShowAttacks = AttacksBox->isChecked();
  r.ShowJeopardies = JeopardiesBox->isChecked();
  r.PieceHints = PieceHintsBox->isChecked();
  r.SquareHints = SquareHintsBox->isChecked();
  r.MoveMarker = MoveMarkerBox->isChecked();
  r.SquareSize = SquareSizeOfBarPosition(SquareSizeBar->value());
  r.BorderSize = BorderSizeBar->value();
  if (TextureGroup->itemIndex() >= 0 && TexturePresent(TextureGroup->itemIndex())) r.Texture = TextureGroup->itemIndex();
  // All four shapes are read through the pen, because the brush of the attack and jeopardy samples
  // holds the colour of the square under them.
  r.WhiteColor = settings::TColorRef(WhiteSquareShape->penColor());
  r.BlackColor = settings::TColorRef(BlackSquareShape->penColor());
  r.AttackColor = settings::TColorRef(AttackShape->penColor());
  r.JeopardyColor = settings::TColorRef(JeopardyShape->penColor());
  r.MarkerColor = settings::TColorRef(MarkerLine->pen().color);
  r.StoreBoard = StoreBoardBox->isChecked();

  // The language becomes part of a file name: only a listed language file is taken.
  const std::string language = Text(LanguageBox);
  // The plain-name test comes first, so a text that fails it is never looked up. On a match the
  // entry from languages_ is stored, not the text of the box, which keeps the list's own spelling.
  const int listed = IsPlainLanguageName(language) ? ListIndexOf(languages_, language) : -1;
  if (listed >= 0) r.Language = languages_[std::size_t(listed)];
  // A font box left empty keeps the font named.
  if (!Text(ScreenFontBox).empty()) r.BoardFont = Text(ScreenFontBox);
  r.BoardFixed = FixedBox->isChecked();
  radio(NotationGroup, r.Notation);
  radio(TextTypeGroup, r.TextType);
  SaveLetter(WhiteCharEdit, r.ColorChars[0]);
  SaveLetter(BlackCharEdit, r.ColorChars[1]);
  for (std::size_t i = 0; i < PieceCharEdits.size(); ++i) SaveLetter(PieceCharEdits[i], r.PieceChars[i + 1]);
  r.StoreText = StoreTextBox->isChecked();

  radio(AudioGroup, r.AudioType);
  radio(WhiteVoiceGroup, r.WhiteVoice);
  radio(BlackVoiceGroup, r.BlackVoice);
  r.StoreAudio = StoreAudioBox->isChecked();

  if (!Text(PrintFontBox).empty()) r.PrintFont = Text(PrintFontBox);
  if (const std::optional<int> size = TypedSettingValue(Text(PrintSizeBox), "PrintSize")) r.PrintSize = *size;
  r.PrintBold = PrintBoldBox->isChecked();
  r.PrintItalic = PrintItalicBox->isChecked();
  r.PrintFixed = PrintFixedBox->isChecked();
  if (!Text(FigureFontBox).empty()) r.FigureFont = Text(FigureFontBox);
  // The same conversion FigureCharChange applies, so the map saved is the one the sample was drawn
  // with.
  r.FontChars = FigureMapText(Text(FigureEdit));
  r.StorePrint = StorePrintBox->isChecked();
}

// Fetches again every text this class takes from the message table, after the language may have
// changed. None of the handlers called here asks for a preview, which is why PreviewBtnClick can
// call this without starting another one.
void TOptionsDlg::EffectLanguage() {
  WhiteLabel->setText(Message(kMsgWhite));
  BlackLabel->setText(Message(kMsgBlack));
  for (std::size_t i = 0; i < PieceLabels.size(); ++i) PieceLabels[i]->setText(Message(std::uint16_t(kMsgKing + i)));
  for (QCheckBox* box : storeBoxes_) box->setText(Message(kMsgStoreBox));
  LimitTypeGroupClick();
  SearchBarChange();
  SpeedBarChange();
  DelayBarChange();
  SquareSizeBarChange();
  BorderSizeBarChange();
  RefreshBarChange();
  EdgeSizeBarChange();
}

void TOptionsDlg::LimitTypeGroupClick() {
  // Edit picks which of the four fields shows, in the order of the array below: 2 shows
  // HourLimitField and hides the others, and a number outside 0 to 3 hides all four. Message 0
  // stands for no caption.
  const TIntervalShown shown = IntervalFor(LimitTypeGroup->itemIndex());
  QLineEdit* const edits[] = {GameLimitField, TurnLimitField, HourLimitField, SandLimitField};
  for (int i = 0; i < 4; ++i) edits[i]->setVisible(i == shown.Edit);
  IntervalLabel->setVisible(shown.Message != 0);
  if (shown.Message) IntervalLabel->setText(Message(std::uint16_t(shown.Message)));
}

void TOptionsDlg::SearchBarChange() {
  SearchLabel->setText(settings::ToQString(SearchLabelText(SearchBar->value(), MessageText(kMsgPlies))));
}
void TOptionsDlg::SpeedBarChange() {
  SpeedLabel->setText(settings::ToQString(NumberLabelText(SpeedBar->value(), MessageText(kMsgSpeed))));
}
void TOptionsDlg::DelayBarChange() {
  DelayLabel->setText(settings::ToQString(DelayLabelText(DelayBar->value(), MessageText(kMsgSeconds))));
}
void TOptionsDlg::SquareSizeBarChange() {
  SquareSizeLabel->setText(settings::ToQString(SquareSizeLabelText(SquareSizeBar->value(), MessageText(kMsgPixels))));
}
void TOptionsDlg::BorderSizeBarChange() {
  BorderSizeLabel->setText(settings::ToQString(NumberLabelText(BorderSizeBar->value(), MessageText(kMsgPixels))));
  // The attack and jeopardy samples show the border at its real width, so they follow the bar
  // while it is dragged.
  AttackShape->setPenWidth(BorderSizeBar->value());
  JeopardyShape->setPenWidth(BorderSizeBar->value());
}
void TOptionsDlg::RefreshBarChange() {
  RefreshLabel->setText(settings::ToQString(RefreshLabelText(RefreshBar->value(), MessageText(kMsgSeconds))));
}
void TOptionsDlg::EdgeSizeBarChange() {
  EdgeSizeLabel->setText(settings::ToQString(NumberLabelText(EdgeSizeBar->value(), MessageText(kMsgPixels))));
}

void TOptionsDlg::ShowTakenBoxClick() {
  SortTakenBox->setEnabled(ShowTakenBox->isChecked());
  AutoPreviewClick();
}

void TOptionsDlg::ShowStatusBoxClick() {
  const bool status = ShowStatusBox->isChecked();
  for (QCheckBox* b : {AnalogueBox, DigitalBox, CommentBox, WorkingBox, EcoBox, NarrationBox}) b->setEnabled(status);
  // Hundredths belong to the digital clock, so both ticks are needed: with the status shown but
  // DigitalBox clear, the box stays disabled.
  HundredthsBox->setEnabled(status && DigitalBox->isChecked());
  AutoPreviewClick();
}

void TOptionsDlg::AnalogueBoxClick() {
  // The two clocks exclude each other, though both may be off. setChecked does not emit clicked,
  // so DigitalBoxClick does not run and HundredthsBox has to be disabled here as well.
  if (AnalogueBox->isChecked()) {
    DigitalBox->setChecked(false);
    HundredthsBox->setEnabled(false);
  }
  AutoPreviewClick();
}

void TOptionsDlg::DigitalBoxClick() {
  if (DigitalBox->isChecked()) AnalogueBox->setChecked(false);
  // Outside the test above, so clearing the digital tick also disables the hundredths.
  HundredthsBox->setEnabled(DigitalBox->isChecked());
  AutoPreviewClick();
}

// Asks for no preview, unlike most of its neighbours.
void TOptionsDlg::OpenToEndBoxClick() { FastOpenBox->setEnabled(OpenToEndBox->isChecked()); }

void TOptionsDlg::TextTypeGroupClick() {
  // Index 0 and "nothing chosen" (-1) both leave the custom letters disabled.
  CustomTextGroup->setEnabled(TextTypeGroup->itemIndex() > 0);
  AutoPreviewClick();
}

void TOptionsDlg::AudioGroupClick() {
  // The voices matter from the third audio choice on: indices 0, 1 and -1 disable both groups, 2
  // and above enable them.
  const bool spoken = AudioGroup->itemIndex() > 1;
  WhiteVoiceGroup->setEnabled(spoken);
  BlackVoiceGroup->setEnabled(spoken);
}

void TOptionsDlg::TextureGroupClick() {
  const int texture = TextureGroup->itemIndex();
  const std::string file = texture >= 0 ? FindDataFile(TextureFileName(texture)) : std::string();
  const QImage picture = file.empty() ? QImage() : QImage(settings::ToQString(file));
  // A missing file and a file QImage cannot read both end as a null picture. The background is
  // then hidden and the squares are painted in their plain colours.
  const bool shown = !picture.isNull();
  if (shown) Background->setBitmain(picture.convertToFormat(QImage::Format_RGB32));
  Background->setVisible(shown);
  // Over a texture the squares tint it: their colour ANDed with the picture below.
  for (TSquareShape* s : {WhiteSquareShape, BlackSquareShape, AttackShape, JeopardyShape})
    s->setPenMode(shown ? TPenMode::Mask : TPenMode::Copy);
  AutoPreviewClick();
}

void TOptionsDlg::ColourBtnClick(int which) {
  TSquareShape* const shapes[] = {WhiteSquareShape, BlackSquareShape, AttackShape, JeopardyShape};
  // Runs from 0 to 4 as in ConnectHandlers; 4, the marker, is a line and not a square shape, so it
  // is looked up separately.
  const orv::TColor start = which < 4 ? shapes[which]->penColor() : MarkerLine->pen().color;
  const std::optional<orv::TColor> chosen = ColourPrompt()(this, start);
  // Cancelling leaves the samples untouched and asks for no preview.
  if (!chosen) return;
  const orv::TColor c = *chosen;
  switch (which) {
  case 0:
    WhiteSquareShape->setBrushColor(c);
    WhiteSquareShape->setPenColor(c);
    // The attack sample stands on a white square, so its fill follows the white colour while its
    // border keeps the attack colour. Case 1 does the same for the jeopardy sample and black.
    AttackShape->setBrushColor(c);
    break;
  case 1:
    BlackSquareShape->setBrushColor(c);
    BlackSquareShape->setPenColor(c);
    JeopardyShape->setBrushColor(c);
    break;
  case 2: AttackShape->setPenColor(c); break;
  case 3: JeopardyShape->setPenColor(c); break;
  default:
    MarkerLine->setPenColor(c);
    MarkerLine->setBrushColor(c);
    break;
  }
  AutoPreviewClick();
}

void TOptionsDlg::ScreenBoxChange() {
  QFont font = FontLabel->font();
  font.setFamily(ScreenFontBox->currentText());
  FontLabel->setFont(font);
  // The fixed sample uses the screen font while FixedBox is clear, so it must follow a font change
  // too. This call also passes on the request for a preview.
  FixedBoxClick();
}

void TOptionsDlg::FixedBoxClick() {
  QFont font = FixedLabel->font();
  font.setFamily(FixedBox->isChecked() ? QString::fromLatin1(kFixedFont) : ScreenFontBox->currentText());
  FixedLabel->setFont(font);
  AutoPreviewClick();
}

void TOptionsDlg::PrintBoxChange() {
  QFont font = PrintLabel->font();
  font.setFamily(PrintFontBox->currentText());
  // Text that is not a number falls back on the live record's size. The clamp then keeps
  // half-typed or extreme numbers inside the setting's range, since QFont needs a point size above
  // zero.
  const int size = settings::TextToIntDef(Text(PrintSizeBox), Settings.PrintSize);
  const TOptionRange sizes = OptionRange("PrintSize");
  font.setPointSize(std::clamp(size, sizes.Min, sizes.Max));
  font.setBold(PrintBoldBox->isChecked());
  font.setItalic(PrintItalicBox->isChecked());
  PrintLabel->setFont(font);
}

void TOptionsDlg::FigureFontChange() {
  const std::string font = Text(FigureFontBox);
  // Replaces whatever was typed in the field with the map of the newly chosen font.
  FigureEdit->setText(settings::ToQString(settings::ReadFontChars(font)));
  QFont sample(FigureFontBox->currentText());
  sample.setPixelSize(kFigureSampleSize);
  FigureLabel->setFont(sample);
  // setText has already refreshed the sample if the map differed. When two fonts share the same
  // map no signal comes, and this call is what updates the sample.
  FigureCharChange();
}

void TOptionsDlg::FigureCharChange() {
  // FigureChar takes no map argument, so the typed map is lent to it through the live record while
  // the sample is built. The old map goes back before the label is set, so the typed one does not
  // stay in Settings.
  const std::string live = Settings.FontChars;
  Settings.FontChars = FigureMapText(Text(FigureEdit));
  std::string sample;
  for (const TFigureCell& cell : FigureSampleCells())
    sample += cell.Blank ? std::string(" ") : settings::FigureChar(cell.SquareColour, cell.PieceColour, cell.PieceType);
  Settings.FontChars = live;
  FigureLabel->setText(settings::ToQString(sample));
}

// The controls are saved into the scratch record before change runs, so unsaved edits survive
// wherever change does not overwrite them. Settings itself is not altered, and Cancel still drops
// the result.
void TOptionsDlg::ApplyScratch(void (*change)(TSettings&)) {
  TSettings scratch;
  settings::CopySettings(Settings, scratch);
  SaveOptionsDlg(scratch);
  change(scratch);
  // The scratch record is not the live one, so this load ends in a preview when AutoPreview is on.
  LoadOptionsDlg(scratch);
}

void TOptionsDlg::DefaultsBtnClick() {
  static void (*const defaults[])(TSettings&) = {settings::DefaultStrength, settings::DefaultDisplay,
                                                 settings::DefaultPieces,   settings::DefaultBoard,
                                                 settings::DefaultText,     settings::DefaultAudio,
                                                 settings::DefaultPrint};
  const int page = OptionsTab->currentIndex();
  // currentIndex is -1 when no tab is current; the test keeps that out of the table.
  if (page >= 0 && page < 7) ApplyScratch(defaults[page]);
}
void TOptionsDlg::NoviceBtnClick() { ApplyScratch(settings::NoviceStrength); }
void TOptionsDlg::AverageBtnClick() { ApplyScratch(settings::AverageStrength); }
void TOptionsDlg::ExpertBtnClick() { ApplyScratch(settings::ExpertStrength); }

// The main window takes its options from the live record, so the dialog's values are written
// there, put into effect, and then the saved copy is restored. The window goes on showing the
// previewed look while the record is back to its old values, which is what Previewed records.
void TOptionsDlg::PreviewBtnClick() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  TSettings live;
  settings::CopySettings(Settings, live);
  // Runs on both the normal and the throwing path. Override cursors stack in Qt, so each one set
  // needs exactly one restore, or the wait cursor would stay.
  auto restore = [&] {
    settings::CopySettings(live, Settings);
    Previewed = true;
    QApplication::restoreOverrideCursor();
  };
  try {
    // The order matters: the automatic freeze is lifted before the options take effect and applied
    // again afterwards, and the dialog's own texts are fetched between, once the options are in
    // force.
    SaveOptionsDlg(Settings);
    form_.UndoAutoFreeze();
    form_.EffectOptions();
    EffectLanguage();
    form_.DoAutoFreeze();
  } catch (...) {
    restore();
    throw;
  }
  restore();
  // Nothing new is left to preview until a control changes and AutoPreviewClick enables the button
  // again. After an exception this line is not reached, so the button stays usable.
  PreviewBtn->setEnabled(false);
}

void TOptionsDlg::AutoPreviewClick() {
  // Many handlers ask during a load, when the controls are half old and half new. Noting the
  // request lets LoadOptionsDlg answer all of them at once with complete values.
  if (loading_) {
    previewWanted_ = true;
    return;
  }
  if (Settings.AutoPreview)
    PreviewBtnClick();
  else
    PreviewBtn->setEnabled(true);
}

void TOptionsDlg::EndScroll(int scrollCode) {
  if (scrollCode == kEndScroll) AutoPreviewClick();
}

void TOptionsDlg::LanguageBoxChange() {
  AutoPreviewClick();
  // Takes the language from the box and not from the record, which is already back to its old
  // value if the line above ran a preview.
  settings::ShowLanguageStatus(Text(LanguageBox));
}

void TOptionsDlg::PrintSetupBtnClick() {
  // Reuses the main window's own print setup action, when there is one, so button and menu do the
  // same thing.
  if (form_.PrintSetup1) form_.PrintSetup1->trigger();
}

void TOptionsDlg::HelpBtnClick() { ShowHelpPage(this, form_.ProgramDir, kHelpContext); }

} // namespace gamewindow
