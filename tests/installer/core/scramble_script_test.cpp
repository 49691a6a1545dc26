// Scripts scrambled by the product maker's tool read back as the plain script.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "installer/core/script_file.h"
#include "tests/installer/core/installer_fixture.h"
#include "tools/scramble/script_scrambler.h"

namespace {

// Sends scripts through the scrambling tool and then through the installer's reader, so the two
// sides are checked against each other and not only against themselves.
class ScrambledScript : public InstallerTest {
protected:
    // Ends each line with CR LF, including the last one.
    static std::string Join(const std::vector<std::string>& lines) {
        std::string text;
        for (const std::string& line : lines) text += line + "\r\n";
        return text;
    }
    static std::vector<std::string> ProductLines() {
        std::ifstream in(VP_SOURCE_DIR "/tests/installer/core/fixtures/PRODUCT.SET", std::ios::binary);
        return SplitScriptLines(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
    }
};

TEST_F(ScrambledScript, ProductScriptScrambledReadsLikeThePlainOne) {
    std::vector<std::string> plain = ProductLines();
    ASSERT_GT(plain.size(), 20u);
    std::vector<std::string> marked = plain;
    marked.insert(marked.begin() + 1, "\x15");
    marked.insert(marked.begin() + 20, "\x15");  // the rest twice
    TScrambleResult scrambled = ScrambleScript(marked, kDefaultScrambleKey, false);
    ASSERT_EQ(scrambled.Error, "");
    EXPECT_EQ(scrambled.Lines[0], marked[0]);
    EXPECT_NE(scrambled.Lines[2], marked[2]);

    TMainWindow1& a = Start(Join(plain));
    // The values are copied out so that the comparison does not depend on the first window
    // outliving the second Start.
    const std::string caption = a.Caption, header = a.HeaderText, main = a.MainDir;
    const std::size_t components = a.InstallList.size(), inis = a.IniList.size(), items = a.ItemList.size();
    const std::string lastIni = a.IniList.back().Key + "=" + a.IniList.back().Value;
    TMainWindow1& b = Start(Join(scrambled.Lines));
    EXPECT_TRUE(user.Boxes.empty()) << (user.Boxes.empty() ? "" : user.Boxes[0].Text);
    EXPECT_EQ(b.Caption, caption);
    EXPECT_EQ(b.HeaderText, header);
    EXPECT_EQ(b.MainDir, main);
    EXPECT_EQ(b.InstallList.size(), components);
    EXPECT_EQ(b.IniList.size(), inis);
    EXPECT_EQ(b.ItemList.size(), items);
    EXPECT_EQ(b.IniList.back().Key + "=" + b.IniList.back().Value, lastIni);

    // Run in reverse, the tool must give back each line, with both markers still in place.
    TScrambleResult back = ScrambleScript(scrambled.Lines, kDefaultScrambleKey, true);
    EXPECT_EQ(back.Lines, marked);
}

TEST_F(ScrambledScript, OtherKeyNeedsTheSameSetting) {
    const TScrambleKey key{0x10, 0x20, 0x30, 0x40, 0x50};
    TScrambleResult scrambled = ScrambleScript({"\x15", "TITLE Keyed"}, key, false);
    ASSERT_EQ(scrambled.Error, "");
    WriteDosFile("A:\\INSTAL16.SET", Join(scrambled.Lines));
    TMainWindow1& w = Window();
    // The key has to be set before FormCreate, which reads the script and would otherwise
    // descramble with the default key.
    w.DescrambleKey = key;
    w.FormCreate();
    EXPECT_EQ(w.Caption, "Keyed");
}

TEST_F(ScrambledScript, RefusedLines) {
    // 255 characters is the longest line accepted, which matches the length at which the reader
    // cuts a line.
    EXPECT_NE(ScrambleScript({std::string(256, 'x')}, kDefaultScrambleKey, false).Error, "");
    EXPECT_EQ(ScrambleScript({std::string(255, 'x')}, kDefaultScrambleKey, false).Error, "");
    // A carriage return inside a line would split it in two once the script is written out.
    EXPECT_NE(ScrambleScript({"a\rb"}, kDefaultScrambleKey, false).Error, "");
}

}  // namespace
