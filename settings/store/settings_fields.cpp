/*
 * Holds the constant table that ties each settings key to its section, group, value type, default
 * text, flags, range and place in TSettings. Callers walk the whole table through SettingFields,
 * look up one row by key, or fetch a group's store flag, then reach the record through the row's
 * Ref. The table holds no setting values, so one row serves whichever TSettings the caller passes.
 * Row order matters: LoadSettings takes the rows from top to bottom, and some of its rows depend
 * on a field filled by an earlier one. Integers read from text go in through SetIntSetting, which
 * applies the row's range.
 */
#include "settings/store/settings_fields.h"

#include <array>

#include "platform/path_text.h"

namespace settings {
namespace {

// Builds the accessor of a row. The lambda captures nothing, so it converts to the plain function
// pointer that SettingField::member needs. Because it takes the address of an expression, it also
// works for one element of an array, as in ColorChars[0], which a pointer to member could not
// name. The spelled-out return type wraps the address in the variant, so a field whose type is not
// among the SettingRef alternatives does not compile.
#define VP_MEMBER(field) [](TSettings& s) -> SettingRef { return &s.field; }

using G = SettingGroup;
using T = SettingType;
// A row with this flag is still read by LoadSettings; SaveSettings passes over it, so saving
// leaves that key as the user typed it.
constexpr unsigned RO = kFieldReadOnly;
// Marks the one row in a group that StoreFlagField returns. These rows do not carry IG as well, so
// the choice to store a group is not itself marked as part of the stored group.
constexpr unsigned SF = kFieldStoreFlag;
// Set on each row of the groups Strength to Print except their store flags. The General and Tips
// rows go without it, since they belong to the program and not to a game.
constexpr unsigned IG = kFieldInGames;

// Columns are key, section, group, type, default text, flags, accessor, then an optional minimum
// and maximum; a row without the last two accepts the full 32-bit range. The type column must be
// kept in step with the member by hand, as the compiler does not compare them. Group and section
// are independent: Display, Pieces and Board all share the section "Board", and Strength and Audio
// share "Options". Keep ShowAnalogue above ShowDigital and TipTypes above CurTipType, because
// LoadSettings uses the first of each pair when it reaches the second.
const SettingField kFields[] = {
    {"Version", "Settings", G::General, T::Int, "35", 0, VP_MEMBER(Version)},
    {"MainMenu", "Settings", G::General, T::Bool, "Y", RO, VP_MEMBER(MainMenu)},
    {"Debug", "Settings", G::General, T::Bool, "N", RO, VP_MEMBER(Debug)},
    {"AutoPreview", "Settings", G::General, T::Bool, "N", 0, VP_MEMBER(AutoPreview)},
    // Only the settings file names it, never a game's settings block.
    {"WebSite", "Settings", G::General, T::Text, "", 0, VP_MEMBER(WebSite)},

    {"TimeLimitType", "Options", G::Strength, T::Int, "2", IG, VP_MEMBER(TimeLimitType), 0, 5},
    {"MinsPerGame", "Options", G::Strength, T::Int, "20", IG, VP_MEMBER(MinsPerGame), 1, 999},
    {"SecsPerTurn", "Options", G::Strength, T::Int, "5", IG, VP_MEMBER(SecsPerTurn), 1, 9999},
    {"MovesPerHour", "Options", G::Strength, T::Int, "100", IG, VP_MEMBER(MovesPerHour), 1, 999},
    {"SecsInSandclock", "Options", G::Strength, T::Int, "180", IG, VP_MEMBER(SecsInSandclock), 1, 9999},
    {"UserLimit", "Options", G::Strength, T::Int, "0", IG, VP_MEMBER(UserLimit), 0, 2},
    {"AutoPress", "Options", G::Strength, T::Bool, "Y", IG, VP_MEMBER(AutoPress)},
    {"UseOpeningLib", "Options", G::Strength, T::Bool, "Y", IG, VP_MEMBER(UseOpeningLib)},
    {"AllowThinkAhead", "Options", G::Strength, T::Bool, "N", IG, VP_MEMBER(AllowThinkAhead)},
    {"FreezeCoversBoard", "Options", G::Strength, T::Bool, "Y", IG, VP_MEMBER(FreezeCoversBoard)},
    {"FreezeOnMinimize", "Options", G::Strength, T::Bool, "N", IG, VP_MEMBER(FreezeOnMinimize)},
    {"AutoPromote", "Options", G::Strength, T::Bool, "N", IG, VP_MEMBER(AutoPromote)},
    {"AllowResign", "Options", G::Strength, T::Bool, "Y", IG, VP_MEMBER(AllowResign)},
    {"AllowDraw", "Options", G::Strength, T::Bool, "Y", IG, VP_MEMBER(AllowDraw)},
    {"ValidateBoard", "Options", G::Strength, T::Bool, "Y", IG, VP_MEMBER(ValidateBoard)},
    {"SearchDepth", "Options", G::Strength, T::Int, "5", IG, VP_MEMBER(SearchDepth), 0, 23},
    {"StoreStrength", "Options", G::Strength, T::Bool, "N", SF, VP_MEMBER(StoreStrength)},

    {"ShowButtons", "Board", G::Display, T::Int, "2", IG, VP_MEMBER(ShowButtons), 0, 2},
    {"ShowTaken", "Board", G::Display, T::Bool, "Y", IG, VP_MEMBER(ShowTaken)},
    {"SortTaken", "Board", G::Display, T::Bool, "N", IG, VP_MEMBER(SortTaken)},
    {"ShowLabels", "Board", G::Display, T::Bool, "Y", IG, VP_MEMBER(ShowLabels)},
    {"ShowPlayers", "Board", G::Display, T::Bool, "Y", IG, VP_MEMBER(ShowPlayers)},
    {"EdgeSize", "Board", G::Display, T::Int, "16", IG, VP_MEMBER(EdgeSize), 0, 40},
    {"ShowStatus", "Board", G::Display, T::Bool, "Y", IG, VP_MEMBER(ShowStatus)},
    {"ShowAnalogue", "Board", G::Display, T::Bool, "Y", IG, VP_MEMBER(ShowAnalogue)},
    {"ShowDigital", "Board", G::Display, T::Bool, "N", IG, VP_MEMBER(ShowDigital)},
    {"ShowHundredths", "Board", G::Display, T::Bool, "N", IG, VP_MEMBER(ShowHundredths)},
    {"ShowComment", "Board", G::Display, T::Bool, "Y", IG, VP_MEMBER(ShowComment)},
    {"ShowWorking", "Board", G::Display, T::Bool, "Y", IG, VP_MEMBER(ShowWorking)},
    {"ShowNarration", "Board", G::Display, T::Bool, "Y", IG, VP_MEMBER(ShowNarration)},
    {"ShowECO", "Board", G::Display, T::Bool, "Y", IG, VP_MEMBER(ShowECO)},
    {"RefreshRate", "Board", G::Display, T::Int, "5", IG, VP_MEMBER(RefreshRate), 1, 18},
    {"StoreDisplay", "Board", G::Display, T::Bool, "N", SF, VP_MEMBER(StoreDisplay)},

    {"PieceSet", "Board", G::Pieces, T::Int, "0", IG, VP_MEMBER(PieceSet), 0, 11},
    {"ScalePieces", "Board", G::Pieces, T::Bool, "N", IG, VP_MEMBER(ScalePieces)},
    {"ShowCaptions", "Board", G::Pieces, T::Bool, "Y", IG, VP_MEMBER(ShowCaptions)},
    {"MoveSpeed", "Board", G::Pieces, T::Int, "6", IG, VP_MEMBER(MoveSpeed), 1, 16},
    {"OpenToEnd", "Board", G::Pieces, T::Bool, "Y", IG, VP_MEMBER(OpenToEnd)},
    {"FastOpen", "Board", G::Pieces, T::Bool, "Y", IG, VP_MEMBER(FastOpen)},
    {"FastUndo", "Board", G::Pieces, T::Bool, "Y", IG, VP_MEMBER(FastUndo)},
    {"FastRedo", "Board", G::Pieces, T::Bool, "N", IG, VP_MEMBER(FastRedo)},
    {"DragPieces", "Board", G::Pieces, T::Bool, "Y", IG, VP_MEMBER(DragPieces)},
    {"TwoClickMove", "Board", G::Pieces, T::Bool, "Y", IG, VP_MEMBER(TwoClickMove)},
    {"MoveCursor", "Board", G::Pieces, T::Bool, "Y", IG, VP_MEMBER(MoveCursor)},
    {"ReduceFlicker", "Board", G::Pieces, T::Bool, "N", IG, VP_MEMBER(ReduceFlicker)},
    {"MoveDelay", "Board", G::Pieces, T::Int, "1", IG, VP_MEMBER(MoveDelay), 0, 10},
    {"StorePieces", "Board", G::Pieces, T::Bool, "N", SF, VP_MEMBER(StorePieces)},

    {"ShowAttacks", "Board", G::Board, T::Bool, "Y", IG, VP_MEMBER(ShowAttacks)},
    {"ShowJeopardies", "Board", G::Board, T::Bool, "Y", IG, VP_MEMBER(ShowJeopardies)},
    {"PieceHints", "Board", G::Board, T::Bool, "Y", IG, VP_MEMBER(PieceHints)},
    {"SquareHints", "Board", G::Board, T::Bool, "Y", IG, VP_MEMBER(SquareHints)},
    {"MoveMarker", "Board", G::Board, T::Bool, "Y", IG, VP_MEMBER(MoveMarker)},
    {"ScaleSquares", "Board", G::Board, T::Bool, "Y", IG, VP_MEMBER(ScaleSquares)},
    {"SquareSize", "Board", G::Board, T::Int, "40", IG, VP_MEMBER(SquareSize), 20, 100},
    {"BorderSize", "Board", G::Board, T::Int, "3", IG, VP_MEMBER(BorderSize), 1, 10},
    {"Texture", "Board", G::Board, T::Int, "1", IG, VP_MEMBER(Texture), 0, 5},
    {"WhiteColor", "Board", G::Board, T::Colour, "255,255,255", IG, VP_MEMBER(WhiteColor)},
    {"BlackColor", "Board", G::Board, T::Colour, "128,0,0", IG, VP_MEMBER(BlackColor)},
    {"AttackColor", "Board", G::Board, T::Colour, "0,255,0", IG, VP_MEMBER(AttackColor)},
    {"JeopardyColor", "Board", G::Board, T::Colour, "255,0,0", IG, VP_MEMBER(JeopardyColor)},
    {"MarkerColor", "Board", G::Board, T::Colour, "255,0,255", IG, VP_MEMBER(MarkerColor)},
    {"StoreBoard", "Board", G::Board, T::Bool, "N", SF, VP_MEMBER(StoreBoard)},

    {"Language", "Text", G::Text, T::Text, "English", IG, VP_MEMBER(Language)},
    {"BoardFont", "Text", G::Text, T::Text, "MS Sans Serif", IG, VP_MEMBER(BoardFont)},
    {"BoardFixed", "Text", G::Text, T::Bool, "Y", IG, VP_MEMBER(BoardFixed)},
    {"Notation", "Text", G::Text, T::Int, "1", IG, VP_MEMBER(Notation), 0, 2},
    {"TextType", "Text", G::Text, T::Int, "0", IG, VP_MEMBER(TextType), 0, 1},
    {"WhiteChar", "Text", G::Text, T::Char, "W", IG, VP_MEMBER(ColorChars[0])},
    {"BlackChar", "Text", G::Text, T::Char, "B", IG, VP_MEMBER(ColorChars[1])},
    {"KingChar", "Text", G::Text, T::Char, "K", IG, VP_MEMBER(PieceChars[1])},
    {"QueenChar", "Text", G::Text, T::Char, "Q", IG, VP_MEMBER(PieceChars[2])},
    {"RookChar", "Text", G::Text, T::Char, "R", IG, VP_MEMBER(PieceChars[3])},
    {"BishopChar", "Text", G::Text, T::Char, "B", IG, VP_MEMBER(PieceChars[4])},
    {"KnightChar", "Text", G::Text, T::Char, "N", IG, VP_MEMBER(PieceChars[5])},
    {"PawnChar", "Text", G::Text, T::Char, "P", IG, VP_MEMBER(PieceChars[6])},
    {"StoreText", "Text", G::Text, T::Bool, "N", SF, VP_MEMBER(StoreText)},

    {"AudioType", "Options", G::Audio, T::Int, "3", IG, VP_MEMBER(AudioType), 0, 3},
    {"WhiteVoice", "Options", G::Audio, T::Int, "1", IG, VP_MEMBER(WhiteVoice), 0, 2},
    {"BlackVoice", "Options", G::Audio, T::Int, "0", IG, VP_MEMBER(BlackVoice), 0, 2},
    {"StoreAudio", "Options", G::Audio, T::Bool, "N", SF, VP_MEMBER(StoreAudio)},

    {"PrintFont", "Print", G::Print, T::Text, "Times New Roman", IG, VP_MEMBER(PrintFont)},
    {"PrintSize", "Print", G::Print, T::Int, "10", IG, VP_MEMBER(PrintSize), 4, 32},
    {"PrintBold", "Print", G::Print, T::Bool, "N", IG, VP_MEMBER(PrintBold)},
    {"PrintItalic", "Print", G::Print, T::Bool, "N", IG, VP_MEMBER(PrintItalic)},
    {"PrintFixed", "Print", G::Print, T::Bool, "N", IG, VP_MEMBER(PrintFixed)},
    {"FigureFont", "Print", G::Print, T::Text, "Chess", IG, VP_MEMBER(FigureFont)},
    {"StorePrint", "Print", G::Print, T::Bool, "N", SF, VP_MEMBER(StorePrint)},

    {"ShowTips", "Tips", G::Tips, T::Bool, "Y", 0, VP_MEMBER(ShowTips)},
    {"TipTypes", "Tips", G::Tips, T::Int, "3", 0, VP_MEMBER(TipTypes)},
    {"ProgTipNo", "Tips", G::Tips, T::Int, "0", 0, VP_MEMBER(ProgTipNo)},
    {"GameTipNo", "Tips", G::Tips, T::Int, "0", 0, VP_MEMBER(GameTipNo)},
    {"InfoTipNo", "Tips", G::Tips, T::Int, "0", 0, VP_MEMBER(InfoTipNo)},
    {"CurTipType", "Tips", G::Tips, T::Int, "-1", 0, VP_MEMBER(CurTipType)},
};

#undef VP_MEMBER

}  // namespace

// The span views a static array, so it and pointers to its rows stay valid for the whole run and
// callers own nothing.
std::span<const SettingField> SettingFields() { return kFields; }

// Compares the key alone, without the section. That is enough while no key occurs twice in the
// table; a new row that repeated a key from another section would never be found, because the
// first match wins.
const SettingField* FindSettingField(std::string_view key) {
    for (const SettingField& f : kFields)
        if (platform::EqualsIgnoreCase(f.key, key)) return &f;
    // An unknown key is an ordinary result, so callers must test the pointer before using the row.
    return nullptr;
}

// Works only for rows whose member is an std::int32_t: std::get throws std::bad_variant_access for
// a bool, char, colour or text row. Out-of-range numbers are moved to the nearest limit and not
// refused. For SquareSize, with range 20 to 100, 500 is stored as 100 and 7 as 20.
void SetIntSetting(const SettingField& field, TSettings& s, std::int32_t value) {
    *std::get<std::int32_t*>(field.Ref(s)) = field.Clamp(value);
}

// Finds the row by flag and not by its name, so a new group takes part as soon as one of its rows
// carries SF. A group should have a single such row, as the search stops at the first.
const SettingField* StoreFlagField(SettingGroup group) {
    for (const SettingField& f : kFields)
        if (f.group == group && (f.flags & kFieldStoreFlag)) return &f;
    // Reached for General and Tips, which have no row with the store flag.
    return nullptr;
}

}  // namespace settings
