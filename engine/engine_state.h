// The engine's whole state: one block of fixed layout, copied as a whole.
// Every interface call loads the stored copy into the working copy `EngineState`,
// works on the working copy and, when it changes the engine, stores it back.
#pragma once

#include <cstdint>
#include <type_traits>

#include "engine/engine_records.h"

constexpr uint16_t EngineTag = 0x4246;
constexpr int MaxPly = 23;           // deepest search ply
constexpr int HistoryBottom = -500;  // sentinel entry of the move stack
constexpr int MoveListSize = 350;

// Engine flags.
constexpr uint8_t efNoMove = 1; // the search finished without a move
constexpr uint8_t efBookMove = 2; // the move came from the opening library
constexpr uint8_t efThinking = 4;
constexpr uint8_t efPondering = 8;
constexpr uint8_t efOpponentMoved = 16; // the opponent moved while the engine pondered

struct TSquareRecord {
  uint8_t Type;
  uint8_t Colour;
  uint8_t Slot; // index in the colour's piece list, 16 = none
  uint8_t Spare; // always 0: a record moves as one 32-bit word
};
static_assert(sizeof(TSquareRecord) == 4);

struct TPieceSlot {
  uint8_t Square;
  uint8_t Type; // 0: captured, the slot stays in place
};

// A stopwatch in ticks. Only the data lives here; the operations are those of
// the engine task's stopwatch module.
struct TStopwatch {
  int32_t StartTick; // 0 = not running
  int32_t Elapsed;
  int32_t Limit;
};

// The engine task's bookkeeping. The machine context of the task is kept outside
// the block, which is copied on every call.
struct TTaskContext {
  uint8_t HasTask;     // a task stack exists
  uint8_t TaskRunning; // the task side is running
  uint16_t Spare;
  uint32_t Generation; // identifies the task the machine context belongs to
};

// Move stack indexed -500..23.
struct TMoveStack {
  TEngineMove Entries[MaxPly - HistoryBottom + 1];
  TEngineMove& operator[](int i) { return Entries[i - HistoryBottom]; }
  const TEngineMove& operator[](int i) const { return Entries[i - HistoryBottom]; }
};

// Move list indexed 1..350 (entry 0 unused).
struct TMoveList {
  TEngineMove Entries[MoveListSize + 1];
  TEngineMove& operator[](int i) { return Entries[i]; }
  const TEngineMove& operator[](int i) const { return Entries[i]; }
};

struct TEngineState {
  uint16_t Tag;
  TSquareRecord Board[120];
  TBoard StartBoard;
  uint8_t StartCastling[2];
  int16_t StartEnPassant; // 0x88 square, 0x88 none
  int16_t StartHalfMoves;
  uint8_t StartStatus;
  // The castling squares (king and rook homes) that moves no longer kept in the history
  // went to: the rights they cost stay lost once the moves are forgotten.
  uint8_t ForgottenCastlingSquares;
  TPieceSlot PieceList[2][16];
  int8_t LastOfficer[2];
  int8_t LastSlot[2];
  uint8_t Side;
  uint8_t Opponent;
  int16_t Top;
  TMoveStack MoveStack;
  int16_t PieceSquare[2][7][120]; // [colour][type 1..6][square]
  TEngineMove CurrentMove;
  TMoveList MoveList;
  int16_t MoveCount;
  int16_t MoveCursor;
  uint8_t MoverColour;
  int16_t IterationDepth;
  int16_t RootMoveCount;
  int16_t PlyCount;
  TEngineMove BestLine[MaxPly + 1];
  int16_t Score;
  int32_t Nodes;
  TStopwatch MoveWatch;
  TStopwatch SliceWatch;
  TEngineMove LastUserMove;
  TEngineMove FoundMove;
  TEngineMove PredictedLine[MaxPly + 1];
  int16_t ExpectedScore;
  uint8_t BookIndex;
  int16_t BookCursor;
  int16_t BookPlyLimit;
  uint8_t MaxDepth;
  uint8_t Flags;
  TTaskContext TaskContext;
};
static_assert(std::is_trivially_copyable_v<TEngineState>);
static_assert(std::is_standard_layout_v<TEngineState>);

// The working copy, on which all engine code runs, and the stored copy.
extern TEngineState EngineState;
extern TEngineState StoredEngineState;

// False (and nothing copied) unless the stored copy carries the tag.
bool LoadEngineState();
void StoreEngineState();
// Counts the stores: what was found on a loaded copy holds until the next store.
uint32_t StoredStateVersion();
// Once at program start: zeroes both copies and builds the engine's constant tables.
void InitEngineUnit();

// Zeroes the working copy, with every move field "no move".
void ClearWorkingCopy();
// Puts the working copy where a newly initialised engine stands: the board (null: the
// standard start) with its start info (null: both castling rights, no en-passant square,
// half-move clock 0, status 0), white to move, no history, no task. False, with the
// working copy cleared, when the board does not fit the engine.
bool SetupFreshState(const TBoard* board, const TPositionInfo* info);
