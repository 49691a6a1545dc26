#pragma once
// The installer's conversation with Program Manager: start, connect, execute commands,
// ask for a group, disconnect, stop.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "installer/core/script_items.h"
#include "installer/progman/progman_service.h"

namespace installer::progman {

// Where a conversation finds the service; nothing when there is none (tests install
// their own).
using ProgManServiceFactory = std::function<std::unique_ptr<ProgManService>()>;
void SetProgManServiceFactory(ProgManServiceFactory factory);  // empty: the default

// "[" command "(" argument ")]"; nothing when the argument holds ")", "]" or a line
// break, which would end the command early or start another.
std::optional<std::string> ProgManCommand(std::string_view command, std::string_view argument);

// Moves past the next blank and all blanks after it; empty when there is no blank.
std::string_view SkipToken(std::string_view text);

class ProgManClient {
 public:
  bool DdeStart();
  bool ProgManConnect();
  bool ProgManExecute(const std::string& command);
  // 0 no such group, 1 a group without items, 2 a group with items.
  int ProgManGroupState(const std::string& group);
  void ProgManDisconnect();
  void DdeStop();

 private:
  bool started_ = false;
  std::unique_ptr<ProgManService> conversation_;
};

// The steps of the install and uninstall runs over explicit inputs.
struct ProgManSteps {
  std::function<bool(const std::string& condition)> evaluate;
  std::function<std::string(const std::string& text)> expand;
  std::function<std::string(const std::string& arguments)> itemName;  // second field
  std::function<void(const std::string& line)> log;
};

enum class ProgManUpdate {
  kNoService,  // no conversation: the list stays, nothing is said
  kDone,
  kFailed,     // a CreateGroup or AddItem failed; the other items were still tried
};

// Creates the groups and items of the list, taking each off it.
ProgManUpdate UpdateProgManItems(ProgManClient& client, TRecordList<TProgManItem>& items,
                        std::string& lastGroup, const ProgManSteps& steps);

// Deletes the listed items, and the groups they leave empty (never "StartUp").
void UninstallProgManItems(ProgManClient& client, TRecordList<TProgManItem>& items,
                           const std::function<bool(const std::string&)>& evaluate);

}  // namespace installer::progman
