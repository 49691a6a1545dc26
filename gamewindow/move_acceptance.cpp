// Every move that reaches the board passes here: the engine's move accepted as a hint,
// an analysis result or a real move; one ply applied to the history and the board, or
// taken back; a move typed as text, with the words for resigning and drawing.
#include <QAction>
#include <QFrame>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QToolButton>

#include "game/core/move_hints.h"
#include "game/core/move_parser.h"
#include "gamewindow/chess_form.h"
#include "gamewindow/move_acceptance.h"
#include "settings/language/language_file.h"
#include "settings/language/template_format.h"
#include "settings/messages/message_boxes.h"
#include "settings/qt/qt_text.h"
#include "settings/store/settings_record.h"
#include "settings/strings/text_functions.h"

namespace gamewindow {

using settings::Settings;

namespace {

constexpr std::uint16_t kMsgCannotTakeBack = 1011;
constexpr std::uint16_t kMsgIllegalMove = 1013;
constexpr std::uint16_t kMsgUnreadableMove = 1014;
constexpr std::uint16_t kMsgFileMoveAtLine = 2078;
constexpr std::int32_t kHintShowMs = 350;

std::int16_t FromSquare(const TMoveRecord& m) { return MakeSquare(m.FromFile, m.FromRank); }
std::int16_t ToSquare(const TMoveRecord& m) { return MakeSquare(m.ToFile, m.ToRank); }
std::int16_t ExtraFromSquare(const TMoveRecord& m) { return MakeSquare(m.ExtraFromFile, m.ExtraFromRank); }
std::int16_t ExtraToSquare(const TMoveRecord& m) { return MakeSquare(m.ExtraToFile, m.ExtraToRank); }
// Result records carry no squares, so board code must test this before it moves a piece.
bool IsResultRecord(const TMoveRecord& m) { return m.Status == msResign || m.Status == msDrawAgreed; }

std::string Upper(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = char(c - 32);
  return s;
}

} // namespace

TTypedResult TypedResult(const std::string& text, int sideToMove) {
  // Only the first six letters count, in either case, so "Resigned" resigns too. A score resigns
  // only for the losing side: "1-0" with black to move is a resignation, with white to move it
  // falls through and is read as a move.
  if (Upper(text.substr(0, 6)) == "RESIGN" || (text == "1-0" && sideToMove == 1) || (text == "0-1" && sideToMove == 0))
    return TTypedResult::Resign;
  if (Upper(text.substr(0, 4)) == "DRAW" || text == "1/2-1/2" || text == "1/2" || text == ".5-.5" || text == ".5")
    return TTypedResult::Draw;
  return TTypedResult::Move;
}

void TChessForm::AcceptLastMove() {
  // In auto play the computer's moves follow each other closely: Stop stays available
  // between them, or a click while a move is shown would be lost.
  const bool autoPlay = PlayerMode == pmAutoPlay && GameState == gsPlaying;
  Stop1->setEnabled(autoPlay);
  StopButton->setEnabled(autoPlay);
  EngineCancel();
  TMoveRecord m{};
  GetAcceptedMove(m);
  if (GameState == gsHint) {
    if (EngineTakeBack(m) != 0) {
      settings::ShowErrorMsg(kMsgCannotTakeBack, MoveText(Settings.Notation, m, SideToMove()));
    } else {
      // The hint is shown and taken back; the game's record stays exactly as it was.
      const game::MoveHistory history = MoveHistory;
      const std::int16_t lastPly = LastPly;
      const bool modified = Modified;
      const TPlayerMode mode = PlayerMode;
      const std::string comment = settings::FromQString(CommentMemo->toPlainText());
      ShowingHint = true;
      BoardExecuteMove(m);
      StartActiveTimer();
      repaint();
      WaitWithRefresh(kHintShowMs);
      GameState = gsQuietReplay;
      BoardRetractMove(m);
      ShowingHint = false;
      MoveHistory = history;
      LastPly = lastPly;
      Modified = modified;
      PlayerMode = mode;
      // The list was drawn with the hint's move in it.
      ResetMoveGrid();
      FocusGrid();
      CommentMemo->setPlainText(settings::ToQString(comment));
      ApplyShowComment();
      UpdatePieces();
      UpdateTurnStatus();
    }
    SetGameMode(gsPlaying);
    SetActiveTimer();
    ClockPress = 1;
  } else if (GameState == gsAnalyse) {
    EngineTakeBack(m);
    StopAnalyseMode();
  } else {
    // A resignation leaves the engine at the last board move.
    if (m.Status == msResign) EngineTakeBack(m);
    PredictionStale = false;
    BoardExecuteMove(m);
    if (ClockPress == 0)
      ClockChange();
    else
      ClockPress = 2;
    StartNextMove();
  }
  DebugBoard();
}

void TChessForm::BoardExecuteMove(TMoveRecord& move) {
  StopActiveTimer();
  EngineCancel();
  game::SetDisambiguation(move, MoverHints.data());
  const bool silent = GameState == gsSilent;
  if (!silent && !ShowingHint) StoreComment();
  ++CurrentPly;
  if (GameState != gsHint) ComputeHints();
  if (MoveHistory.RecordMove(FirstPly, CurrentPly, move, LastPly)) {
    Modified = true;
    DrawGrid->setRowCount(std::max(1, (CurrentPly - FirstPly + 3) / 2));
    // A game being loaded is named once, from all its moves, when the load ends.
    if (Settings.ShowECO && GameState != gsSilent) LookUpOpening();
  }
  if (!silent) FocusGrid();
  if (IsResultRecord(move)) {
    Stop1->setEnabled(false);
    StopButton->setEnabled(false);
  } else if (silent) {
    // Nothing on the board moves, so the captured rows are kept here. The ply is made,
    // so the side that lost the piece is the one to move now.
    if (move.Captures) AddTakenPiece(SideToMove(), move.Special == mkEnPassant ? ptPawn : move.Captured);
  } else {
    UpdateMarkerLine(FromSquare(move), ToSquare(move));
    MovePieceAt(FromSquare(move), ToSquare(move));
    switch (move.Special) {
    case mkEnPassant:
      TakePieceAt(ExtraFromSquare(move));
      break;
    case mkCastling:
      MovePieceAt(ExtraFromSquare(move), ExtraToSquare(move));
      break;
    case mkPromotion:
      ChangePieceAt(ToSquare(move), move.Piece);
      break;
    default:
      break;
    }
    if (GameState != gsQuietReplay && GameState != gsHint) {
      UpdatePieces();
      UpdateTurnStatus();
    }
  }
  // Shown moves showed their comment with the grid; a silent one keeps the panel in step.
  if (silent) LoadPlyComment();
  BoardPanel->unsetCursor();
  if (GameState != gsHint) {
    ReportGameState(3);
    DebugBoard();
  }
}

void TChessForm::BoardRetractMove(const TMoveRecord& move) {
  StopActiveTimer();
  const bool silent = GameState == gsSilent;
  if (!silent && !ShowingHint) StoreComment();
  --CurrentPly;
  // A move taken back silently is followed by another, by a move made again, which lists
  // the mover's moves first, or by the end of the replay, which lists everything.
  if (silent)
    game::ListPosition(Lists, game::TListed::Nothing);
  else
    ComputeHints();
  // The engine's prediction answered the position that is gone now.
  PredictionStale = true;
  if (silent) {
    if (!IsResultRecord(move) && move.Captures)
      RemoveTakenPiece(OtherSide(), move.Special == mkEnPassant ? ptPawn : move.Captured);
  } else {
    FocusGrid();
    if (!IsResultRecord(move)) {
      const int capturedColour = OtherSide();
      if (move.Special == mkPromotion) ChangePieceAt(ToSquare(move), ptPawn);
      MovePieceAt(ToSquare(move), FromSquare(move));
      switch (move.Special) {
      case mkOrdinary:
        if (move.Captures) ReplacePieceAt(ToSquare(move), move.Captured, capturedColour);
        break;
      case mkEnPassant:
        ReplacePieceAt(ExtraFromSquare(move), ptPawn, capturedColour);
        break;
      case mkCastling:
        MovePieceAt(ExtraToSquare(move), ExtraFromSquare(move));
        break;
      case mkPromotion:
        if (move.Captures) ReplacePieceAt(ToSquare(move), move.Captured, capturedColour);
        break;
      default:
        break;
      }
    }
    MarkerLine->hide();
    if (GameState != gsQuietReplay) {
      UpdatePieces();
      UpdateTurnStatus();
    }
  }
  // Shown moves showed their comment with the grid; a silent one keeps the panel in step.
  if (silent) LoadPlyComment();
  BoardPanel->unsetCursor();
  GameOver = false;
  if (PlayerMode == pmNone || PlayerMode == pmAutoPlay) PlayerMode = pmTwoPlayer;
  ReportGameState(1);
  DebugBoard();
}

void TChessForm::StartupAndEnterMove(const std::string& text) {
  // Leaves before StartupGame, so an empty entry starts nothing.
  if (text.empty()) return;
  StartupGame();
  EnterMove(text);
}

bool TChessForm::EnterMove(const std::string& text, const TFileMove* fromFile) {
  const std::string typed = settings::TrimBoth(text);
  if (typed.empty()) return true;
  if (GameState == gsSilent) StoreComment();
  switch (TypedResult(typed, SideToMove())) {
  case TTypedResult::Resign: {
    TMoveRecord record{};
    record.Status = msResign;
    BoardExecuteMove(record);
    return true;
  }
  case TTypedResult::Draw: {
    TMoveRecord record{};
    record.Status = msDrawAgreed;
    BoardExecuteMove(record);
    return true;
  }
  default:
    break;
  }
  TMoveRecord move{};
  CompleteHints(game::TListed::Mover);
  game::TParsePosition position;
  position.Hints = MoverHints.data();
  position.Letters = fromFile ? fromFile->Letters : game::LettersOf(Settings);
  position.SideToMove = SideToMove();
  position.GameFile = fromFile != nullptr;
  // A refused move of a game file is named with its line.
  const std::string named =
      fromFile ? settings::FormatTemplate(settings::GetMessageText(kMsgFileMoveAtLine),
                                          {settings::TextArg(typed), settings::IntArg(std::int64_t(fromFile->Line))})
               : typed;
  std::uint8_t descriptive = DescriptiveInput ? game::kDescriptiveInput : game::kAlgebraicInput;
  if (!game::ParseMove(typed, move, position, descriptive)) {
    settings::ShowErrorMsg(kMsgUnreadableMove, named);
    return false;
  }
  DescriptiveInput = descriptive == game::kDescriptiveInput;
  if (GameState == gsSetup) {
    MovePieceAt(FromSquare(move), ToSquare(move));
    return true;
  }
  if (!EngineEnterMove(move)) {
    settings::ShowErrorMsg(kMsgIllegalMove, named);
    return false;
  }
  AcceptLastMove();
  return true;
}

} // namespace gamewindow
