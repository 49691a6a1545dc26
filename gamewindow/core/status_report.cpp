/*
 * Turns a game status number into a plain result record and then into display text; it changes no
 * window or game state itself. StatusOutcome decides the message number, winner and arguments. The
 * caller looks up the text pattern for that number and passes both to StatusMessageText.
 */
#include "gamewindow/core/status_report.h"

#include "settings/language/template_format.h"

namespace gamewindow {

TStatusOutcome StatusOutcome(std::uint8_t s, int n, TGameState state, int currentPly, const TTimeExpiry& expiry,
                             const game::MessageTexts& texts) {
  TStatusOutcome o;
  // Even plies belong to side 0. With currentPly 4, madePly is 0 and mover 1; before the first
  // move currentPly is -1, giving mover 0.
  const int mover = (currentPly + 1) & 1; // side to move
  const int madePly = currentPly & 1;     // side that made the current ply
  const bool analysing = state == gsAnalyse;
  auto colour = [&](int c) { return game::ColorName(texts, c); };
  switch (s) {
  case msCheck:
    o.Message = kMsgCheck;
    break;
  case msMate:
    // In analysis the message still appears but the game stays open; a resignation, an agreed draw
    // or a lost clock ends it in any state.
    o.GameOver = !analysing;
    o.WinnerSet = true;
    o.Winner = madePly;
    o.Message = kMsgMate;
    o.Args = {colour(madePly)};
    break;
  case msStalemate:
    o.GameOver = !analysing;
    o.Message = kMsgStalemate;
    o.Args = {colour(mover)};
    break;
  case msResign:
    o.GameOver = true;
    o.WinnerSet = true;
    // A resignation takes a ply of its own, so its maker loses and the side to move wins, the
    // reverse of mate.
    o.Winner = mover;
    o.Message = kMsgResigns;
    o.Args = {colour(madePly), colour(mover)};
    break;
  case msMateAnnounced:
    if (n > 0) {
      o.Message = kMsgMateIn;
      o.NumberArg = n;
    }
    break;
  case msFiftyMoves:
  case msRepetition:
  case msNoMaterial:
    o.GameOver = !analysing;
    o.Message = s == msFiftyMoves ? kMsgFiftyMoves : s == msRepetition ? kMsgRepetition : kMsgNoMaterial;
    break;
  case msDrawAgreed:
    o.GameOver = true;
    o.Message = kMsgDrawAgreed;
    break;
  case msTimeExpired:
    o.GameOver = true;
    o.WinnerSet = true;
    if (expiry.GameTime) {
      o.Winner = expiry.LeastTimeSide;
      o.Message = kMsgGameTimeOut;
    } else {
      o.Winner = 1 - (expiry.ExpiredSide & 1);
      o.Message = expiry.TurnTime ? kMsgTurnTimeOut : expiry.HourTime ? kMsgHourTimeOut : kMsgSandTimeOut;
    }
    o.Args = {colour(o.Winner)};
    break;
  default:
    break;
  }
  return o;
}

std::string StatusMessageText(const TStatusOutcome& outcome, const std::string& pattern) {
  if (outcome.Message == 0) return {};
  std::vector<settings::FormatArg> args;
  // The number precedes the texts in the argument list; -1 means there is none.
  if (outcome.NumberArg >= 0) args.push_back(settings::IntArg(outcome.NumberArg));
  for (const std::string& a : outcome.Args) args.push_back(settings::TextArg(a));
  return settings::FormatTemplate(pattern, std::span<const settings::FormatArg>(args));
}

} // namespace gamewindow
