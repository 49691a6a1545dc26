#include "installer/system/fot_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace installer::system {

namespace {
constexpr const char* kSignature = "VardelPrame font resource 1";
}

bool CreateFotFile(const std::string& resourceHostPath, const std::string& trueTypeFile) {
  if (trueTypeFile.empty() || trueTypeFile.find_first_of("\r\n") != std::string::npos) {
    return false;
  }
  const std::string text = std::string(kSignature) + "\r\n" + trueTypeFile + "\r\n";
  std::string temp = resourceHostPath + ".XXXXXX";
  const int fd = mkstemp(temp.data());
  if (fd < 0) return false;
  fchmod(fd, 0644);
  const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  const bool closed = ::close(fd) == 0;
  if (!written || !closed || std::rename(temp.c_str(), resourceHostPath.c_str()) != 0) {
    std::remove(temp.c_str());
    return false;
  }
  return true;
}

std::optional<std::string> ReadFotFile(const std::string& resourceHostPath) {
  std::ifstream in(resourceHostPath, std::ios::binary);
  std::string signature, name;
  if (!in || !std::getline(in, signature) || !std::getline(in, name)) return std::nullopt;
  auto trimCr = [](std::string& s) {
    if (!s.empty() && s.back() == '\r') s.pop_back();
  };
  trimCr(signature);
  trimCr(name);
  if (signature != kSignature || name.empty()) return std::nullopt;
  return name;
}

}  // namespace installer::system
