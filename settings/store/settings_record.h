#pragma once

#include <array>
#include <cstdint>
#include <string>

// The one settings record of the game program. Its fields bear the names of the INI keys
// they are stored under and lie in the order of the settings file; every part of the
// program reads the live record `Settings` directly.

namespace settings {

// red + 256 * green + 65536 * blue, each 0 to 255, top byte 0.
using TColorRef = std::uint32_t;

constexpr TColorRef MakeColorRef(unsigned red, unsigned green, unsigned blue) {
    return (red & 0xFFu) | ((green & 0xFFu) << 8) | ((blue & 0xFFu) << 16);
}
constexpr unsigned RedOf(TColorRef c) { return c & 0xFFu; }
constexpr unsigned GreenOf(TColorRef c) { return (c >> 8) & 0xFFu; }
constexpr unsigned BlueOf(TColorRef c) { return (c >> 16) & 0xFFu; }

inline constexpr std::int32_t kSettingsVersion = 35;
inline constexpr std::size_t kFontCharsLength = 22;

// Measurements of the loaded piece-set images, written by the piece-set loader.
struct TPieceMetrics {
    std::int32_t PieceCellWidth = 0;
    std::int32_t PieceCellHeight = 0;
    std::int32_t PieceWidth = 0;
    std::int32_t PieceHeight = 0;
    std::int32_t PieceOffsetX = 0;
    std::int32_t PieceOffsetY = 0;
    bool operator==(const TPieceMetrics&) const = default;
};

struct TSettings {
    // [Settings], no group
    std::int32_t Version = 0;
    bool MainMenu = false;     // read, never written
    bool Debug = false;        // read, never written
    bool AutoPreview = false;
    std::string WebSite;             // the product's web page; none unless the file names one

    // Strength group, [Options]
    std::int32_t TimeLimitType = 0;  // 0 none, 1 game, 2 turn, 3 moves per hour, 4 match user, 5 sandclock
    std::int32_t MinsPerGame = 0;
    std::int32_t SecsPerTurn = 0;
    std::int32_t MovesPerHour = 0;
    std::int32_t SecsInSandclock = 0;
    std::int32_t UserLimit = 0;      // 0 not applied, 1 computer moves for user, 2 user loses
    bool AutoPress = false;
    bool UseOpeningLib = false;
    bool AllowThinkAhead = false;
    bool FreezeCoversBoard = false;
    bool FreezeOnMinimize = false;
    bool AutoPromote = false;
    bool AllowResign = false;
    bool AllowDraw = false;
    bool ValidateBoard = false;
    std::int32_t SearchDepth = 0;    // 0 weakest to 23 strongest
    bool StoreStrength = false;

    // Display group, [Board]
    std::int32_t ShowButtons = 0;    // 0 none, 1 left, 2 top
    bool ShowTaken = false;
    bool SortTaken = false;
    bool ShowLabels = false;
    bool ShowPlayers = false;
    std::int32_t EdgeSize = 0;
    bool ShowStatus = false;
    bool ShowAnalogue = false;
    bool ShowDigital = false;
    bool ShowHundredths = false;
    bool ShowComment = false;
    bool ShowWorking = false;
    bool ShowNarration = false;
    bool ShowECO = false;
    std::int32_t RefreshRate = 0;    // ticks per engine slice
    bool StoreDisplay = false;

    // Pieces group, [Board]
    std::int32_t PieceSet = 0;
    bool ScalePieces = false;
    bool ShowCaptions = false;
    std::int32_t MoveSpeed = 0;
    bool OpenToEnd = false;
    bool FastOpen = false;
    bool FastUndo = false;
    bool FastRedo = false;
    bool DragPieces = false;
    bool TwoClickMove = false;
    bool MoveCursor = false;
    bool ReduceFlicker = false;
    std::int32_t MoveDelay = 0;      // half seconds
    bool StorePieces = false;

    // Board group, [Board]
    bool ShowAttacks = false;
    bool ShowJeopardies = false;
    bool PieceHints = false;
    bool SquareHints = false;
    bool MoveMarker = false;
    bool ScaleSquares = false;
    std::int32_t SquareSize = 0;
    std::int32_t BorderSize = 0;
    std::int32_t Texture = 0;
    TColorRef WhiteColor = 0;
    TColorRef BlackColor = 0;
    TColorRef AttackColor = 0;
    TColorRef JeopardyColor = 0;
    TColorRef MarkerColor = 0;
    bool StoreBoard = false;

    // Text group, [Text]
    std::string Language;
    std::string BoardFont;
    bool BoardFixed = false;
    std::int32_t Notation = 0;       // 0 standard algebraic, 1 long algebraic, 2 computer
    std::int32_t TextType = 0;       // 0 standard English letters, 1 the custom letters
    std::array<char, 2> ColorChars{};  // keys WhiteChar, BlackChar; index = colour
    std::array<char, 7> PieceChars{};  // keys KingChar .. PawnChar at 1 .. 6; 0 has no key
    bool StoreText = false;

    // Audio group, [Options]
    std::int32_t AudioType = 0;
    std::int32_t WhiteVoice = 0;     // 0 male, 1 female
    std::int32_t BlackVoice = 0;
    bool StoreAudio = false;

    // Print group, [Print]
    std::string PrintFont;
    std::int32_t PrintSize = 0;
    bool PrintBold = false;
    bool PrintItalic = false;
    bool PrintFixed = false;
    std::string FigureFont;
    std::string FontChars;           // figurine map of FigureFont, [FontChars]
    bool StorePrint = false;

    // [Tips], no Options page
    bool ShowTips = false;
    std::int32_t TipTypes = 0;       // 0 program, 1 chess, 2 trivia, 3 all kinds
    std::int32_t ProgTipNo = 0;
    std::int32_t GameTipNo = 0;
    std::int32_t InfoTipNo = 0;
    std::int32_t CurTipType = 0;

    // Not kept in the settings file.
    TPieceMetrics PieceMetrics;
    bool Rotated = false;

    bool operator==(const TSettings&) const = default;
};

// The live record. Zero until the main window loads the settings file.
extern TSettings Settings;

// Name of the current settings file; a name without a directory means the Windows
// directory. Changed only through SetSettingsFile.
extern std::string SettingsFileName;

// Set when a game's settings block changed the live record.
extern bool GameSettingsLoaded;

}  // namespace settings
