// The game program's main window and, at the same time, its one game object: the game
// being played or replayed, what the window is doing, who plays which side, and the
// engine it drives. Methods live in the folder of the subsystem they belong to; each
// block below names its subject.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QMainWindow>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controls/clock_face.h"
#include "controls/line.h"
#include "controls/transparent_image.h"
#include "engine/engine_api.h"
#include "engine/engine_records.h"
#include "game/core/game_text_store.h"
#include "game/core/move_hints.h"
#include "game/core/move_history.h"
#include "game/core/position_lists.h"
#include "game/core/taken_pieces.h"
#include "game/core/vocabulary.h"
#include "game/files/game_info.h"
#include "gamewindow/core/board_geometry.h"
#include "gamewindow/core/command_switches.h"
#include "gamewindow/core/game_modes.h"
#include "gamewindow/core/settings_file_choice.h"
#include "gamewindow/core/window_layout.h"
#include "gamewindow/core/window_rules.h"
#include "gamewindow/timecontrol/time_control.h"
#include "gamewindow/timecontrol/time_expiry.h"
#include "settings/directories/program_dirs.h"

class QAction;
class QKeyEvent;
class QFrame;
class QLabel;
class QPainter;
class QRect;
class QMenu;
class QPlainTextEdit;
class QPrinter;
class QTableWidget;
class QTimer;
class QToolButton;

namespace game {
struct TFenPosition;
}

namespace gamewindow {

class IdleDriver;
class TBoardSetDlg;
class TOptionsDlg;
class TSquareShape;

// The run mode of this program; set only while the command line is read.
extern TRunMode RunMode;

// What the program block hands the window: the arguments after the program name, and
// the program file. Tests fill it themselves.
struct TProgramStart {
  std::vector<std::string> Args;
  std::string ProgramFile;
  bool Calibrate = true; // false: tests set the delay figure themselves
};

class TChessForm : public QMainWindow {
  Q_OBJECT

public:
  explicit TChessForm(const TProgramStart& start, QWidget* parent = nullptr);
  ~TChessForm() override;

  // ---- Components -------------------------------------------------------------------
  QMenu* FileMenu1 = nullptr;
  QMenu* PlayMenu1 = nullptr;
  QMenu* MoveMenu1 = nullptr;
  QMenu* HelpMenu1 = nullptr;
  QMenu* SpeakMenu1 = nullptr;
  QAction *FileNew1 = nullptr, *FileOpen1 = nullptr, *FileReopen1 = nullptr, *FileSave1 = nullptr,
          *FileSaveAs1 = nullptr, *CopyGame1 = nullptr, *PasteGame1 = nullptr, *EnterPosition1 = nullptr,
          *PrintMoves1 = nullptr, *BoardPrint1 = nullptr, *PrintSetup1 = nullptr, *FileExit1 = nullptr;
  QAction *AutoPlay1 = nullptr, *PlayWhite1 = nullptr, *PlayBlack1 = nullptr, *TwoPlayer1 = nullptr,
          *Analyse1 = nullptr, *Variation1 = nullptr, *Opening1 = nullptr, *BoardSetup1 = nullptr, *Clear1 = nullptr,
          *SetBoardState1 = nullptr, *Rotate1 = nullptr, *GameInfo1 = nullptr, *Options1 = nullptr;
  QAction *Undo1 = nullptr, *Redo1 = nullptr, *UndoAll1 = nullptr, *RedoAll1 = nullptr, *Hint1 = nullptr,
          *EnterMove1 = nullptr, *ComputerMove1 = nullptr, *Stop1 = nullptr, *Replay1 = nullptr, *Freeze1 = nullptr,
          *Resign1 = nullptr, *OfferDraw1 = nullptr, *Comment1 = nullptr;
  QAction *SpeakMove1 = nullptr, *SpeakStatus1 = nullptr;
  std::array<QAction*, 8> SpeakRanks{};  // SpeakRank11 .. SpeakRank81
  std::array<QAction*, 8> SpeakFiles{};  // SpeakFilea1 .. SpeakFileh1
  QAction *HelpHelp1 = nullptr, *HelpUsing1 = nullptr, *HelpIndex1 = nullptr, *SearchHelpfor1 = nullptr,
          *BeginnersInfo1 = nullptr, *Rules1 = nullptr, *TipoftheDay1 = nullptr, *VardelWebSite1 = nullptr,
          *HelpAbout1 = nullptr;

  QWidget* ButtonPanel = nullptr;
  QToolButton *NewButton = nullptr, *OpenButton = nullptr, *SaveButton = nullptr, *PrintButton = nullptr,
              *CopyButton = nullptr, *PasteButton = nullptr, *SetupButton = nullptr, *AutoPlayButton = nullptr,
              *PlayWhiteButton = nullptr, *PlayBlackButton = nullptr, *TwoPlayerButton = nullptr,
              *AnalyseButton = nullptr, *RotateButton = nullptr, *VariationButton = nullptr, *FreezeButton = nullptr,
              *OptionsButton = nullptr, *UndoButton = nullptr, *RedoButton = nullptr, *UndoAllButton = nullptr,
              *RedoAllButton = nullptr, *HintButton = nullptr, *ComputerButton = nullptr, *StopButton = nullptr,
              *ReplayButton = nullptr, *HelpButton = nullptr;

  QFrame* BoardPanel = nullptr;
  QLabel* FreezePanel = nullptr;
  orv::TTransparentImage* DragPiece = nullptr;
  orv::TLine* MarkerLine = nullptr;
  QLabel* WhiteLabel = nullptr;
  QLabel* BlackLabel = nullptr;

  QFrame* StatusPanel = nullptr;
  QLabel* TurnPanel = nullptr;
  QLabel* ModeLabel = nullptr;
  orv::TClockFace* WhiteClockFace = nullptr;
  orv::TClockFace* BlackClockFace = nullptr;
  orv::TClockFace* GameClockFace = nullptr;
  QFrame* MovesPanel = nullptr;
  QTableWidget* DrawGrid = nullptr;
  QFrame* WorkingPanel = nullptr;
  QLabel* SearchLabel = nullptr;
  QLabel* ValueLabel = nullptr;
  QLabel* BestLineLabel = nullptr;
  QPlainTextEdit* CommentMemo = nullptr;
  QFrame* MessagePanel = nullptr;
  QPlainTextEdit* MessageMemo = nullptr;

  QTimer* FinishTimer = nullptr;
  QTimer* FlashTimer = nullptr;
  std::string OpenDialogFilter;
  std::string SaveDialogFilter;

  // ---- The game state ---------------------------------------------------------------
  std::int16_t BusyCount = 0;
  std::int64_t LastStatusTime = 0; // milliseconds of the program's clock
  std::array<orv::TClockFace*, 2> PlayerClocks{};
  orv::TClockFace* ActiveClock = nullptr;
  std::int16_t ClockPress = 0; // 0 handed over, 1 turn running, 2 moved, clock not pressed
  TBoard StandardBoard{};
  TPositionInfo StandardPositionInfo{};
  std::array<std::int16_t, 2> ClickFrom{}; // two-click move state
  std::array<std::int16_t, 2> ClickTo{};
  FinishLimit FinishTime;                  // with the warning flag of the run-time limit
  bool AutoFrozen = false;
  std::string ProgramDir;
  std::string AssocDir;
  std::string GameName;
  std::string GameExt;
  bool StandardStart = true;
  bool GameOver = false;
  TGameState GameState = gsStopped;
  TPlayerMode PlayerMode = pmNone;
  std::uint8_t LastStatus = 0;
  std::uint8_t LastStatusSide = 0;
  std::uint8_t Winner = 0;
  std::string StatusLine;
  std::string StatusMessage;
  std::int16_t FirstPly = 0;
  std::int16_t LastPly = 0;
  std::int16_t CurrentPly = -1;
  std::int16_t StartPly = 0;
  game::TPositionLists Lists;
  TBoard& Board = Lists.Board;
  TPositionInfo& PositionInfo = Lists.Info;
  game::THintList& MoverHints = Lists.Mover;
  game::THintList& OpponentHints = Lists.Opponent;
  game::TTakenPieces Taken{}; // TakenCount and TakenList
  bool Modified = false;
  bool DescriptiveInput = false;
  std::array<std::string, 10> RecentGames; // 1..9

  game::MoveHistory MoveHistory;
  game::GameTextStore GameText;

  // ---- Game flow --------------------------------------------------------------------
  void InitPlayer(int ply);
  bool InitGame(const TBoard* board, const TPositionInfo* info);
  void InitAndRedrawGame(const TBoard* board, const TPositionInfo* info);
  void StartupGame();
  void ReactivateGame();
  void ActivateGame();
  void SetActiveTimer();
  // The clock of the side to move becomes ActiveClock (the previous one stops); it is
  // not started.
  void SelectActiveClock();
  void StopActiveTimer();
  void StartActiveTimer();
  void SetFreeze();
  void ResetFreeze();
  void DoAutoFreeze();
  void UndoAutoFreeze();
  void SetStrength();
  bool ComputersTurn() const;
  void SetGameMode(TGameState state);
  void UpdateGameOver();
  void StopAnalyseMode();
  void RestoreGameMode(TGameState state);
  void SetGamePlay(TPlayerMode mode);
  void StartNextMove();
  void RefreshGameState();
  void ReportGameState(int level);
  void SetGameName(const std::string& name);
  void RestartGame(int ply);
  bool UndoMove();
  bool RedoMove();
  void GotoMove(int ply, bool silent);
  // The window is closing (or the application ending): long replays and waits stop.
  bool Terminating() const;
  void BoardSetupMode(bool clear);

  // ---- Start-up, run modes and shut-down --------------------------------------------
  void FormCreate();
  void FormShow();
  void FormActivate();
  bool FormCloseQuery();
  void FormClose();
  void FormDestroy();
  void FinishTimerTimer();
  void SetFinishTime(std::int32_t minutes);
  bool OkToCloseForm();
  void EffectOptions();
  std::string BuildFormCaption() const;
  void SetFormCaption();
  void SetFormBorder();
  void ShowMenus();
  void ReadParamSwitches();
  void ReadParamFiles();
  void DropFiles(const std::vector<std::string>& files);
  // Message filters; true when the message is handled (not passed on).
  bool AppMessageNormal(QObject* target, QEvent* event);
  bool AppMessageScreenSaver(QObject* target, QEvent* event);
  const TStartOptions& StartOptions() const { return startOptions_; }
  const std::string& SettingsFile() const { return settingsFile_; }
  bool FirstActivationDone() const { return activated_; }
  IdleDriver& Idle() { return *idle_; }

  // ---- Move history and move records ------------------------------------------------
  std::uint8_t SideToMove() const;
  std::uint8_t OtherSide() const;
  std::uint8_t CurrentGameStatus(std::int16_t& mateIn);
  void GetAcceptedMove(TMoveRecord& move);
  void GetPlyMove(int ply, TMoveRecord& move) const;
  const std::string* PlyComment(int ply) const;
  std::string GameTitle() const;
  void AddTakenPiece(int colour, int type);
  void RemoveTakenPiece(int colour, int type);
  void WaitWithRefresh(std::int32_t ms);

  // ---- Move notation ----------------------------------------------------------------
  std::string MoveText(int style, const TMoveRecord& move, int side) const;
  std::string MoveColumnText(int style, const TMoveRecord& move, int side) const;
  std::string WorkingMoveText(const TMoveRecord& move, int side) const;
  std::string PlyMoveText(int style, int ply);
  std::string PlyMoveColumnText(int style, int ply);
  std::string ResultText(int form, int winner);
  std::string StatusMoveText() const;
  std::string StatusTypeText(int engineStatus) const;

  // ---- Move hints and position queries ----------------------------------------------
  void ComputeHints();
  // Lists what a silent replay left out, up to `what`.
  void CompleteHints(game::TListed what = game::TListed::All);

  // ---- Board view and piece images --------------------------------------------------
  // The piece set's sheet (6 x 2 cells); empty until a set has loaded.
  QImage PieceBitmap;
  orv::TTransparentImage* Background = nullptr;
  TSquareShape* MoveCursor = nullptr;
  QFrame* TakenBevel = nullptr;
  QFrame* BoardBevelInner = nullptr;
  QFrame* BoardBevelOuter = nullptr;
  QLabel* ModeBevel = nullptr; // the mode label's frame: the clocks start below it
  // The status panel's second column, shown with narration.
  QFrame* NarrateBevel = nullptr;
  QPlainTextEdit* NarrateMemo = nullptr;
  QFrame* LayoutBevel = nullptr;
  QPlainTextEdit* LayoutMemo = nullptr;
  // The animation's waits; BusyDelay unless a test counts them.
  std::function<void(std::int32_t)> AnimationDelay;
  BoardGeometry Geometry() const;
  void CreateBoardControls();
  void ClearBoard();
  void ClearTakenPanel();
  void RedrawSquares();
  void RedrawForm();
  void RedrawText();
  void RedrawBoard();
  void RedrawTaken(int rebuild);
  void RedrawClocks();
  void RedrawBackground();
  void UpdatePieces();
  void UpdateTurnMenus();
  void UpdateModeMenus();
  void ResetSquare(TSquareShape* square);
  void ResetSquares();
  void RotateBoard();
  void DebugBoard();
  void SetupCurrentBoard();
  bool SetupBoard();
  void CreatePiece(orv::TTransparentImage*& image, std::int16_t square, int type, int colour);
  void InsertPieceAt(std::int16_t square, int type, int colour);
  int LocatePieceAt(std::int16_t square) const;
  int LocateSquareAt(std::int16_t square) const;
  void ChangePiece(orv::TTransparentImage* image, int type);
  void ChangePieceAt(std::int16_t square, int type);
  void DeletePieceNo(int index);
  void DeletePieceAt(std::int16_t square);
  void TakePieceNo(int index);
  void TakePieceAt(std::int16_t square);
  void TakePiece(orv::TTransparentImage* image);
  void ReplacePieceAt(std::int16_t square, int type, int colour);
  void MovePieceAt(std::int16_t from, std::int16_t to);
  void UpdateMarkerLine(std::int16_t from, std::int16_t to);
  bool LoadPieceSet();
  bool NoPieceSet = false; // not even set 0 could load: the window is closing
  void ConfigurePieceImage(orv::TTransparentImage* image);
  // A piece (type 1 to 6) of a colour (0 white, 1 black) as the piece set draws it, its
  // transparent blue made transparent; a null picture without a piece set.
  QPixmap PiecePicture(int piece, int colour) const;
  void SetPieceCaption(orv::TTransparentImage* image, const std::string& suffix);
  void MoveDelayPause();
  // The board panel's controls in order; an index names one of them.
  QWidget* BoardControl(int index) const;
  int BoardControlCount() const;
  // The on-board piece images and the captured ones.
  std::vector<orv::TTransparentImage*> BoardPieces() const;
  std::vector<orv::TTransparentImage*> TakenPieces() const;

  // ---- Move input ---------------------------------------------------------------------
  orv::TTransparentImage* ClickPiece = nullptr; // the piece of a two-click move
  TSquareShape* FlashSquare = nullptr;          // its square, flashing
  QWidget* DragSource = nullptr;                // the piece being dragged
  bool MoveInputConnected = false;
  void CancelClickMove();
  void StartClickMove();
  void FlashTimerTimer();
  void PieceMouseDown(QWidget* sender, orv::TMouseButton button, orv::TShiftState shift, int x, int y);
  void SquareMouseDown(QWidget* sender, orv::TMouseButton button, orv::TShiftState shift, int x, int y);
  void BoardPanelMouseDown(QWidget* sender, orv::TMouseButton button, orv::TShiftState shift, int x, int y);
  void ShapeMouseDown(QWidget* sender, orv::TMouseButton button, orv::TShiftState shift, int x, int y);
  void ShapeMouseUp();
  // Whether sender takes source at (x, y) in sender's coordinates.
  bool PieceDragOver(QWidget* sender, QWidget* source, int x, int y);
  void PieceDragDrop(QWidget* sender, QWidget* source, int x, int y);
  void PieceEndDrag(QWidget* sender, QWidget* target, int x, int y);
  bool ShapeDragOver(QWidget* sender, QWidget* source, int x, int y);
  void ShapeDragDrop(QWidget* sender, QWidget* source, int x, int y);
  // The drag of a piece by our own press, move and release handling: begun at a point
  // of the piece, followed and ended at points of the board panel.
  void BeginDrag(QWidget* piece, int x, int y);
  void DragMoved(QPoint p);
  void DragReleased(QPoint p);
  // Ends a drag without a drop.
  void EndPieceDrag();
  // The control of the board panel that receives a drag at p (panel coordinates); the
  // panel itself outside its controls, none beyond the panel.
  QWidget* BoardControlAt(QPoint p) const;
  // Keys before the focused control; true when consumed.
  bool PreviewKey(const QKeyEvent& event);
  bool FormKeyDown(int key);
  bool FormKeyPress(char key);
  void ConnectMoveInput();
  void WireBoardControl(QWidget* control);
  bool DragOverAt(QWidget* sender, QWidget* source, int x, int y);
  QWidget* SquareUnderArrow(QWidget* arrow, int x, int y, QPoint& local) const;
  // The piece (with pieces) or else the square shape under a point of the arrow.
  QWidget* ControlUnderArrow(QWidget* arrow, int x, int y, bool pieces, QPoint& local) const;
  QPoint BoardPanelPoint(const QWidget* w, QPoint p) const;
  void LightSquare(std::int16_t square);
  int ChoosePromotion();
  bool AskMoveText(char first, std::string& text);
  bool AskPositionText(char first, std::string& text);

  // ---- Window layout, move grid and status texts ------------------------------------
  void FormResize();
  void ResizeForm();
  void ResetButtonBar();
  int ClocksTop() const;
  int ClocksHeight() const;
  void ResetWorkingPanel();
  void FocusGrid();
  void ResetMoveGrid();
  bool GridSelectCell(int column, int row) const;
  void GridDrawCell(QPainter& painter, int column, int row, const QRect& rect);
  void DrawGridMouseUp(int x, int y);
  void UpdateTurnStatus();
  void UpdateModeStatus();
  void UpdateTimeStatus();
  TComponentSizes ComponentSizes() const;
  // Whether the layout has run once; only then do resizes of the window relayout it.
  bool ResizeHandlerInstalled = false;
  // The square size chosen while the screen holds only a smaller one; saved at exit.
  TSquareSizeChoice SquareSizeChoice;
  // Where the window's frame stands in the normal state: what [Window] Left and Top keep.
  QPoint SavedWindowPosition() const;

  // ---- Move acceptance, undo and comments ---------------------------------------------
  bool ShowingHint = false;     // a hint is on the board and will be taken back
  bool PredictionStale = false; // a take-back made the engine's predicted move useless
  void AcceptLastMove();
  void BoardExecuteMove(TMoveRecord& move);
  void BoardRetractMove(const TMoveRecord& move);
  void StartupAndEnterMove(const std::string& text);
  // A typed move, or with fromFile a game file's move: read with the file's letters and
  // strictly, and named with its line when it is refused.
  struct TFileMove {
    game::TLetters Letters;
    std::size_t Line = 0; // from 1
  };
  bool EnterMove(const std::string& text, const TFileMove* fromFile = nullptr);
  std::string GetCommentText() const;
  void StoreComment();
  void ShowComment();
  void AddToComment(const std::string& text);
  void SetCommentText(const std::string& text);
  std::string CommentBytes; // the comment panel's text as given, and as shown
  // The box saying the comment panel has no room was shown since the working panel was
  // last laid out.
  bool CommentPanelWarned = false;
  QString CommentShown;
  void ShowCommentMemo();
  void HideCommentMemo();
  void CommentMessageBox(bool replaying);
  // The comment of the ply shown into the panel; then the panel shown or hidden by it.
  void LoadPlyComment();
  void ShowPlyComment();
  void ApplyShowComment();

  // ---- Printing ------------------------------------------------------------------------
  // Prints the game on the print commands' printer (up to the current move only, for the
  // selection) copies times; false when the printer could not start a job.
  bool PrintGame(bool selectionOnly, int copies);

  // ---- Openings and narration ---------------------------------------------------------
  void Opening1Click();
  void PlayOpeningLine();
  // The game information's ECO code and opening name from the game's moves.
  void LookUpOpening();
  void NarratePosition();

  // ---- Computer move, idle driver and time controls -----------------------------------
  std::int32_t LastBudget = 0; // ticks given to the last search
  void AppIdle();
  void UpdateIdlePace();
  void StartComputerMove();
  void DoComputerMove();
  void ClockChange();
  void ClockClick(QWidget* sender);
  bool TimeExpired();
  bool GameTimeExpired();
  bool TurnTimeExpired();
  bool HourTimeExpired();
  bool SandTimeExpired();
  std::int32_t TurnTimeRemaining() const;
  int PlayedLeastTime() const;
  TTimeControl TimeControl() const;
  TClockReadings ClockReadings() const;

  // ---- Menu and button commands ------------------------------------------------------
  // Menu items, buttons and double-clicks to their handlers; once, with the components.
  void ConnectCommands();
  void New1Click();
  void Exit1Click();
  void CopyGame1Click();
  void PasteGame1Click();
  void EnterPosition1Click();
  void PrintMoves1Click();
  void PrintBoard1Click();
  void PrintSetup1Click();
  void BoardSetup1Click();
  void Clear1Click();
  void AutoPlay1Click();
  void PlayWhite1Click();
  void PlayBlack1Click();
  void TwoPlayer1Click();
  void Analyse1Click();
  void Rotate1Click();
  void Variation1Click();
  void Freeze1Click();
  void Undo1Click();
  void Redo1Click();
  void Undo2Click();
  void Redo2Click();
  void UndoAll1Click();
  void RedoAll1Click();
  void Hint1Click();
  void EnterMove1Click();
  void ComputerMove1Click();
  void Stop1Click();
  void Replay1Click();
  void Resign1Click();
  void OfferDraw1Click();
  void Comment1Click();
  void HelpHelp1Click();
  void HelpUsing1Click();
  void HelpIndex1Click();
  void SearchHelpfor1Click();
  void BeginnersInfo1Click();
  void Rules1Click();
  void VardelWebSite1Click();
  // The web-site item is shown only while the settings hold an address it may open.
  void UpdateWebSiteItem();
  void Options1Click();
  void SetBoardState1Click();
  // The options dialog's whole use: filled from the settings, shown, saved on OK.
  void RunOptionsDialog();
  void ConnectDialogCommands();
  // Made on first use; the options dialog is replaced after a cancelled preview.
  TOptionsDlg* OptionsDlg = nullptr;
  TBoardSetDlg* BoardSetDlg = nullptr;

  // ---- Game files: format recognition, own text format, file dialogs ----------------
  bool LoadGame(const std::string& fileName); // true when a reader read the game
  void FinaliseLoad();
  bool LoadVardel3(const std::string& fileName);
  bool SaveGame(const std::string& fileName); // true once the file is written
  bool SaveVardel3(const std::string& fileName);
  bool FileReplaceOrNew(const std::string& fileName);
  bool FileAppendReplaceOrNew(const std::string& fileName);
  bool TurnIsPly(const std::string& word) const;
  std::int16_t FilterIndexOfExt(const std::string& filter) const;
  std::string DefaultExtension() const;
  // The open and save dialogs preset from the filters and GameExt; empty when cancelled.
  std::string RunOpenDialog();
  std::string RunSaveDialog();
  void Open1Click();
  void Reopen1Click();
  void Save1Click();
  void SaveAs1Click();
  // The store's clipboard, messages and busy cursor, and the File menu's commands; once.
  void ConnectGameFileCommands();
  bool GameFileCommandsConnected = false;

  // ---- Readers and writers of the other formats (full versions to come) -------------
  bool LoadPGN(const std::string& fileName);
  bool LoadFEN(const std::string& fileName);
  bool LoadEPD(const std::string& fileName);
  bool LoadVardel(const std::string& fileName, int kind);
  bool LoadVintorChess(const std::string& fileName);
  bool SavePGN(const std::string& fileName); // empty name: the clipboard
  bool SaveFEN(const std::string& fileName);
  bool SaveEPD(const std::string& fileName);
  void ReadGameSetting(const std::string& word, const std::string& rest);
  void WriteGameSettings();
  // FEN and EPD of the game's positions, and a typed FEN position (empty: the standard start).
  std::string BoardStartFEN();
  std::string BoardCurrentFEN();
  std::string BoardEPD();
  void EnterFENPosition(const std::string& text);
  bool LoadPositionFile(const std::string& fileName, bool epd);
  // False, with the message, for a position the engine cannot hold.
  bool PositionFitsEngine(const game::TFenPosition& position);
  bool PositionFitsEngine(const TBoard& board, const TPositionInfo& info);
  // The result a loaded PGN game closed with when no ply carries it (a side resigned
  // after its own move): written again while the game stays as loaded.
  std::string LoadedPGNResult;
  std::int16_t LoadedPGNResultPly = -1;

  // ---- Game information -------------------------------------------------------------
  game::TGameInfo& GameInfo();
  void ShowPlayerNames();
  void InitGameInfo();
  void ClearGameInfo();
  void WriteGameInfo();
  bool ReadGameInfoKey(const std::string& word, const std::string& rest);
  void GameInfo1Click();

  // ---- Recent games -----------------------------------------------------------------
  void LoadGameHistory();
  void SaveGameHistory();
  void AddGameHistory(const std::string& fileName);
  void BuildGameHistoryMenu();
  void GameHistory1Click(int tag);
  bool GameHistoryLoaded = false; // only a list read from the settings file is saved back

  // ---- Tips, speech and sound effects -------------------------------------------------
  void ShowTipOfTheDay();
  void TipoftheDay1Click();
  void About1Click();
  // Sound files are looked for in the program directory, then the association directory.
  bool PlaySoundAsync(const std::string& name);
  bool PlaySoundSync(const std::string& name);
  bool SoundFileExists(const std::string& name) const;
  void SpeakWords(const std::vector<std::string>& words);
  void SpeakColour(char voice, int colour);
  void SpeakRank(int rank);
  void SpeakFile(int file);
  void SpeakStatus();
  void SpeakLastMove();
  void PlayStatusSound(int status);
  // The place sound: "place.wav" read into memory at start-up (LoadPlaceSound).
  void CreatePlaceSound();
  void PlayPlaceSound();
  void FreePlaceSound();
  void StopSounds();
  void SpeakMove1Click();
  void ConnectTipsAboutAndSpeech();
  std::string PlaceSound;
  bool PlaceSoundLoaded = false;

protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  bool eventFilter(QObject* target, QEvent* event) override;

private:
  void CreateComponents();
  void CreateMenus();
  void CreateButtons();

  TStartOptions startOptions_;
  TProgramStart start_;
  std::string settingsFile_;
  TWindowKeys windowKeys_;
  bool activated_ = false;
  bool shown_ = false;
  bool destroyed_ = false;
  bool closing_ = false;
  bool resizing_ = false;
  bool screenSaverFilter_ = false;
  ScreenSaverFilter saverFilter_;
  std::unique_ptr<IdleDriver> idle_;
};

// The one main window while it lives; nullptr otherwise.
extern TChessForm* ChessForm;

} // namespace gamewindow
