/*
 * Runs bracketed Program Manager commands against groups and items kept in a text file. Execute
 * loads the file, passes each command to RunOne, which changes the loaded copy, and saves that
 * copy only when every command succeeded. The active group is held in the object and not in the
 * file, so CreateGroup or ShowGroup has to come before AddItem, ReplaceItem or DeleteItem on the
 * same object. Group and item names are matched ignoring case. Request and Groups load the file
 * without changing it.
 */
#include "installer/progman/progman_service.h"

#include <filesystem>
#include <fstream>

#include "platform/dos_paths.h"
#include "platform/file_io.h"
#include "platform/path_text.h"

namespace installer::progman {

namespace {

// A file that cannot be opened gives no groups, the same as an empty one. Lines without a tab, of
// another kind, or with an item before the first group are skipped.
std::vector<ProgManGroup> Load(const std::string& file) {
  std::vector<ProgManGroup> groups;
  std::ifstream in(file, std::ios::binary);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const size_t tab = line.find('\t');
    if (tab == std::string::npos) continue;
    const std::string kind = line.substr(0, tab);
    std::string rest = line.substr(tab + 1);
    if (kind == "GROUP") {
      groups.push_back({rest, {}});
    } else if (kind == "ITEM" && !groups.empty()) {
      // The name ends at the first tab and the rest is the argument list. This holds because
      // AddItem refuses lists with a tab in them, and the name comes from the list.
      const size_t tab2 = rest.find('\t');
      if (tab2 == std::string::npos) continue;
      groups.back().items.push_back({rest.substr(0, tab2), rest.substr(tab2 + 1)});
    }
  }
  return groups;
}

// The result points into groups, so adding or erasing a group can invalidate it; CreateGroup
// therefore searches again after its push_back. Null means no such group.
ProgManGroup* FindGroup(std::vector<ProgManGroup>& groups, const std::string& name) {
  for (auto& g : groups) {
    if (platform::EqualsIgnoreCase(g.name, name)) return &g;
  }
  return nullptr;
}

// The fields of an argument list: commas separate, double quotes group.
std::vector<std::string> SplitArguments(const std::string& text) {
  // Starting with one field means that even an empty text gives one empty field.
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (const char c : text) {
    // Quotes are dropped and only protect commas: "C:\A,B\X.EXE",Game gives C:\A,B\X.EXE and Game.
    if (c == '"') {
      quoted = !quoted;
    } else if (c == ',' && !quoted) {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  for (auto& f : fields) {
    const size_t b = f.find_first_not_of(' ');
    const size_t e = f.find_last_not_of(' ');
    f = b == std::string::npos ? std::string() : f.substr(b, e - b + 1);
  }
  return fields;
}

// Only the first match goes; a second item of the same name stays.
bool Erase(std::vector<ProgManEntry>& items, const std::string& name) {
  for (auto it = items.begin(); it != items.end(); ++it) {
    if (platform::EqualsIgnoreCase(it->name, name)) {
      items.erase(it);
      return true;
    }
  }
  return false;
}

// Tabs and line ends separate the fields and records of the stored file, so a text holding one
// would read back as something else.
bool Clean(const std::string& text) { return text.find_first_of("\t\r\n") == std::string::npos; }

}  // namespace

ProgManService::ProgManService(std::string hostFile) : file_(std::move(hostFile)) {}

std::vector<ProgManGroup> ProgManService::Groups() const { return Load(file_); }

bool ProgManService::Execute(const std::string& commands) {
  std::vector<ProgManGroup> groups = Load(file_);
  bool ok = true, any = false;
  size_t pos = 0;
  while ((pos = commands.find('[', pos)) != std::string::npos) {
    const size_t end = commands.find(']', pos);
    // A malformed command ends the run here without saving, so the commands before it do not reach
    // the file either.
    if (end == std::string::npos) return false;
    const std::string command = commands.substr(pos + 1, end - pos - 1);
    pos = end + 1;
    const size_t open = command.find('(');
    // The last ")" closes the argument, so AddItem(C:\A(1)\X.EXE) keeps the inner pair.
    const size_t close = command.rfind(')');
    if (open == std::string::npos || close == std::string::npos || close < open) return false;
    const std::string name = command.substr(0, open);
    const std::string args = command.substr(open + 1, close - open - 1);
    std::vector<std::string> fields = SplitArguments(args);
    // The raw list keeps the quotes and spaces that SplitArguments removes; it is what gets stored
    // and what Request sends back.
    if (name == "AddItem") fields.insert(fields.begin(), args);  // keep the list as sent
    any = true;
    if (!RunOne(name, fields, groups)) ok = false;
  }
  // A text without any command counts as a failure and writes nothing.
  return any && ok && Save(groups);
}

bool ProgManService::RunOne(const std::string& command, const std::vector<std::string>& args,
                            std::vector<ProgManGroup>& groups) {
  auto is = [&](const char* name) { return platform::EqualsIgnoreCase(command, name); };
  const std::string first = args.empty() ? std::string() : args[0];
  if (is("CreateGroup")) {
    if (first.empty() || !Clean(first)) return false;
    if (!FindGroup(groups, first)) groups.push_back({first, {}});
    // An existing group is no error; it becomes active under its stored spelling.
    active_ = FindGroup(groups, first)->name;
    return true;
  }
  if (is("ShowGroup")) {
    ProgManGroup* g = FindGroup(groups, first);
    if (g) active_ = g->name;
    return g != nullptr;
  }
  if (is("DeleteGroup")) {
    for (auto it = groups.begin(); it != groups.end(); ++it) {
      if (platform::EqualsIgnoreCase(it->name, first)) {
        groups.erase(it);
        return true;
      }
    }
    return false;
  }
  // The active group is kept by name and looked up for each command, so after its deletion item
  // commands fail instead of using a stale pointer.
  ProgManGroup* active = FindGroup(groups, active_);
  if (!active) return false;
  if (is("AddItem")) {
    // args[0]: the list as sent; args[1]: the command line; args[2]: the item name.
    if (args.size() < 2 || args[1].empty() || !Clean(first)) return false;
    std::string name = args.size() > 2 ? args[2] : std::string();
    // Without a name the program file supplies it: C:\VRD\VRD16.EXE becomes VRD16.
    if (name.empty()) name = platform::ChangeFileExt(platform::ExtractFileName(args[1]), "");
    active->items.push_back({name, first});
    return true;
  }
  // ReplaceItem just removes the old entry; an AddItem sent after it puts the new one at the end.
  // A missing item is a failure, so an AddItem in the same Execute text would not be saved.
  if (is("ReplaceItem") || is("DeleteItem")) return Erase(active->items, first);
  return false;
}

bool ProgManService::Save(const std::vector<ProgManGroup>& groups) const {
  // Without groups there is nothing to keep: no empty file stays behind.
  if (groups.empty()) {
    // Removing a file that does not exist sets no error, so this succeeds as well.
    std::error_code ec;
    std::filesystem::remove(file_, ec);
    return !ec;
  }
  std::string text;
  for (const auto& g : groups) {
    text += "GROUP\t" + g.name + "\r\n";
    for (const auto& i : g.items) text += "ITEM\t" + i.name + "\t" + i.arguments + "\r\n";
  }
  return platform::WriteFileAtomic(file_, text);
}

std::optional<std::string> ProgManService::Request(const std::string& group) const {
  std::vector<ProgManGroup> groups = Load(file_);
  const ProgManGroup* g = FindGroup(groups, group);
  if (!g) return std::nullopt;
  std::string reply = "\"" + g->name + "\"," + std::to_string(g->items.size()) + "\r\n";
  for (const auto& i : g->items) reply += "\"" + i.name + "\"," + i.arguments + "\r\n";
  return reply;
}

std::optional<std::string> DefaultProgManFile() {
  const std::string windows = platform::WindowsDirectory();
  if (!platform::DirectoryExists(windows)) return std::nullopt;
  return platform::ToHostPath(windows + "\\PROGMAN.DAT");
}

}  // namespace installer::progman
