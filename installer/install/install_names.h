// How the installer names what it copies: the target of a found source file, the
// destination directory of a component and the directory a source pattern moves ~INST to.
#pragma once

#include <string>
#include <string_view>

namespace installer::install {

// The extension of the last name of path with its dot, from the last "." that follows
// every "\" and ":" (and "/"); empty when there is none.
std::string NameExtension(std::string_view path);

// Everything up to and including the last "\", "/" or ":"; empty for a bare name.
std::string DirectoryPart(std::string_view path);

// The target file for the source file name placed at destination: the destination's
// directory, then its base name (or the source's, when that is empty or a wildcard),
// then its extension (or the source's, likewise).
std::string TargetFileName(std::string_view sourceName, std::string_view destination);

// A compressed file's target ending in "_" gets the missing last character its header
// stores, when that is a letter A to Z; anything else keeps the "_".
std::string RestoreCompressedName(std::string target, char lastChar);

// Whether a destination that is not a directory is still meant as one: it holds none
// of ".", "*" and "?".
bool LooksLikeDirectory(std::string_view destination);

// name taken in dir (MakeAbsolute); below a Linux directory the backslashes of a
// script's relative name separate as its slashes do.
std::string SourceInDirectory(std::string_view dir, std::string_view name);

}  // namespace installer::install
