/*
 * Checks RestoreOwnSettings, which asks whether to go back from a game's settings to those in the
 * settings file. Yes reloads the file and runs the resize callback once, No keeps the current
 * values, and both clear GameSettingsLoaded.
 */
#include <gtest/gtest.h>

#include "../language/language_fixture.h"
#include "scripted_presenter.h"
#include "settings/messages/own_settings.h"
#include "settings/store/settings_file.h"

using namespace settings;

namespace {

class OwnSettings : public LanguageDir {
protected:
    void SetUp() override {
        LanguageDir::SetUp();
        WriteFile("own.ini", "[Board]\r\nSquareSize=48\r\n");
        LoadSettings((dir_ / "own.ini").string());
        // These two assignments must follow LoadSettings, which would overwrite the size with 48
        // and clear the flag.
        Settings.SquareSize = 60;  // as a game's settings block would
        GameSettingsLoaded = true;
    }
    ScriptedPresenter presenter;
};

TEST_F(OwnSettings, YesReloadsTheSettingsFile) {
    presenter.Answer(mrYes);
    int resized = 0;
    RestoreOwnSettings([&] { ++resized; });
    ASSERT_EQ(presenter.shown.size(), 1u);
    EXPECT_EQ(presenter.shown[0].text, "Error/Message #1027");
    EXPECT_EQ(Settings.SquareSize, 48);
    EXPECT_FALSE(GameSettingsLoaded);
    EXPECT_EQ(resized, 1);
}

TEST_F(OwnSettings, NoKeepsTheGameSettingsAndAsksNoMore) {
    presenter.Answer(mrNo);
    RestoreOwnSettings();
    EXPECT_EQ(Settings.SquareSize, 60);
    EXPECT_FALSE(GameSettingsLoaded);
    // The flag is already cleared, so this call shows no second box and the count stays at 1.
    RestoreOwnSettings();
    EXPECT_EQ(presenter.shown.size(), 1u);
}

}  // namespace
