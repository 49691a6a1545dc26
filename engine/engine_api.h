// The engine as the rest of the program uses it: positions, moves, game state and
// thinking. Every call reloads the engine's stored state and, when it changes the
// engine, stores it back; the engine never calls the window.
//
// Results: 0 success, 1 the engine is not initialised (nothing changed or filled),
// ecRefused when the call was refused (below). Move calls report the FindMove codes
// of engine/engine_records.h (fmFound, fmNoSuchMove, fmLeavesKingInCheck, fmAmbiguous).
#pragma once

#include <cstdint>

#include "engine/engine_records.h"

// EngineInit: the board does not fit the engine (more than 16 pieces of a colour, a
// bad type or colour code) or the en-passant square is occupied; the engine is left
// as it was. EngineMakeMove: the engine has a job that cannot take the move (it is
// thinking, or a job waits for its first slice); cancel it first. EngineTakeBack:
// nothing left to take back, or the record is not the last move made.
constexpr uint8_t ecRefused = 2;

// Once at program start, before any other call (also declared in engine/engine_state.h).
void InitEngineUnit();

enum TEngineStatus : uint8_t {
  esIdle = 0,
  esThinking = 1,
  esPondering = 2,
  esNoMove = 3, // the last search finished without a move
};

// Positions and moves. A null board means the standard start; a null info means both
// castling rights, no en-passant square, half-move clock 0 and status 0.
uint8_t EngineInit(const TBoard* board, const TPositionInfo* info);
// Whether EngineInit takes the position (it refuses what the comment above names).
bool EngineAcceptsPosition(const TBoard* board, const TPositionInfo* info);
void EngineDone();
uint8_t EngineSetSide(uint8_t colour);
uint8_t EngineSetDepth(int16_t depth);        // clamped to 1..23
uint8_t EngineSetBookDepth(int16_t plies);    // negative: unchanged
uint8_t EngineTestMove(const TMoveRecord& pattern);
uint8_t EngineMakeMove(const TMoveRecord& pattern);
bool EngineCompleteMove(TMoveRecord& record);
bool EngineEnterMove(TMoveRecord& record);
// Ends a job that still waits or runs (as EngineCancel), then takes the move back.
uint8_t EngineTakeBack(const TMoveRecord& record);
bool EngineValidatePosition();
TMoveStatus EngineGameState(int16_t& halfMoves, int16_t& mateIn);
uint8_t EngineGetBoard(TBoard& board);
uint8_t EngineGetStartBoard(TBoard& board);
uint8_t EngineGetPositionInfo(TPositionInfo& info);
uint8_t EngineGetStartInfo(TPositionInfo& info);
bool SameBoard(const TBoard& a, const TBoard& b);
bool SamePositionInfo(const TPositionInfo& a, const TPositionInfo& b);
uint8_t EngineSideToMove();
// Writes the legal moves that match the pattern, at most n, then a zero record: the
// list needs room for n + 1 records. 3 when more than n moves match.
uint8_t EngineListMoves(const TMoveRecord& pattern, TMoveRecord* list, int n);
uint8_t EngineListOpponentMoves(const TMoveRecord& pattern, TMoveRecord* list, int n);
// Mating material on the board; true when the engine is not initialised.
bool SufficientMaterial();

// Thinking, driven slice by slice from the window's idle handler.
uint8_t EngineThink(int32_t budgetTicks);
uint8_t EngineStop();
uint8_t EnginePonder();
uint8_t EngineCancel();
uint8_t EngineRunSlice(int32_t sliceTicks, TEngineStatus& status);
TEngineStatus EngineStatus();
uint8_t EngineLastMove(TMoveRecord& record);
uint8_t EnginePredictedMove(TMoveRecord& record);
// The best line, at most n (and at most 24) moves, then a zero record: the list needs
// room for min(n, 24) + 1 records.
uint8_t EngineBestLine(int16_t& score, TMoveRecord* list, int n);
int32_t EngineNodeCount();
