// Small helpers of the interface tests: boards and infos from FEN fields, move
// records from coordinate text, a fresh engine unit and a byte snapshot of the
// stored state block.
#pragma once

#include <string>
#include <vector>

#include "engine/engine_api.h"
#include "engine/engine_state.h"

// Builds the engine's constant tables once and clears both copies of the state.
void FreshEngineUnit();
// The placement field of a FEN ("rnbqkbnr/pppppppp/8/...").
TBoard BoardOf(const std::string& placement);
TPositionInfo InfoOf(uint8_t whiteCastling, uint8_t blackCastling, const char* enPassant, int halfMoves,
                     uint8_t status = msNormal);
// "e2e4", "e7e8q" (promotion), "g1f3"; "*f3" leaves the from square open; a leading
// piece letter "Nf3" is not used: the piece stays 0 (any) unless given as the fifth
// character of a promotion.
TMoveRecord Rec(const std::string& text);
// Sets up a position and the side to move; fails the test on refusal.
void InitAt(const std::string& placement, uint8_t side, const TPositionInfo* info = nullptr);
// Makes moves through EngineMakeMove; each must give fmFound.
void Play(const std::vector<std::string>& moves);
std::vector<uint8_t> StoredBytes();
// "e2e4"; "-" for the closing record.
std::string RecordText(const TMoveRecord& record);
