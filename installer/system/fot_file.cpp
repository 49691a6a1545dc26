/*
 * Writes and reads a two-line text file that pairs a fixed signature with a TrueType file name.
 */
#include "installer/system/fot_file.h"

#include <fstream>

#include "platform/file_io.h"

namespace installer::system {

namespace {
constexpr const char* kSignature = "VardelPrame font resource 1";
}

bool CreateFotFile(const std::string& resourceHostPath, const std::string& trueTypeFile) {
  // A line break inside the name would end the second line early, and ReadFotFile would return a
  // cut name.
  if (trueTypeFile.empty() || trueTypeFile.find_first_of("\r\n") != std::string::npos) {
    return false;
  }
  const std::string text = std::string(kSignature) + "\r\n" + trueTypeFile + "\r\n";
  return platform::WriteFileAtomic(resourceHostPath, text);
}

std::optional<std::string> ReadFotFile(const std::string& resourceHostPath) {
  std::ifstream in(resourceHostPath, std::ios::binary);
  std::string signature, name;
  if (!in || !std::getline(in, signature) || !std::getline(in, name)) return std::nullopt;
  // getline stops at the LF and keeps the CR before it, which would make the signature comparison
  // fail.
  auto trimCr = [](std::string& s) {
    if (!s.empty() && s.back() == '\r') s.pop_back();
  };
  trimCr(signature);
  trimCr(name);
  if (signature != kSignature || name.empty()) return std::nullopt;
  return name;
}

}  // namespace installer::system
