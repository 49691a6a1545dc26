#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

// The one formatter for templates that come from outside the program (the language file).
// Directives: "%%", and "%" [index ":"] ["-"] [width] ["." precision] type, with the types
// d (integer), u (unsigned), x (hexadecimal), s (text), f, e, g and n (real; n with
// thousands separators), in either case. Each directive takes the next argument (or the
// one its index names) and must match its kind; width and precision are at most 255.
// A template with any directive that does not fit is returned as it stands.

namespace settings {

using FormatArg = std::variant<std::int64_t, double, std::string>;

// Kinds of argument, as written in message signatures: 's' text, 'd' integer, 'f' real.
char FormatArgKind(const FormatArg& arg);

// The formatted text, or nothing when a directive does not fit the arguments.
std::optional<std::string> TryFormatTemplate(std::string_view pattern, std::span<const FormatArg> args);

// The formatted text, or the template itself when it does not fit.
std::string FormatTemplate(std::string_view pattern, std::span<const FormatArg> args);
std::string FormatTemplate(std::string_view pattern, std::initializer_list<FormatArg> args);

// Whether the template's directives fit arguments of the given kinds ("sdss").
bool TemplateFits(std::string_view pattern, std::string_view argKinds);

// Shorthand for the common arguments.
inline FormatArg TextArg(std::string_view s) { return FormatArg(std::string(s)); }
inline FormatArg IntArg(std::int64_t n) { return FormatArg(n); }

}  // namespace settings
