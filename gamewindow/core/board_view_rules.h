// What the board view decides without a window: the piece metrics of a piece set, the
// captured rows, the steps and waits of an animated move, the marker arrow, the square
// borders and the enabled and checked states of the menu items.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "gamewindow/core/board_geometry.h"
#include "gamewindow/core/game_modes.h"
#include "settings/store/settings_record.h"

namespace gamewindow {

// Tags of the board controls.
inline constexpr int kTagLightSquare = 0;
inline constexpr int kTagDarkSquare = 8;
inline constexpr int kTagTaken = 16;     // added to a piece code
inline constexpr int kTagDragging = 32;  // added to a piece code
inline constexpr int kTagBackground = 64;
inline constexpr int kTagBevel = 128;
inline constexpr int kTagBoardPanel = 256;
inline constexpr int kTagFileLabel = 257; // also the move cursor
inline constexpr int kTagRankLabel = 258;
inline constexpr int kTagPlayerLabel = 259;
inline constexpr int kTagFreezePanel = 512;

constexpr int PieceCode(int type, int colour) { return type + 8 * colour; }
constexpr int PieceTypeOfTag(int tag) { return tag & 7; }
constexpr int PieceColourOfTag(int tag) { return (tag & 8) / 8; }
constexpr bool IsBoardPieceTag(int tag) { return tag < kTagTaken; }
constexpr bool IsTakenPieceTag(int tag) { return (tag & kTagTaken) != 0; }
// The sheet cell of a piece: column 6 - type, row = colour.
constexpr int PieceFrame(int tag) { return 6 - (tag & 7); }
constexpr int PieceFilmstrip(int tag) { return (tag & 8) / 8; }

inline constexpr int kPieceSetCount = 12;
inline constexpr int kMsgMissingFile = 1016;
inline constexpr int kMsgNoPieceToMove = 1012;
inline constexpr int kMsgInternalError = 1004;
std::string PieceSetFileName(int set);
std::string TextureFileName(int texture);

// The metrics of a sheet of the given size; none when a cell would be empty (a sheet
// narrower than 6 or lower than 2 pixels), which the loader refuses.
std::optional<settings::TPieceMetrics> PieceMetricsFor(int bitmapWidth, int bitmapHeight, int squareSize,
                                                       bool scalePieces);

// The top of a captured piece's row: black pieces above, white ones below.
int TakenRowTop(int boardHeight, int pieceHeight, int colour);

// MoveSpeed outside 1..16 is taken as its nearer bound.
int ClampMoveSpeed(int speed);
// How many steps an animated move makes (1: it jumps).
int AnimationSteps(int moveSpeed, TGameState state, bool visible);
// Step i of n between two points, and the wait after it in milliseconds.
struct TPoint {
  int X = 0, Y = 0;
  bool operator==(const TPoint&) const = default;
};
TPoint AnimationPoint(TPoint from, TPoint to, int i, int n);
int AnimationWait(int i, int n);

// The marker arrow between two square centres (measured without the edge): the
// control's rectangle inside the squares and its start and stop points inside it.
struct TMarkerPlacement {
  TRect Bounds;
  TPoint Start, Stop;
  bool operator==(const TMarkerPlacement&) const = default;
};
TMarkerPlacement MarkerPlacement(int x0, int y0, int x1, int y1, int arrowHead);
bool MarkerVisible(bool moveMarker, int currentPly, TGameState state);

// A square's border from its highlight (1 attacked, 2 in jeopardy).
struct TSquareBorder {
  settings::TColorRef Color = 0;
  int Width = 1;
  bool operator==(const TSquareBorder&) const = default;
};
TSquareBorder SquareBorder(const settings::TSettings& s, bool dark, int highlight);

// The cursor of a piece image: 0 (may not be picked up), 888 white, 889 black.
struct TCursorInput {
  TGameState State = gsStopped;
  bool ComputersTurn = false;
  bool GameOver = false;
  bool Captured = false;
  int PieceColour = 0;
  int SideToMove = 0;
  bool SquareHasMoves = false; // the piece's square begins a move of the hint lists
};
int PieceCursor(const TCursorInput& in);

// What the menu items depend on.
struct TMenuInput {
  TGameState State = gsStopped;
  TPlayerMode Mode = pmNone;
  bool GameOver = false;
  bool ComputersTurn = false;
  bool StandardStart = true;
  bool TimeExpired = false;
  int FirstPly = 0, LastPly = 0, CurrentPly = -1;
};
struct TTurnMenus {
  bool SetBoardState = false, Opening = false, SpeakMove = false, Undo = false, Redo = false,
       EnterMove = false, Resign = false;
  bool operator==(const TTurnMenus&) const = default;
};
TTurnMenus TurnMenuStates(const TMenuInput& in);

struct TItemState {
  bool Enabled = false, Checked = false;
  bool operator==(const TItemState&) const = default;
};
struct TModeMenus {
  TItemState BoardSetup, AutoPlay, PlayWhite, PlayBlack, TwoPlayer, Analyse;
  bool operator==(const TModeMenus&) const = default;
};
TModeMenus ModeMenuStates(const TMenuInput& in);

} // namespace gamewindow
