#pragma once
// Font resource files (".FOT"): our own small format naming the TrueType file they
// stand for. Two CRLF lines: the signature "VardelPrame font resource 1" and the
// TrueType file's name as the installer had it.

#include <optional>
#include <string>

namespace installer::system {

// Writes the resource file (through a temporary file and a rename); false on failure.
bool CreateFotFile(const std::string& resourceHostPath, const std::string& trueTypeFile);

// The TrueType file a resource file names; empty when it is not one of ours.
std::optional<std::string> ReadFotFile(const std::string& resourceHostPath);

}  // namespace installer::system
