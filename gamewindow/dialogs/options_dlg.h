// The options dialog: seven pages that edit a copy of the settings record, with a
// preview of the main window, defaults per page and the three strength presets.
#pragma once

#include <QDialog>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "controls/colors.h"
#include "settings/store/settings_record.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QTabWidget;

namespace orv {
class TLine;
class TTransparentImage;
} // namespace orv

namespace gamewindow {

class TChessForm;
class TRadioGroup;
class TSquareShape;

// The colour chooser: the colour confirmed, or none when cancelled. Tests answer it.
using TColourPrompt = std::function<std::optional<orv::TColor>(QWidget* parent, orv::TColor start)>;
// Returned by reference so that a caller can assign another chooser; the assignment stays in force
// for the rest of the run.
TColourPrompt& ColourPrompt();

// Edits settings through its controls and leaves the live record alone until the caller saves. The
// normal order is construct, LoadOptionsDlg, show, then SaveOptionsDlg if accepted. Handlers
// derive labels, enabling and samples from the controls, and those that affect the main window end
// in AutoPreviewClick, which previews, enables the Preview button, or waits for a running load to
// finish.
class TOptionsDlg : public QDialog {
  Q_OBJECT

public:
  // The form becomes the Qt parent and is also kept by reference, so it must outlive the dialog.
  explicit TOptionsDlg(TChessForm& form);

  // Changes r only for a moment: AutoPreview is off during the load and restored at the end.
  void LoadOptionsDlg(settings::TSettings& r);
  // Fields without a usable value in the controls keep what r already holds, so pass a filled
  // record.
  void SaveOptionsDlg(settings::TSettings& r) const;
  // Call it after the message language changes; it does not itself load a language.
  void EffectLanguage();

  // Handlers.
  void LimitTypeGroupClick();
  // The bar handlers refresh labels, and for the border its samples too, without asking for a
  // preview, so LoadOptionsDlg and EffectLanguage can call them freely.
  void SearchBarChange();
  void SpeedBarChange();
  void DelayBarChange();
  void SquareSizeBarChange();
  void BorderSizeBarChange();
  void RefreshBarChange();
  void EdgeSizeBarChange();
  void ScreenBoxChange();
  void FixedBoxClick();
  void ColourBtnClick(int which); // 0 white, 1 black, 2 attacks, 3 jeopardies, 4 marker
  void OpenToEndBoxClick();
  void ShowTakenBoxClick();
  void ShowStatusBoxClick();
  void AnalogueBoxClick();
  void DigitalBoxClick();
  void PrintBoxChange();
  void PrintSetupBtnClick();
  void TextTypeGroupClick();
  void TextureGroupClick();
  void AudioGroupClick();
  void FigureFontChange();
  void FigureCharChange();
  void DefaultsBtnClick();
  void NoviceBtnClick();
  void AverageBtnClick();
  void ExpertBtnClick();
  // Previews at once whatever AutoPreview says, and leaves the live record with the values it had
  // before.
  void PreviewBtnClick();
  // The common way to ask for a preview; a handler should call this rather than PreviewBtnClick,
  // so that loading holds it back.
  void AutoPreviewClick();
  void EndScroll(int scrollCode);
  void LanguageBoxChange();
  void HelpBtnClick();

  // Set by every preview, never cleared: a previewed dialog is replaced after Cancel.
  bool Previewed = false;

  QTabWidget* OptionsTab = nullptr;
  QPushButton *OkBtn = nullptr, *CancelBtn = nullptr, *PreviewBtn = nullptr, *DefaultsBtn = nullptr,
              *HelpBtn = nullptr;

  // Strength
  TRadioGroup* LimitTypeGroup = nullptr;
  // One field per kind of time limit. At most one is visible, but all four are loaded and saved.
  QLineEdit *GameLimitField = nullptr, *TurnLimitField = nullptr, *HourLimitField = nullptr, *SandLimitField = nullptr;
  QLabel* IntervalLabel = nullptr;
  TRadioGroup* UserLimitGroup = nullptr;
  QCheckBox *PressBox = nullptr, *OpeningLibBox = nullptr, *ThinkAheadBox = nullptr, *FreezeCoversBox = nullptr,
            *FreezeMinimizeBox = nullptr, *PromoteBox = nullptr, *ResignBox = nullptr, *DrawBox = nullptr,
            *ValidateBoardBox = nullptr;
  QScrollBar* SearchBar = nullptr;
  QLabel* SearchLabel = nullptr;
  QCheckBox* StoreStrengthBox = nullptr;
  QPushButton *NoviceBtn = nullptr, *AverageBtn = nullptr, *ExpertBtn = nullptr;

  // Display
  TRadioGroup* ButtonsGroup = nullptr;
  QCheckBox *ShowTakenBox = nullptr, *SortTakenBox = nullptr, *LabelsBox = nullptr, *PlayersBox = nullptr;
  QScrollBar* EdgeSizeBar = nullptr;
  QLabel* EdgeSizeLabel = nullptr;
  // AnalogueBox and DigitalBox exclude each other; HundredthsBox is enabled only with both the
  // status and the digital clock on.
  QCheckBox *ShowStatusBox = nullptr, *AnalogueBox = nullptr, *DigitalBox = nullptr, *HundredthsBox = nullptr,
            *CommentBox = nullptr, *WorkingBox = nullptr, *NarrationBox = nullptr, *EcoBox = nullptr;
  QScrollBar* RefreshBar = nullptr;
  QLabel* RefreshLabel = nullptr;
  QCheckBox* StoreDisplayBox = nullptr;

  // Pieces
  TRadioGroup* PiecesGroup = nullptr;
  QCheckBox *ScaleBox = nullptr, *CaptionsBox = nullptr;
  QScrollBar* SpeedBar = nullptr;
  QLabel* SpeedLabel = nullptr;
  QCheckBox *OpenToEndBox = nullptr, *FastOpenBox = nullptr, *FastUndoBox = nullptr, *FastRedoBox = nullptr,
            *DragPiecesBox = nullptr, *TwoClickBox = nullptr, *MoveCursorBox = nullptr, *ReduceFlickerBox = nullptr;
  QScrollBar* DelayBar = nullptr;
  QLabel* DelayLabel = nullptr;
  QCheckBox* StorePiecesBox = nullptr;

  // Board
  QCheckBox *AttacksBox = nullptr, *JeopardiesBox = nullptr, *PieceHintsBox = nullptr, *SquareHintsBox = nullptr,
            *MoveMarkerBox = nullptr;
  QScrollBar* SquareSizeBar = nullptr;
  QLabel* SquareSizeLabel = nullptr;
  QScrollBar* BorderSizeBar = nullptr;
  QLabel* BorderSizeLabel = nullptr;
  TRadioGroup* TextureGroup = nullptr;
  orv::TTransparentImage* Background = nullptr;
  // The pen colour is the setting of each shape. The brush of the last two repeats the white and
  // the black square's colour.
  TSquareShape *WhiteSquareShape = nullptr, *BlackSquareShape = nullptr, *AttackShape = nullptr,
               *JeopardyShape = nullptr;
  orv::TLine* MarkerLine = nullptr;
  QPushButton *WhiteSquareBtn = nullptr, *BlackSquareBtn = nullptr, *AttackBtn = nullptr, *JeopardyBtn = nullptr,
              *MoveMarkerBtn = nullptr;
  QCheckBox* StoreBoardBox = nullptr;

  // Text
  QComboBox* ScreenFontBox = nullptr;
  QLabel* FontLabel = nullptr;
  QCheckBox* FixedBox = nullptr;
  QLabel* FixedLabel = nullptr;
  TRadioGroup* NotationGroup = nullptr;
  QComboBox* LanguageBox = nullptr;
  TRadioGroup* TextTypeGroup = nullptr;
  QGroupBox* CustomTextGroup = nullptr;
  QLineEdit *WhiteCharEdit = nullptr, *BlackCharEdit = nullptr;
  // Index i belongs to PieceChars[i + 1] in the record.
  std::array<QLineEdit*, 6> PieceCharEdits{}; // king .. pawn
  QLabel *WhiteLabel = nullptr, *BlackLabel = nullptr;
  std::array<QLabel*, 6> PieceLabels{};       // KingLabel .. PawnLabel
  QCheckBox* StoreTextBox = nullptr;

  // Audio
  TRadioGroup *AudioGroup = nullptr, *WhiteVoiceGroup = nullptr, *BlackVoiceGroup = nullptr;
  QCheckBox* StoreAudioBox = nullptr;

  // Print
  QComboBox *PrintFontBox = nullptr, *PrintSizeBox = nullptr;
  QLabel* PrintLabel = nullptr;
  QCheckBox *PrintBoldBox = nullptr, *PrintItalicBox = nullptr, *PrintFixedBox = nullptr;
  QComboBox* FigureFontBox = nullptr;
  // The figurine map of the chosen font as text; choosing another font overwrites it.
  QLineEdit* FigureEdit = nullptr;
  QLabel* FigureLabel = nullptr;
  QCheckBox* StorePrintBox = nullptr;
  QPushButton* PrintSetupBtn = nullptr;

  // Whether a piece set or texture file is present; only those are offered.
  bool PieceSetPresent(int set) const;
  bool TexturePresent(int texture) const;
  // The list as of the last load, empty before the first.
  const std::vector<std::string>& Languages() const { return languages_; }

private:
  void CreateStrengthPage(QWidget* page);
  void CreateDisplayPage(QWidget* page);
  void CreatePiecesPage(QWidget* page);
  void CreateBoardPage(QWidget* page);
  void CreateTextPage(QWidget* page);
  void CreateAudioPage(QWidget* page);
  void CreatePrintPage(QWidget* page);
  void ConnectHandlers();
  void FillLists(const settings::TSettings& r);
  // A plain function pointer, so it takes the settings functions or a lambda without captures.
  void ApplyScratch(void (*change)(settings::TSettings&));
  std::string FindDataFile(const std::string& name) const;

  TChessForm& form_;
  std::vector<std::string> languages_;
  // The seven "store" boxes in tab order, held together because they share one caption.
  std::array<QCheckBox*, 7> storeBoxes_{};
  // Above zero while a load is running. It is a count, so a nested load does not release the outer
  // one's hold.
  int loading_ = 0;
  // Set when a preview was asked for during a load; cleared when a load starts and when the
  // request is settled.
  bool previewWanted_ = false;
};

} // namespace gamewindow
