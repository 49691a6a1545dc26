// TMainWindow1's Program Manager steps of the install and uninstall runs.

#include "installer/core/main_window.h"
#include "installer/progman/progman_client.h"
#include "installer/strings/install_strings.h"

namespace pm = installer::progman;

bool TMainWindow1::UpdateProgMan() {
  Status.AddStatusProc(MessageText(123), "Program Manager");
  pm::ProgManClient client;
  pm::ProgManSteps steps;
  steps.evaluate = [this](const std::string& c) { return Evaluate(c); };
  // StringReplaceAll works in place, so it is given a copy and the caller's text stays as it is.
  steps.expand = [this](const std::string& t) {
    std::string s = t;
    StringReplaceAll(s);
    return s;
  };
  // Each NextField call takes a field off the copy; the first result is dropped and the second is
  // the item name.
  steps.itemName = [this](const std::string& arguments) {
    std::string copy = arguments;
    NextField(copy);
    return NextField(copy);
  };
  steps.log = [this](const std::string& line) { AddLogFile(line); };
  // The run takes items off ItemList, so a second call finds them only if there was no service.
  // Both failures return false, but only a failed command reaches WriteError.
  switch (pm::UpdateProgManItems(client, ItemList, Group, steps)) {
    case pm::ProgManUpdate::kNoService:
      return false;
    case pm::ProgManUpdate::kDone:
      return true;
    case pm::ProgManUpdate::kFailed:
      break;
  }
  WriteError(130, "Program Manager");
  return false;
}

void TMainWindow1::UninstallProgMan() {
  pm::ProgManClient client;
  pm::UninstallProgManItems(client, ItemList,
                            [this](const std::string& c) { return Evaluate(c); });
}
