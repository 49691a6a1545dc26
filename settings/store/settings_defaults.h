#pragma once

#include "settings/store/settings_fields.h"
#include "settings/store/settings_record.h"

// Defaults by group, the strength presets and the layout upgrade. Each works on the
// record it is given: the live record or the options dialog's copy.

namespace settings {

// Every field zero, then Version 35, MainMenu on, Debug off, then the group defaults in
// the order Strength, Display, Pieces, Board, Text, Audio, Print, Tips.
void DefaultSettings(TSettings& s);

// The defaults of one group's keys (DefaultPrint also resets FontChars to the "Chess" map).
void DefaultGroup(TSettings& s, SettingGroup group);
void DefaultStrength(TSettings& s);
void DefaultDisplay(TSettings& s);
void DefaultPieces(TSettings& s);
void DefaultBoard(TSettings& s);
void DefaultText(TSettings& s);
void DefaultAudio(TSettings& s);
void DefaultPrint(TSettings& s);
void DefaultTips(TSettings& s);

// The group of an options-dialog page (0 Strength .. 6 Print); General for other pages.
SettingGroup OptionsPageGroup(int page);

void NoviceStrength(TSettings& s);
void AverageStrength(TSettings& s);
void ExpertStrength(TSettings& s);

// Brings a record of an older layout to the current version.
void UpgradeSettings(TSettings& s = Settings);

void CopySettings(const TSettings& source, TSettings& destination);

// A field's default value as the table gives it, set on s.
void SetFieldDefault(TSettings& s, const SettingField& field);

}  // namespace settings
