// What each keyword of the settings script does with its arguments.
#include "installer/core/keywords.h"

#include <iterator>

#include "installer/core/main_window.h"
#include "installer/strings/install_strings.h"
#include "platform/path_text.h"
#include "settings/strings/text_functions.h"

namespace {

using K = TKeywordKind;

// Reads count numbers into the array, from the given index on.
template <std::size_t N>
void ReadNumbers(TMainWindow1& w, std::string& args, std::array<int32_t, N>& numbers,
                 std::size_t from, std::size_t count) {
    // Each call takes the next number off args, so a second ReadNumbers carries on where the first
    // stopped. The test against N keeps a large count inside the array.
    for (std::size_t i = from; i < from + count && i < N; ++i) numbers[i] = w.NextIntField(args);
}

// Both bounds belong to the range.
bool SlotInRange(int32_t n, int32_t low, int32_t high) { return n >= low && n <= high; }

bool If(TMainWindow1& w, std::string args, bool) {
    // Blocks do not nest: an IF inside an open block is refused and leaves the open block's state
    // alone.
    if (w.BlockOpen) return false;
    w.CurrentCondition = w.NextField(args);
    // The condition is kept in two forms. The value steers immediate keywords right away; the text
    // is stored with recorded items.
    w.ConditionValue = w.Evaluate(w.CurrentCondition);
    w.BlockOpen = true;
    return true;
}

bool Else(TMainWindow1& w, std::string args, bool) {
    if (!w.BlockOpen || !args.empty()) return false;
    // Recorded items need the opposite condition as text: after IF X they carry "X", after ELSE
    // they carry "ELSE X". The value is flipped to match.
    w.CurrentCondition = settings::CutText("ELSE " + w.CurrentCondition);
    w.ConditionValue = !w.ConditionValue;
    return true;
}

bool EndIf(TMainWindow1& w, std::string args, bool) {
    if (!w.BlockOpen || !args.empty()) return false;
    w.CurrentCondition.clear();
    // Outside a block the condition text is empty and the value true, so immediate keywords take
    // effect again.
    w.ConditionValue = true;
    w.BlockOpen = false;
    return true;
}

// A keyword whose whole argument text is one value.
template <std::string TMainWindow1::*Field>
bool SetText(TMainWindow1& w, std::string args, bool act) {
    // With act false the line still succeeds; a skipped line is not an error. The same holds for
    // the other handlers that look at act.
    if (act) w.*Field = args;
    return true;
}

template <int32_t TMainWindow1::*Field>
bool SetNumber(TMainWindow1& w, std::string args, bool act) {
    int32_t n = w.NextIntField(args);
    if (act) w.*Field = n;
    return true;
}

template <bool TMainWindow1::*Field>
bool SwitchOn(TMainWindow1& w, std::string, bool act) {
    // Arguments are ignored, and no argument turns the switch off again.
    if (act) w.*Field = true;
    return true;
}

template <TRecordList<TScriptItem> TMainWindow1::*List>
bool Record(TMainWindow1& w, std::string args, bool) {
    // The act flag is not consulted: the line is stored even when its condition is false now,
    // together with the condition's text.
    AddScriptItem(w.*List, args, w.CurrentCondition);
    return true;
}

bool Call(TMainWindow1& w, std::string args, bool act) {
    // A relative name is resolved against InstDir, and the file is read at this point of the
    // script, before the line after CALL.
    if (act) w.ReadSettings(MakeAbsolute(w.InstDir, args));
    return true;
}

bool Cols(TMainWindow1& w, std::string args, bool act) {
    int32_t n[7];
    // The numbers are taken in script order into a local array first, so a skipped line changes no
    // colour.
    for (int32_t& v : n) v = w.NextIntField(args);
    if (!act) return true;
    w.BackColour1 = n[0];
    w.BackColour2 = n[1];
    w.HeaderColour = n[2];
    w.ShadowColour = n[3];
    w.ShadowOffset = n[4];
    w.FooterColour = n[5];
    w.ButtonTextColour = n[6];
    return true;
}

bool Title(TMainWindow1& w, std::string args, bool act) {
    if (!act) return true;
    w.Caption = args;
    // TITLE supplies the header only while there is none. An earlier HEADER is kept, and a later
    // HEADER replaces the text taken from here.
    if (w.HeaderText.empty()) w.HeaderText = args;
    return true;
}

template <int32_t TMainWindow1::*Size, std::string TMainWindow1::*FontName>
bool Font(TMainWindow1& w, std::string args, bool act) {
    int32_t size = w.NextIntField(args);
    if (!act) return true;
    w.*Size = size;
    // A line with just a size keeps the font name already set.
    if (!args.empty()) w.*FontName = args;
    return true;
}

bool Dir(TMainWindow1& w, std::string args, bool act) {
    std::string dir = w.NextField(args);
    int32_t number = w.NextIntField(args);
    if (!act) return true;
    w.MainDir = dir;
    w.DirPromptNumber = number;
    // The two prompts are optional; a prompt left out keeps its present text, while the directory
    // and the number are set each time.
    if (!args.empty()) w.InstallDirPrompt = w.NextField(args);
    if (!args.empty()) w.OptionsDirPrompt = w.NextField(args);
    return true;
}

bool Ask(TMainWindow1& w, std::string args, bool) {
    int32_t n = w.NextIntField(args);
    // Slots count from 0. The check comes before the store, so a bad number changes nothing.
    if (!SlotInRange(n, 0, kSlotCount - 1)) return false;
    // A later ASK for the same slot replaces the earlier one, even if the two stand under
    // different conditions.
    w.Ask[n] = TAskItem{w.CurrentCondition, args, false};
    return true;
}

bool Button(TMainWindow1& w, std::string args, bool act) {
    int32_t n = w.NextIntField(args);
    // Buttons count from 1 in the script and from 0 in the array, so BUTTON 1 fills Buttons[0]. A
    // number out of range fails even in a block whose condition is false.
    if (!SlotInRange(n, 1, kButtonCount)) return false;
    if (!act) return true;
    TButtonEntry& b = w.Buttons[n - 1];
    b.Key = w.NextField(args);
    b.Caption = w.NextField(args);
    b.Description = w.NextField(args);
    return true;
}

bool String(TMainWindow1& w, std::string args, bool act) {
    int32_t n = w.NextIntField(args);
    if (!SlotInRange(n, kFirstMessage, kLastMessage)) return false;
    // Message numbers start at kFirstMessage, which therefore maps to index 0. The text is the
    // whole rest of the line.
    if (act) w.Messages[n - kFirstMessage] = args;
    return true;
}

bool Options(TMainWindow1& w, std::string args, bool act) {
    int32_t enable = w.NextIntField(args);
    int32_t mode = w.NextIntField(args);
    if (!act) return true;
    w.OptionsEnable = enable;
    w.OptionsDirMode = mode;
    // What remains after the two numbers is the file name, taken whole.
    w.OptionsFile = args;
    return true;
}

bool AskDisk(TMainWindow1& w, std::string args, bool act) {
    int32_t first = w.NextIntField(args);
    int32_t style = w.NextIntField(args);
    if (!act) return true;
    w.DiskFirst = first;
    // TMainWindow1::AskDisk reads this style: above 0 it asks for a directory, otherwise for a yes
    // or no.
    w.DiskPromptStyle = style;
    return true;
}

bool Install(TMainWindow1& w, std::string args, bool) {
    w.InstallKeyword(args);
    return true;
}

// INSTMSG and INSTPIC change the last component, made first when there is none.
TInstallItem& LastComponent(TMainWindow1& w) {
    // An empty INSTALL line appends a component with the current condition, so back() has
    // something to return.
    if (w.InstallList.empty()) w.InstallKeyword("");
    return w.InstallList.back();
}

bool InstMsg(TMainWindow1& w, std::string args, bool) {
    // No condition is stored here: the text goes to the last component even inside a block whose
    // condition is false.
    LastComponent(w).FooterText = args;
    return true;
}

bool InstPic(TMainWindow1& w, std::string args, bool) {
    TInstallItem& item = LastComponent(w);
    // Starts from a fresh record, so nothing of an earlier INSTPIC for the same component remains.
    item.Picture = TPictureInfo{};
    w.PictureKeyword(args, &*item.Picture);
    return true;
}

bool Window(TMainWindow1& w, std::string args, bool act) {
    // Works on a copy of the current numbers: the first six are replaced, the last four only if
    // text is left, so a short line keeps the former values there.
    std::array<int32_t, 10> numbers = w.WindowNumbers;
    ReadNumbers(w, args, numbers, 0, 6);
    if (!args.empty()) ReadNumbers(w, args, numbers, 6, 4);
    if (act) w.WindowNumbers = numbers;
    return true;
}

bool Pattern(TMainWindow1& w, std::string args, bool act) {
    std::string bitmap = w.NextField(args);
    int32_t style = w.NextIntField(args);
    int32_t curve = w.NextIntField(args);
    if (!act) return true;
    w.PatternBitmap = bitmap;
    w.BrushStyle = style;
    w.GradientCurve = curve;
    return true;
}

bool Icon(TMainWindow1& w, std::string args, bool act) {
    // Starts from zeros, not from the current numbers as WINDOW does; the five values are replaced
    // together.
    std::array<int32_t, 5> numbers{};
    ReadNumbers(w, args, numbers, 0, 5);
    if (act) w.IconNumbers = numbers;
    return true;
}

bool Picture(TMainWindow1& w, std::string args, bool act) {
    // Parsing writes straight into the window's picture, so a skipped line must not get as far as
    // PictureKeyword.
    if (act) w.PictureKeyword(args, &w.Picture);
    return true;
}

bool WinType(TMainWindow1& w, std::string args, bool act) {
    int32_t n = w.NextIntField(args);
    // The number is narrowed to 16 bits, the width of MinWinType.
    if (act) w.MinWinType = int16_t(n);
    return true;
}

bool Input(TMainWindow1& w, std::string args, bool) {
    int32_t n = w.NextIntField(args);
    if (!SlotInRange(n, 0, kSlotCount - 1)) return false;
    TInputItem item;
    item.Condition = w.CurrentCondition;
    // The order of these calls is the order of the fields in the script. The prompt comes last and
    // takes the rest of the line.
    item.MaxLength = w.NextIntField(args);
    item.Value = w.NextField(args);
    item.Mask = w.NextField(args);
    item.Name = w.NextField(args);
    item.Prompt = args;
    // The item is filled completely before it replaces the slot's former content.
    w.Input[n] = std::move(item);
    return true;
}

bool Path(TMainWindow1& w, std::string args, bool) {
    // PATH without an argument stands for "~MAIN".
    AddScriptItem(w.PathList, args.empty() ? "~MAIN" : args, w.CurrentCondition);
    return true;
}

bool RFile(TMainWindow1& w, std::string args, bool act) {
    std::string file = w.NextField(args);
    if (!act) return true;
    w.RegFile = file;
    // Just the first character of the mode counts, in either case; without one the mode is 'A'.
    w.RegMode = args.empty() ? 'A' : platform::AsciiUpper(args[0]);
    return true;
}

bool Reg(TMainWindow1& w, std::string args, bool) {
    TRegItem item;
    item.Condition = w.CurrentCondition;
    // File and mode are copied as they stand at this line, because a later RFILE changes them for
    // the entries that follow.
    item.File = w.RegFile;
    item.Mode = w.RegMode;
    item.Offset = w.NextIntField(args);
    item.Count = w.NextIntField(args);
    item.Text = args;
    w.RegList.push_back(std::move(item));
    // Modes B, C and P last until the next RFILE; another mode holds for one entry. After RFILE
    // with mode 'D' the first REG records 'D' and the second 'A'.
    if (w.RegMode != 'B' && w.RegMode != 'C' && w.RegMode != 'P') w.RegMode = 'A';
    return true;
}

bool Ini(TMainWindow1& w, std::string args, bool) {
    TIniItem item;
    item.Condition = w.CurrentCondition;
    // The file and section in force are copied into the entry, so later IFILE and ISECT lines do
    // not affect it.
    item.File = w.IniFile;
    item.Section = w.IniSection;
    std::size_t eq = args.find('=');
    // Without "=" the whole text is the key and the value keeps its default.
    if (eq == std::string::npos) {
        item.Key = args;
    } else {
        item.Key = settings::TrimRight(std::string_view(args).substr(0, eq));
        // The split is at the first "=", and blanks around it are dropped: "Path = a=b" gives key
        // "Path" and value "a=b".
        item.Value = settings::TrimLeft(std::string_view(args).substr(eq + 1));
    }
    w.IniList.push_back(std::move(item));
    return true;
}

bool Item(TMainWindow1& w, std::string args, bool) {
    // The entry remembers the group set by the last GROUP line that took effect, so GROUP has to
    // come before its items.
    w.ItemList.push_back(TProgManItem{w.CurrentCondition, w.Group, args});
    return true;
}

bool FontLine(TMainWindow1& w, std::string args, bool) {
    std::string name = w.NextField(args);
    // The text after the name is kept unsplit.
    w.FontList.push_back(TFontItem{w.CurrentCondition, name, args});
    return true;
}

// Returns true so that a remark counts as a handled line.
bool Rem(TMainWindow1&, std::string, bool) { return true; }

using W = TMainWindow1;

// Each row gives the name, the kind, whether empty arguments are refused, and the handler. The
// kind decides about act in TKeyword::Apply: a keyword that must work inside a false block, such
// as ENDIF, cannot be Immediate. MSG and FOOTER set the same field.
const TKeyword kKeywords[] = {
    {"REM", K::Structural, false, Rem},
    {"IF", K::Structural, true, If},
    {"ELSE", K::Structural, false, Else},
    {"ENDIF", K::Structural, false, EndIf},
    {"CALL", K::Immediate, false, Call},
    {"DELIMIT", K::Immediate, true, SetText<&W::Delimit>},
    {"COLS", K::Immediate, false, Cols},
    {"CATALOG", K::Immediate, false, SetText<&W::CatalogLine>},
    {"HELP", K::Immediate, false, SetText<&W::HelpLine>},
    {"TITLE", K::Immediate, true, Title},
    {"HEADER", K::Immediate, true, SetText<&W::HeaderText>},
    {"MSG", K::Immediate, false, SetText<&W::FooterText>},
    {"FOOTER", K::Immediate, false, SetText<&W::FooterText>},
    {"HEADFONT", K::Immediate, true, Font<&W::HeadFontSize, &W::HeadFontName>},
    {"FOOTFONT", K::Immediate, true, Font<&W::FootFontSize, &W::FootFontName>},
    {"DIR", K::Immediate, false, Dir},
    {"RUN", K::Immediate, false, SetText<&W::ProgLine>},
    {"RESTART", K::Immediate, false, SetNumber<&W::RestartLevel>},
    {"REBOOT", K::Immediate, false, SetNumber<&W::RebootLevel>},
    {"ASK", K::Recorded, false, Ask},
    {"BUTTON", K::Immediate, false, Button},
    {"STRING", K::Immediate, false, String},
    {"OPTIONS", K::Immediate, false, Options},
    {"ASKDISK", K::Immediate, false, AskDisk},
    {"INSTALL", K::Recorded, true, Install},
    {"INSTMSG", K::Always, false, InstMsg},
    {"INSTPIC", K::Always, false, InstPic},
    {"WINDOW", K::Immediate, false, Window},
    {"PATTERN", K::Immediate, false, Pattern},
    {"ICON", K::Immediate, false, Icon},
    {"PICTURE", K::Immediate, false, Picture},
    {"FIRST", K::Immediate, false, SetText<&W::FirstLine>},
    {"LAST", K::Immediate, false, SetText<&W::LastLine>},
    {"WINVER", K::Immediate, false, SetText<&W::MinWinVer>},
    {"WINTYPE", K::Immediate, false, WinType},
    {"DEL", K::Recorded, true, Record<&W::DelList>},
    {"MKDIR", K::Recorded, true, Record<&W::MkDirList>},
    {"INPUT", K::Recorded, false, Input},
    {"BAK", K::Immediate, false, SetText<&W::BakExt>},
    {"PATH", K::Recorded, false, Path},
    {"AUTO", K::Recorded, false, Record<&W::AutoList>},
    {"FILES", K::Immediate, false, SetNumber<&W::MinFiles>},
    {"BUFFERS", K::Immediate, false, SetNumber<&W::MinBuffers>},
    {"CONF", K::Recorded, false, Record<&W::ConfList>},
    {"RFILE", K::Immediate, false, RFile},
    {"REG", K::Recorded, true, Reg},
    {"IFILE", K::Immediate, false, SetText<&W::IniFile>},
    {"ISECT", K::Immediate, true, SetText<&W::IniSection>},
    {"INI", K::Recorded, true, Ini},
    {"GROUP", K::Immediate, true, SetText<&W::Group>},
    {"ITEM", K::Recorded, true, Item},
    {"FONT", K::Recorded, true, FontLine},
    {"LOG", K::Immediate, false, SetText<&W::LogName>},
    {"REMOVE", K::Recorded, true, Record<&W::RemoveList>},
    {"FUNCTION", K::Immediate, false, SetText<&W::Function>},
    {"CHECKSPACE", K::Immediate, false, SwitchOn<&W::CheckSpace>},
    {"DELETEFROMSFX", K::Immediate, false, SwitchOn<&W::DeleteFromSfx>},
    {"TOSSOVER", K::Immediate, false, SetNumber<&W::TossOver>},
};

}  // namespace

bool TKeyword::Apply(TMainWindow1& w, const std::string& args) const {
    // Tested before the condition, so a missing text fails the line even in a block that is being
    // skipped.
    if (NeedsText && args.empty()) return false;
    // Just Immediate keywords depend on the condition's present value. In a false block BAK leaves
    // BakExt alone, while DEL is still recorded with its condition.
    return Handler(w, args, Kind != TKeywordKind::Immediate || w.ConditionValue);
}

const TKeyword* FindKeyword(const std::string& word) {
    for (const TKeyword& k : kKeywords)
        if (platform::EqualsIgnoreCase(word, k.Name)) return &k;
    return nullptr;
}

void TMainWindow1::InstallKeyword(std::string args) {
    // Takes args by value and consumes the copy field by field, so these statements must keep the
    // script's field order. The program line comes last and keeps any delimiters it contains.
    TInstallItem item;
    item.Condition = CurrentCondition;
    item.Source = NextField(args);
    item.Destination = NextField(args);
    item.ReplaceMode = NextIntField(args);
    item.SizeKB = NextIntField(args);
    item.DiskPrompt = NextField(args);
    item.Question = NextField(args);
    item.StatusText = NextField(args);
    item.ProgramLine = args;
    InstallList.push_back(std::move(item));
}

void TMainWindow1::PictureKeyword(std::string args, TPictureInfo* picture) {
    if (!picture) return;
    picture->BitmapName = NextField(args);
    // The list of addresses fixes the script order of the eleven numbers; moving an entry would
    // change what existing scripts mean.
    for (int32_t* field : {&picture->LeftOffset, &picture->TopOffset, &picture->HorzPercent,
                           &picture->VertPercent, &picture->CopyMode, &picture->Width,
                           &picture->Height, &picture->WidthPercent, &picture->HeightPercent,
                           &picture->Stretch, &picture->Reserved})
        *field = NextIntField(args);
}
