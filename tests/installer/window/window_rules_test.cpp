// The installer window's rules without a window: placement, the background gradient,
// the menu for each state, the run level and the automatic buttons.
#include <gtest/gtest.h>

#include "installer/window/window_geometry.h"
#include "tests/installer/core/installer_fixture.h"

namespace {

// The size is found first: c pixels plus d percent of the room f, or the own size e when both are
// 0. The position is then a pixels plus b percent of the room left over. For {0, 50, 20, 50, 0,
// 800} the size is 20 + 400 = 420 and the position half of 800 - 420, so 190. A size of 900 in 800
// leaves -100, so the position is -50.
TEST(PlacePercent, Rule) {
    const struct {
        int32_t a, b, c, d, e, f;
        int position, size;
    } cases[] = {
        {0, 0, 640, 0, 0, 1024, 0, 640},       // WINDOW 0, 1: top left
        {0, 50, 640, 0, 0, 1024, 192, 640},    // centred
        {0, 100, 640, 0, 0, 1024, 384, 640},   // at the end
        {10, 0, 0, 0, 50, 800, 10, 50},        // own size
        {0, 50, 20, 50, 0, 800, 190, 420},     // pixels and percent of the room
        {0, 50, 0, 0, 900, 800, -50, 900},     // bigger than the room: truncation toward 0
        {0, 33, 0, 0, 0, 100, 33, 0},
    };
    for (const auto& c : cases) {
        const TPlacement p = PlacePercent(c.a, c.b, c.c, c.d, c.e, c.f);
        EXPECT_EQ(p.Position, c.position) << c.a << " " << c.b << " " << c.c << " " << c.d;
        EXPECT_EQ(p.Size, c.size);
    }
}

// With curve 0 a byte moves in a straight line over bands 0 to 127: band 64 gives 255 * 64 / 127 =
// 128.5, cut to 0x80. A falling byte has its step cut, not its result, so 255 - 128 leaves 0x7F. A
// negative curve mirrors the positive one: curve 100 at band 126 gives 0x98, and curve -100 at
// band 1 gives 0xFF - 0x98 = 0x67.
TEST(Gradient, BandBytes) {
    // Bytes worked out by hand from the band formula.
    const struct {
        uint32_t c1, c2;
        int32_t curve;
        int band;
        uint32_t colour;
    } cases[] = {
        {0x000000, 0xFFFFFF, 0, 0, 0x000000},   {0x000000, 0xFFFFFF, 0, 64, 0x808080},
        {0x000000, 0xFFFFFF, 0, 127, 0xFFFFFF}, {0x000000, 0xFFFFFF, 2, 0, 0x000000},
        {0x000000, 0xFFFFFF, 2, 64, 0x484848},  {0x000000, 0xFFFFFF, 2, 127, 0xFFFFFF},
        {0x000000, 0xFFFFFF, -2, 0, 0x000000},  {0x000000, 0xFFFFFF, -2, 64, 0xB9B9B9},
        {0x000000, 0xFFFFFF, -2, 127, 0xFFFFFF},
        {0xFFFFFF, 0x000000, 0, 64, 0x7F7F7F},  // falling bytes truncate toward zero
        {0xFFFF00, 0x00FF00, 0, 64, 0x7FFF00},  // default aqua to green
        {0x000000, 0xFFFFFF, 2000000000, 64, 0x000000},
        // Near the bottom h shrinks slowly: every turn counts, the 65th and the 100th.
        {0x000000, 0xFFFFFF, 64, 126, 0xBCBCBC},  {0x000000, 0xFFFFFF, 65, 126, 0xBBBBBB},
        {0x000000, 0xFFFFFF, 100, 126, 0x989898}, {0x000000, 0xFFFFFF, -100, 1, 0x676767},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GradientBandColour(c.band, c.c1, c.c2, c.curve), c.colour)
            << std::hex << c.c1 << " " << c.c2 << std::dec << " k=" << c.curve << " i=" << c.band;
    // A band starts at band * height / 128, cut to a whole pixel: 600 / 128 = 4.69 gives 4. Band
    // 128 is one past the last and must give the full height, so that the last band reaches the
    // bottom edge.
    EXPECT_EQ(GradientBandTop(0, 600), 0);
    EXPECT_EQ(GradientBandTop(1, 600), 4);
    EXPECT_EQ(GradientBandTop(127, 600), 595);
    EXPECT_EQ(GradientBandTop(128, 600), 600);
}

class WindowRulesTest : public InstallerTest {};

TEST_F(WindowRulesTest, WindowNumbersGiveFrameAndBounds) {
    const struct {
        const char* script;
        TWindowFrame frame;
    } cases[] = {
        {"", {true, 0, 0, 0, 0, false, false, false, false, false}},
        {"WINDOW 0, 1\r\n", {false, 0, 0, 640, 480, true, false, true, true, true}},
        {"WINDOW 0, 1, 0, 0, 50, 50\r\n", {false, 192, 144, 640, 480, true, false, true, true, true}},
        {"WINDOW 0, 0, 0, 0, 0, 0, 0, 0, 50, 50\r\n", {false, 0, 0, 512, 384, true, true, true, true, true}},
        {"WINDOW 0, 3\r\n", {false, 0, 0, 640, 480, true, false, true, false, false}},
    };
    // The screen is 1024 by 768, so a 640 by 480 window centred at 50 percent starts at (1024 -
    // 640) / 2 = 192 and (768 - 480) / 2 = 144. Without a WINDOW line the frame is maximised and
    // its other fields stay 0 or false.
    for (const auto& c : cases) {
        TMainWindow1& w = Start(c.script);
        const TWindowFrame f = WindowFrame(w, 1024, 768);
        SCOPED_TRACE(c.script);
        EXPECT_EQ(f.Maximised, c.frame.Maximised);
        EXPECT_EQ(f.Left, c.frame.Left);
        EXPECT_EQ(f.Top, c.frame.Top);
        EXPECT_EQ(f.Width, c.frame.Width);
        EXPECT_EQ(f.Height, c.frame.Height);
        EXPECT_EQ(f.Border, c.frame.Border);
        EXPECT_EQ(f.Sizeable, c.frame.Sizeable);
        EXPECT_EQ(f.SystemMenu, c.frame.SystemMenu);
        EXPECT_EQ(f.MinimiseBox, c.frame.MinimiseBox);
        EXPECT_EQ(f.MaximiseBox, c.frame.MaximiseBox);
    }
}

struct MenuCase {
    const char* name;
    const char* script;
    bool installed;        // set after start-up
    bool uninstalled;      // an uninstall succeeded and cleared LOG
    bool progFound;
    // Expected tags from top to bottom; the order counts, so a moved button fails too.
    std::vector<int> tags;
    int defaultTag;        // 0: none
};

class MenuForState : public WindowRulesTest, public ::testing::WithParamInterface<MenuCase> {};

TEST_P(MenuForState, ButtonsPlacesAndDefault) {
    const MenuCase& c = GetParam();
    if (c.progFound) system.Executables["C:\\PROG\\VRD16.EXE"] = "C:\\PROG\\VRD16.EXE";
    TMainWindow1& w = Start(c.script);
    if (c.installed) w.Installed = true;
    if (c.uninstalled) {
        w.UninstallSucceeded = true;
        w.LogName.clear();
    }
    // The run level is worked out after the state is set and before the menu is built, so the menu
    // belongs to this case and not to the state at start-up.
    w.SetRunLevel();
    const std::vector<TMenuButton> menu = BuildMenu(w);
    std::vector<int> tags;
    int defaultTag = 0;
    // Rows are 45 apart, 35 for the button and 10 of gap. The label starts 11 below the button's
    // top, so the third button at 190 has its label at 201.
    for (std::size_t k = 0; k < menu.size(); ++k) {
        const TMenuButton& b = menu[k];
        tags.push_back(b.Tag);
        if (b.Default) defaultTag = b.Tag;
        EXPECT_EQ(b.Left, 26);
        EXPECT_EQ(b.Top, 100 + 45 * int(k));
        EXPECT_EQ(b.Width, 105);
        EXPECT_EQ(b.Height, 35);
        EXPECT_EQ(b.LabelLeft, 161);
        EXPECT_EQ(b.LabelTop, 111 + 45 * int(k));
    }
    EXPECT_EQ(tags, c.tags);
    EXPECT_EQ(defaultTag, c.defaultTag);
    EXPECT_EQ(w.ButtonCount, int32_t(menu.size()));
}

// The default is button 2 before installation and button 10 once Installed is set. OPTIONS 1 alone
// does not bring button 3; the INSTALL line must also carry its texts, such as the question.
// Button 6 stays away before installation even when the program is found. Button 8 goes when an
// uninstall has cleared the log name, and also with an empty LOG line.
INSTANTIATE_TEST_SUITE_P(
    States, MenuForState,
    ::testing::Values(
        MenuCase{"Fresh", "", false, false, false, {2, 10}, 2},
        MenuCase{"OptionsNeedAnOptionalComponent", "OPTIONS 1\r\nINSTALL A.EXE, C:\\PROG, 2, 10\r\n",
                 false, false, false, {2, 10}, 2},
        MenuCase{"Options",
                 "OPTIONS 1\r\nINSTALL A.EXE, C:\\PROG, 2, 10, , Install A?, Copying A\r\n", false,
                 false, false, {2, 3, 10}, 2},
        MenuCase{"RebootLevel2BeforeInstall", "REBOOT 2\r\nRUN C:\\PROG\\VRD16.EXE\r\n", false,
                 false, true, {2, 4, 10}, 2},
        MenuCase{"RestartLevel2", "REBOOT 0\r\nRESTART 2\r\n", false, false, false, {2, 5, 10}, 2},
        MenuCase{"InstalledWithProgram", "RUN C:\\PROG\\VRD16.EXE\r\n", true, false, true,
                 {6, 8, 10}, 10},
        MenuCase{"InstalledWithHelpAndCatalog",
                 "HELP C:\\PROG\\VRD16.EXE /h\r\nCATALOG C:\\PROG\\VRD16.EXE\r\n", true, false,
                 true, {1, 8, 9, 10}, 10},
        MenuCase{"AfterUninstall", "RUN C:\\PROG\\VRD16.EXE\r\n", true, true, true, {6, 10}, 10},
        MenuCase{"NoLogNoUninstall", "LOG\r\n", true, false, false, {10}, 10}),
    [](const auto& info) { return std::string(info.param.name); });

// Level 3 comes from reboot 2, or from reboot 1 with changed DOS files; level 2 comes from restart
// 2, or from restart 1 with a changed SYSTEM.INI. Both win over level 1, which needs a program
// that is found. A setting of 0 ignores the change, and uninstall mode gives 0 here even with both
// settings at 2.
TEST_F(WindowRulesTest, RunLevel) {
    const struct {
        const char* name;
        int32_t reboot, restart;
        bool dosChanged, iniChanged, uninstallMode, progFound;
        int level;
    } cases[] = {
        {"Nothing", 1, 1, false, false, false, false, 0},
        {"ProgramFound", 1, 1, false, false, false, true, 1},
        {"DosFilesChanged", 1, 1, true, false, false, true, 3},
        {"SystemIniChanged", 1, 1, false, true, false, true, 2},
        {"Reboot2", 2, 1, false, false, false, false, 3},
        {"Restart2", 0, 2, true, false, false, false, 2},
        {"RebootOff", 0, 0, true, true, false, true, 1},
        {"UninstallModeNeverReboots", 2, 2, true, true, true, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The table of programs outlives a row: RebootOff enters the program, and the next row
        // expects level 0 with none found.
        system.Executables.clear();
        if (c.progFound) system.Executables["C:\\PROG\\VRD16.EXE"] = "C:\\PROG\\VRD16.EXE";
        TMainWindow1& w = Window();
        // The table holds the bare path, so the program is found only if the argument -x is split
        // off before the lookup.
        w.ProgLine = "C:\\PROG\\VRD16.EXE -x";
        w.RebootLevel = c.reboot;
        w.RestartLevel = c.restart;
        w.ConfLinesDone = c.dosChanged;
        w.SystemIniChanged = c.iniChanged;
        w.UninstallMode = c.uninstallMode;
        w.SetRunLevel();
        EXPECT_EQ(w.RunLevel, c.level);
    }
}

TEST_F(WindowRulesTest, FunctionKeysOneLetterPerCall) {
    TMainWindow1& w = Window();
    w.Function = "IRX";
    EXPECT_EQ(TakeFunctionKey(w, {2, 10}), 2);
    EXPECT_EQ(w.Function, "RX");
    // No Run button: the chain stops at R, which stays.
    EXPECT_EQ(TakeFunctionKey(w, {8, 10}), 0);
    EXPECT_EQ(w.Function, "RX");
    EXPECT_EQ(TakeFunctionKey(w, {6, 8, 10}), 6);
    EXPECT_EQ(TakeFunctionKey(w, {6, 8, 10}), 10);
    EXPECT_EQ(w.Function, "");
    EXPECT_EQ(TakeFunctionKey(w, {6, 8, 10}), 0);
    w.Function = "x";  // keys compare exactly
    EXPECT_EQ(TakeFunctionKey(w, {10}), 0);
    // A key of two characters is never pressed by its first one.
    w.Buttons[1].Key = "IN";
    w.Function = "I";
    EXPECT_EQ(TakeFunctionKey(w, {2}), 0);
    EXPECT_EQ(w.Function, "I");
}

TEST_F(WindowRulesTest, MessageNumbersOutsideTheTableShowMessage100) {
    TMainWindow1& w = Window();
    // 147 and 99 lie on either side of the table. Both fall back to box number 100, whose text
    // shows the number that was asked for and drops the file name; 126 keeps its own text and
    // number.
    w.WriteError(147, "A.DAT");
    w.WriteError(99, "A.DAT");
    w.WriteError(126, "A.DAT");
    ASSERT_EQ(user.Boxes.size(), 3u);
    EXPECT_EQ(user.Boxes[0].Text, "General error code 147.");
    EXPECT_EQ(user.Boxes[1].Text, "General error code 99.");
    EXPECT_EQ(user.Boxes[2].Text, "A.DAT not found.");
    EXPECT_EQ(user.BoxNumbers(), (std::vector<int32_t>{100, 100, 126}));
}

TEST_F(WindowRulesTest, UpdateErrorRestoresAVanishedFile) {
    // Just the saved copy is written, so AUTOEXEC.BAT does not exist when the error is reported.
    // The call has to bring it back from the copy and also show message 130.
    WriteDosFile("C:\\AUTOEXEC.ORV", "PATH C:\\DOS\r\n");
    TMainWindow1& w = Window();
    w.UpdateError("C:\\AUTOEXEC.BAT", "C:\\AUTOEXEC.ORV");
    EXPECT_EQ(ReadDosFile("C:\\AUTOEXEC.BAT"), "PATH C:\\DOS\r\n");
    EXPECT_EQ(user.BoxNumbers(), std::vector<int32_t>{130});
}

}  // namespace
