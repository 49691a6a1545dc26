#include <gtest/gtest.h>

#include <algorithm>

#include "recording_sound.h"
#include "settings/store/settings_record.h"
#include "window_fixture.h"

namespace {

using settings::Settings;

class SpeechTest : public WindowTest {
protected:
  gamewindow::TChessForm& Open() {
    gamewindow::TChessForm& form = MakeForm();
    Settings.AudioType = 3;
    Settings.WhiteVoice = 1;
    Settings.BlackVoice = 0;
    return form;
  }
  bool Heard(const std::string& name) const {
    const auto names = sound_.Names();
    return std::find(names.begin(), names.end(), name) != names.end();
  }
  RecordingSound sound_;
};

TEST_F(SpeechTest, AMoveIsSpokenInTheVoiceOfTheSideThatMadeIt) {
  gamewindow::TChessForm& form = Open();
  ASSERT_TRUE(Play("e2e4"));
  sound_.played.clear();
  form.SpeakLastMove();
  EXPECT_EQ(sound_.Names(), (std::vector<std::string>{"FWhite.wav", "FPawn.wav", "FOn.wav", "Fe.wav", "F2.wav",
                                                      "FTo.wav", "Fe.wav", "F4.wav"}));
  for (const auto& p : sound_.played) EXPECT_EQ(p.Flags, platform::kSndSync);
}

TEST_F(SpeechTest, ACheckByBlackIsSaidInBlacksVoiceWithoutWaiting) {
  gamewindow::TChessForm& form = Open();
  for (const char* m : {"e2e4", "e7e5", "f2f3"}) ASSERT_TRUE(Play(m));
  ASSERT_TRUE(Play("d8h4"));
  sound_.played.clear();
  form.PlayStatusSound(msCheck);
  ASSERT_EQ(sound_.played.size(), 1u);
  EXPECT_EQ(sound_.played[0].Name, "Mcheck.wav");
  EXPECT_EQ(sound_.played[0].Flags, platform::kSndAsync);
  sound_.played.clear();
  form.PlayStatusSound(msTimeExpired);
  EXPECT_EQ(sound_.Names(), (std::vector<std::string>{"ding.wav"}));
}

TEST_F(SpeechTest, BeforeTheFirstMoveNothingIsSaidButTheStatusNamesTheSide) {
  gamewindow::TChessForm& form = Open();
  form.SpeakLastMove();
  EXPECT_TRUE(sound_.played.empty());
  form.SpeakStatus();
  EXPECT_EQ(sound_.Names(), (std::vector<std::string>{"MWhite.wav"}));
}

TEST_F(SpeechTest, WithSoundEffectsOnlyPiecesAndTheClockSoundButNoWordIsSaid) {
  gamewindow::TChessForm& form = MakeForm();
  Settings.AudioType = 1;
  Settings.AutoPress = false;
  ASSERT_TRUE(form.EnterMove("e2e4"));
  EXPECT_TRUE(Heard("memory")); // the place sound
  form.ClockChange();
  EXPECT_TRUE(Heard("click.wav"));
  for (const auto& name : sound_.Names()) EXPECT_TRUE(name == "memory" || name == "click.wav") << name;
}

TEST_F(SpeechTest, ThePlaceSoundWaitsForAStatusWordToEnd) {
  gamewindow::TChessForm& form = MakeForm();
  ASSERT_TRUE(form.PlaceSoundLoaded);
  sound_.busyCalls = 3;
  form.PlayPlaceSound();
  EXPECT_EQ(sound_.calls, 4);
  EXPECT_EQ(sound_.Names(), (std::vector<std::string>{"memory"}));
  EXPECT_EQ(sound_.played[0].Flags, platform::kSndMemory | platform::kSndNoStop);
}

TEST_F(SpeechTest, WithoutAnAudioDeviceThePlaceSoundGivesUpAtOnce) {
  gamewindow::TChessForm& form = MakeForm();
  sound_.device = false;
  sound_.busyCalls = 1000000; // would fail for ever: "no stop" against a sound that never ends
  form.PlayPlaceSound();
  EXPECT_LE(sound_.calls, 1);
  EXPECT_TRUE(sound_.played.empty());
}

TEST_F(SpeechTest, ThePlaceSoundRetriesAreBounded) {
  gamewindow::TChessForm& form = MakeForm();
  sound_.busyCalls = 1000000;
  form.PlayPlaceSound();
  EXPECT_LT(sound_.calls, 1000);
  EXPECT_TRUE(sound_.played.empty());
}

TEST_F(SpeechTest, SoundFilesAreFoundInTheProgramDirectoryIgnoringCase) {
  gamewindow::TChessForm& form = MakeForm();
  std::filesystem::rename(ProgramDir() + "ding.wav", ProgramDir() + "DING.WAV");
  EXPECT_TRUE(form.PlaySoundAsync("ding.wav"));
  EXPECT_EQ(sound_.Names(), (std::vector<std::string>{"DING.WAV"}));
  EXPECT_FALSE(form.PlaySoundAsync("nosuch.wav"));
}

TEST_F(SpeechTest, SoundFilesAreNeverTakenFromTheCurrentDirectory) {
  gamewindow::TChessForm& form = MakeForm();
  const std::filesystem::path games = root_ / "games";
  std::filesystem::create_directories(games);
  WriteText((games / "Mcheck2.wav").string(), "RIFF");
  const auto previous = std::filesystem::current_path();
  std::filesystem::current_path(games);
  EXPECT_FALSE(form.PlaySoundAsync("Mcheck2.wav"));
  std::filesystem::current_path(previous);
}

} // namespace
