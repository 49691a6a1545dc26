// Script files as lines of raw bytes.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The lines of a text: CR LF, LF and CR each end a line; no line for an ending at the
// very end. Each line is cut to 255 characters.
std::vector<std::string> SplitScriptLines(std::string_view data);

// The lines of the file a DOS path names; empty when it cannot be read.
std::optional<std::vector<std::string>> LoadScriptLines(const std::string& dosName);
