#pragma once

#include <cstdint>
#include <string_view>

// Loading and saving the live record through the current settings file.

namespace settings {

void SetSettingsFile(std::string_view fileName);

// Defaults, then every key of the file; an empty name keeps the current settings file.
// Values are taken without range limits; users clamp where a value sizes or divides.
void LoadSettings(std::string_view fileName = {});

// Writes every key except RandSeed, MainMenu and Debug, and the figurine map of the
// current figure font. Write failures are not reported.
void SaveSettings();

// Receives the RandSeed value of a settings file that holds one; the program points it at
// its random generator. Without a receiver the key is ignored.
using RandSeedReceiver = void (*)(std::int32_t seed);
RandSeedReceiver SetRandSeedReceiver(RandSeedReceiver receiver);

}  // namespace settings
