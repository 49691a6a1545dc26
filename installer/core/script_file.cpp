/*
 * Turns a script into lines in memory: LoadScriptLines maps the DOS name to a host path, reads the
 * whole file and hands its bytes to SplitScriptLines.
 */
#include "installer/core/script_file.h"


#include "platform/dos_paths.h"
#include "platform/file_io.h"
#include "settings/strings/text_functions.h"

std::vector<std::string> SplitScriptLines(std::string_view data) {
    std::vector<std::string> lines = platform::SplitTextLines(data);
    for (std::string& line : lines) line = settings::CutText(line);
    return lines;
}

std::optional<std::vector<std::string>> LoadScriptLines(const std::string& dosName) {
    std::optional<std::string> host = platform::ToHostPath(dosName);
    // A name without a host path and a failed read give the same nullopt.
    if (!host) return std::nullopt;
    std::optional<std::string> data = platform::ReadFileBytes(*host);
    if (!data) return std::nullopt;
    return SplitScriptLines(*data);
}
