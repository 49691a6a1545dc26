/*
 * Turns lists of groups and items into bracketed command texts and sends them to a ProgManService.
 * Both the install and the uninstall run keep the order start, connect, commands, disconnect,
 * stop; connecting is refused before the start, and a failed connection is followed by a stop. One
 * conversation stays open for a whole run because the service object remembers the active group,
 * and item commands act on that group. The factory that supplies the service is shared by the
 * process and guarded by a mutex.
 */
#include "installer/progman/progman_client.h"

#include <mutex>
#include <sstream>

#include "platform/path_text.h"

namespace installer::progman {

namespace {

std::mutex& FactoryMutex() {
  static std::mutex m;
  return m;
}
ProgManServiceFactory& Factory() {
  static ProgManServiceFactory f;
  return f;
}

// The lock is still held while the factory runs, so a factory must not call
// SetProgManServiceFactory: the mutex is not recursive.
std::unique_ptr<ProgManService> OpenService() {
  std::lock_guard<std::mutex> lock(FactoryMutex());
  if (Factory()) return Factory()();
  const auto file = DefaultProgManFile();
  if (!file) return nullptr;
  return std::make_unique<ProgManService>(*file);
}

}  // namespace

void SetProgManServiceFactory(ProgManServiceFactory factory) {
  std::lock_guard<std::mutex> lock(FactoryMutex());
  Factory() = std::move(factory);
}

std::optional<std::string> ProgManCommand(std::string_view command, std::string_view argument) {
  if (argument.find_first_of(")]\r\n") != std::string_view::npos) return std::nullopt;
  std::string text = "[";
  text += command;
  text += "(";
  text += argument;
  text += ")]";
  return text;
}

// The result is a view into text and lives no longer than its characters. A leading blank counts
// as the next one, so " AB" gives "AB".
std::string_view SkipToken(std::string_view text) {
  const size_t blank = text.find(' ');
  if (blank == std::string_view::npos) return {};
  const size_t next = text.find_first_not_of(' ', blank);
  return next == std::string_view::npos ? std::string_view() : text.substr(next);
}

bool ProgManClient::DdeStart() {
  started_ = true;
  return true;
}

bool ProgManClient::ProgManConnect() {
  if (!started_) return false;
  conversation_ = OpenService();
  return conversation_ != nullptr;
}

bool ProgManClient::ProgManExecute(const std::string& command) {
  return conversation_ && conversation_->Execute(command);
}

int ProgManClient::ProgManGroupState(const std::string& group) {
  if (!conversation_ || group.find_first_of(")]\r\n") != std::string::npos) return 0;
  const auto reply = conversation_->Request(group);
  if (!reply) return 0;
  // The group line ends in its item count; every further line is an item. Either sign
  // of an item keeps the group.
  const std::string text = reply->substr(0, 511);
  std::istringstream lines(text);
  std::string first, line;
  std::getline(lines, first);
  if (!first.empty() && first.back() == '\r') first.pop_back();
  // The count follows the last comma, since a group name may hold commas itself. A first line of
  // "Games",2 gives state 2; "Games",0 with no item lines gives state 1.
  const size_t comma = first.rfind(',');
  const std::string count = comma == std::string::npos ? std::string() : first.substr(comma + 1);
  bool items = !count.empty() && count.find_first_not_of("0 ") != std::string::npos;
  while (std::getline(lines, line)) {
    if (line != "\r" && !line.empty()) items = true;
  }
  return items ? 2 : 1;
}

void ProgManClient::ProgManDisconnect() { conversation_.reset(); }

void ProgManClient::DdeStop() {
  conversation_.reset();
  started_ = false;
}

ProgManUpdate UpdateProgManItems(ProgManClient& client, TRecordList<TProgManItem>& items,
                                 std::string& lastGroup, const ProgManSteps& steps) {
  if (!client.DdeStart()) return ProgManUpdate::kNoService;
  if (!client.ProgManConnect()) {
    client.DdeStop();
    return ProgManUpdate::kNoService;
  }
  bool result = true;
  // With an empty lastGroup the first non-empty group counts as a change, so CreateGroup is sent
  // and the new conversation gets its active group. Later items of the same group skip that step.
  lastGroup.clear();
  auto execute = [&](const char* command, const std::string& argument) {
    const auto text = ProgManCommand(command, argument);
    return text && client.ProgManExecute(*text);
  };
  while (!items.empty()) {
    TProgManItem item = std::move(items.front());
    items.pop_front();
    // The item has already left the list here, so one whose condition fails is dropped as well.
    if (!steps.evaluate(item.Condition)) continue;
    if (!item.Group.empty()) {
      const std::string group = steps.expand(item.Group);
      if (!platform::EqualsIgnoreCase(group, lastGroup)) {
        steps.log("GROUP " + group);
        lastGroup = group;
        if (!execute("CreateGroup", group)) result = false;
      }
    }
    const std::string arguments = steps.expand(item.Arguments);
    const std::string name = steps.itemName(arguments);
    // ReplaceItem removes an entry of this name so that AddItem does not leave two. It fails when
    // there is none, as on a first install, so its result is not counted.
    execute("ReplaceItem", name);
    if (execute("AddItem", arguments)) {
      steps.log("ITEM " + name);
    } else {
      result = false;
    }
  }
  client.ProgManDisconnect();
  client.DdeStop();
  return result ? ProgManUpdate::kDone : ProgManUpdate::kFailed;
}

void UninstallProgManItems(ProgManClient& client, TRecordList<TProgManItem>& items,
                           const std::function<bool(const std::string&)>& evaluate) {
  if (!client.DdeStart()) return;
  if (!client.ProgManConnect()) {
    client.DdeStop();
    return;
  }
  auto execute = [&](const char* command, const std::string& argument) {
    if (const auto text = ProgManCommand(command, argument)) client.ProgManExecute(*text);
  };
  while (!items.empty()) {
    TProgManItem item = std::move(items.front());
    items.pop_front();
    if (!evaluate(item.Condition)) continue;
    // Asked first because CreateGroup would make a missing group. For an existing group it only
    // selects it, which DeleteItem needs.
    if (client.ProgManGroupState(item.Group) == 0) continue;
    execute("CreateGroup", item.Group);
    execute("DeleteItem", item.Arguments);
    // The state is asked again after the deletion; 1 now means that no item is left in the group.
    if (!platform::EqualsIgnoreCase(item.Group, "StartUp") &&
        client.ProgManGroupState(item.Group) == 1) {
      execute("DeleteGroup", item.Group);
    }
  }
  client.ProgManDisconnect();
  client.DdeStop();
}

}  // namespace installer::progman
