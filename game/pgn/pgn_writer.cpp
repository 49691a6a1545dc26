/*
 * Writes one game into the store in a fixed order: roster tags, Result, other tags, set-up tags,
 * then the move text. Tokens gather in a pending line, so it is flushed before anything that must
 * start on a new line.
 */
#include "game/pgn/pgn_writer.h"

namespace game {

namespace {

std::string InfoValue(const TGameInfoValues& info, std::string_view key) {
  // The first entry wins when a key is repeated; a missing key gives an empty value, for which the
  // tag's default is passed along.
  for (const auto& [k, v] : info)
    if (k == key) return v;
  return {};
}

} // namespace

void WritePGNGame(GameTextStore& store, const TPgnGame& game) {
  for (const TPgnInfoTag& tag : PgnInfoTags()) {
    if (!tag.Roster) continue;
    store.WritePGNTag(std::string(tag.Tag), InfoValue(game.Info, tag.InfoKey), std::string(tag.Default));
  }
  store.WritePGNTag("Result", game.Result, "*");
  for (const TPgnInfoTag& tag : PgnInfoTags()) {
    if (tag.Roster) continue;
    store.WritePGNTag(std::string(tag.Tag), InfoValue(game.Info, tag.InfoKey), std::string(tag.Default));
  }
  if (!game.StartFen.empty()) {
    store.WritePGNTag("SetUp", "1", "");
    store.WritePGNTag("FEN", game.StartFen, "");
  }
  store.WriteGameLine("");
  store.WritePGNComment(game.InitialComment);
  store.FlushPendingLine();
  int ply = game.FirstPly;
  bool numberBlack = true; // the first ply written always carries its number
  for (const TPgnPly& p : game.Plies) {
    // Plies count from 0: 0 and 1 are move 1, 2 and 3 are move 2.
    const int number = ply / 2 + 1;
    if (!p.IsResult) {
      if (ply % 2 == 0)
        store.WriteGameToken(std::to_string(number) + ".");
      else if (numberBlack)
        store.WriteGameToken(std::to_string(number) + "...");
    }
    store.WriteGameToken(p.Move);
    // The answer decides whether a Black move coming next repeats its number, as in "1...".
    numberBlack = store.WritePGNComment(p.Comment);
    ++ply;
  }
  if (!game.FinalToken.empty()) store.WriteGameToken(game.FinalToken);
  store.FlushPendingLine();
  store.WriteGameLine("");
}

} // namespace game
