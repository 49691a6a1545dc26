#pragma once
// Our stand-in for Program Manager's command interface: it takes the bracketed
// commands ("[CreateGroup(Games)][AddItem(C:\VRD\VRD16.EXE,Vardel)]") and answers a
// group request with the group line and one line per item. Groups and items are kept
// in a file in the Windows directory ("PROGMAN.DAT"), written through a temporary file
// and a rename; every call reads it afresh.

#include <optional>
#include <string>
#include <vector>

namespace installer::progman {

struct ProgManEntry {
  std::string name;
  std::string arguments;  // the AddItem argument list as sent
};

struct ProgManGroup {
  std::string name;
  std::vector<ProgManEntry> items;
};

class ProgManService {
 public:
  explicit ProgManService(std::string hostFile);

  // Runs every command of the text; true when all of them succeeded.
  virtual ~ProgManService() = default;
  virtual bool Execute(const std::string& commands);
  // The reply for a group: "\"Games\",2" CRLF, then "\"name\",arguments" CRLF per
  // item; nothing when there is no such group.
  virtual std::optional<std::string> Request(const std::string& group) const;

  std::vector<ProgManGroup> Groups() const;  // as stored

 private:
  bool RunOne(const std::string& command, const std::vector<std::string>& args,
              std::vector<ProgManGroup>& groups);
  bool Save(const std::vector<ProgManGroup>& groups) const;

  std::string file_;
  std::string active_;  // the conversation's active group
};

// The file of the service on this machine: PROGMAN.DAT in the Windows directory.
std::optional<std::string> DefaultProgManFile();

}  // namespace installer::progman
