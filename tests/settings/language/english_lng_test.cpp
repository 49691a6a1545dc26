/*
 * Holds data/English.lng against the tables and parsers that use it: message numbers and their
 * arguments, tips, form names, menu shortcuts and raw bytes. The fixture selects the file through
 * the language directory and Settings.Language, both global, and opens it before a test body runs.
 * Lookups replace a missing text with a fallback instead of failing, so several tests look for the
 * key or for the fallback itself. The byte test reads the file directly and needs no fixture.
 */
#include <fstream>
#include <iterator>
#include <set>

#include <gtest/gtest.h>

#include "platform/profile.h"
#include "settings/language/form_text.h"
#include "settings/language/language_file.h"
#include "settings/language/message_catalogue.h"
#include "settings/language/template_format.h"
#include "settings/store/settings_record.h"

using namespace settings;

namespace {

const std::string kEnglish = std::string(VP_SOURCE_DIR) + "/data/English.lng";

class EnglishLng : public ::testing::Test {
protected:
    void SetUp() override {
        SetLanguageDirectory(std::string(VP_SOURCE_DIR) + "/data/");
        Settings.Language = "English";
        OpenLanguageFile();
        // A failure here keeps the test body from running against some other language file.
        ASSERT_EQ(LanguageFilePath(), kEnglish);
    }
    void TearDown() override {
        CloseLanguageFile();
        SetLanguageDirectory("");
    }
};

TEST_F(EnglishLng, EveryMessageNumberHasAFittingTemplate) {
    for (const MessageSignature& m : MessageCatalogue()) {
        std::string n = std::to_string(m.number);
        // Checked before the text is fetched, since GetMessageText answers a missing number with a
        // fallback that could pass the checks below.
        ASSERT_TRUE(platform::PrivateProfileKeyExists("Messages", n, kEnglish)) << n;
        std::string text = GetMessageText(m.number);
        EXPECT_LE(text.size(), 255u) << n;
        // These messages do not go through formatting, so even a doubled percent sign would appear
        // doubled.
        if (m.args == kShownAsIs) {
            EXPECT_EQ(text.find('%'), std::string::npos) << n << " is shown as it stands: " << text;
        } else {
            EXPECT_TRUE(TemplateFits(text, m.args)) << n << ": " << text;
        }
    }
}

TEST_F(EnglishLng, BoxMessagesHoldAtMostOneTextDirective) {
    for (const MessageSignature& m : MessageCatalogue()) {
        if (m.number >= 1100) continue;
        std::string text = GetMessageText(m.number);
        std::size_t count = 0;
        // p + 2 steps over the directive just found, so "%s and %s" counts 2.
        for (std::size_t p = text.find("%s"); p != std::string::npos; p = text.find("%s", p + 2)) ++count;
        EXPECT_LE(count, 1u) << m.number;
    }
}

TEST_F(EnglishLng, NoMessageBeyondTheCatalogue) {
    // The reverse of the catalogue check: a number in the file that the catalogue does not know
    // fails. A key that is not a number makes stoi throw, which fails the test as well.
    for (const std::string& key : platform::GetPrivateProfileKeys("Messages", kEnglish)) {
        int n = std::stoi(key);
        EXPECT_NE(FindMessageSignature(static_cast<std::uint16_t>(n)), nullptr) << key;
    }
}

TEST_F(EnglishLng, EveryTipIsPresent) {
    // These counts have to change together with the sections of the file.
    const std::pair<const char*, int> sections[] = {{"Program Tips", 15}, {"Game Tips", 14}, {"Chess Trivia", 27}};
    for (auto [section, count] : sections) {
        for (int i = 1; i <= count; ++i) {
            std::string tip = GetSectionText(section, static_cast<std::uint16_t>(i));
            // "Text #n" is the fallback for a missing entry, so getting it back means that tip n
            // is absent.
            EXPECT_NE(tip, "Text #" + std::to_string(i)) << section << " " << i;
            EXPECT_GT(tip.size(), 20u) << section << " " << i;
        }
        // Tips 1 to count were found above; equal numbers of keys rule out extra ones.
        EXPECT_EQ(platform::GetPrivateProfileKeys(section, kEnglish).size(), static_cast<std::size_t>(count));
    }
}

TEST_F(EnglishLng, ObjectsNameKnownForms) {
    std::vector<LanguageObjectEntry> entries = ReadLanguageObjects();
    EXPECT_GT(entries.size(), 250u);
    for (const LanguageObjectEntry& e : entries) {
        // Without a dot, find gives npos and the whole key is taken, so a form's own entry such as
        // "ChessForm" is checked too.
        std::string form = e.key.substr(0, e.key.find('.'));
        // The Yes button's key of the message boxes carries "Dlg" twice.
        if (e.key == "OptionsDlgDlg.YesBtn") continue;
        EXPECT_TRUE(IsLanguageFormName(form)) << e.key;
    }
    EXPECT_NE(ReadLanguageStatus("English"), "");
}

TEST_F(EnglishLng, MenuShortcutsAreReadable) {
    for (const LanguageObjectEntry& e : ReadLanguageObjects()) {
        if (e.key.rfind("ChessForm.", 0) != 0) continue;
        CaptionAndRest parts = SplitCaption(e.value);
        // Without a bar, or with nothing after it, there is no shortcut text to parse.
        if (!parts.hasBar || parts.rest.empty()) continue;
        bool menuItem = e.key.back() == '1' || e.key.find("Speak") != std::string::npos;
        if (menuItem) {
            // TextToShortCut reports unreadable text as key 0.
            EXPECT_NE(TextToShortCut(parts.rest).key, 0) << e.key << "=" << e.value;
        }
    }
}

TEST(EnglishLngBytes, Windows1252WithCrLf) {
    // Binary mode keeps CR and LF as they are stored, which the line end checks rely on.
    std::ifstream in(kEnglish, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    ASSERT_FALSE(bytes.empty());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(bytes[i]);
        if (c == '\n') {
            ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << "LF without CR at byte " << i;
        }
        if (c == '\r') {
            ASSERT_TRUE(i + 1 < bytes.size() && bytes[i + 1] == '\n') << "CR alone at byte " << i;
        }
        // These five byte values have no character assigned in Windows-1252.
        EXPECT_FALSE(c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D) << "byte " << i;
        EXPECT_FALSE(c < 32 && c != '\r' && c != '\n') << "control byte at " << i;
    }
    // Not UTF-8: the typographic characters are single Windows-1252 bytes.
    EXPECT_EQ(bytes.find("\xC3"), std::string::npos);
    // In UTF-8, C3 begins many accented Latin letters, and E2 80 begins curly quotes and dashes.
    EXPECT_EQ(bytes.find("\xE2\x80"), std::string::npos);
}

}  // namespace
