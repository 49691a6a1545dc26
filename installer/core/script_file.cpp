#include "installer/core/script_file.h"


#include "platform/dos_paths.h"
#include "platform/file_io.h"
#include "settings/strings/text_functions.h"

std::vector<std::string> SplitScriptLines(std::string_view data) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < data.size()) {
        std::size_t end = data.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = data.size();
        lines.push_back(settings::CutText(data.substr(start, end - start)));
        if (end + 1 < data.size() && data[end] == '\r' && data[end + 1] == '\n') ++end;
        start = end + 1;
    }
    return lines;
}

std::optional<std::vector<std::string>> LoadScriptLines(const std::string& dosName) {
    std::optional<std::string> host = platform::ToHostPath(dosName);
    if (!host) return std::nullopt;
    std::optional<std::string> data = platform::ReadFileBytes(*host);
    if (!data) return std::nullopt;
    return SplitScriptLines(*data);
}
