#pragma once
// The full name of a TrueType font from its "name" table.

#include <string>

namespace installer::system {

// The text of the first name record with platform 3 and name identifier 4, one
// character per big-endian 16-bit unit (its low byte); empty when there is none or the
// file is not readable. Every offset is checked against the file's size.
std::string ReadTrueTypeFullName(const std::string& hostPath);

}  // namespace installer::system
