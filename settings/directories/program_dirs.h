#pragma once

#include <string>
#include <string_view>

// The two places the game finds its data files: the directory of its own program file,
// and the directory of the program that WIN.INI [Extensions] registers for game files.

namespace settings {

struct ProgramDirs {
    std::string ProgramDir;  // ends with its separator, or empty
    std::string AssocDir;    // ends with its separator, or empty
};

// The program registered for an extension key ("vrd"), without the " ^pattern" tail;
// empty when the key is missing.
std::string GetAssociatedProgram(std::string_view extensionKey);

// ProgramDir from the running executable, AssocDir from the "vrd" association; AssocDir
// stays empty when both name the same directory ignoring case.
ProgramDirs FindProgramDirs();
// The same from a given program file name, for tests and other callers.
ProgramDirs FindProgramDirsFor(std::string_view programFileName);

// The full name under which the data file exists: in ProgramDir, else in AssocDir (the
// current directory when AssocDir is empty, then made absolute); empty when neither has it.
std::string FindProgramFile(const ProgramDirs& dirs, std::string_view name);

// A sound file: in ProgramDir, else in AssocDir, the name matched ignoring ASCII case
// (an exact spelling wins); never the current directory, which holds the user's games.
// Empty when neither directory has it.
std::string FindSoundFile(const ProgramDirs& dirs, std::string_view name);

}  // namespace settings
