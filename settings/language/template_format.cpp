/*
 * Formats templates with typed arguments, without ever passing the pattern itself to snprintf.
 * TryFormatTemplate scans the pattern from left to right, fills a Directive and hands it with one
 * argument to Apply, which converts by type and pads. One failure anywhere drops the output built
 * so far; FormatTemplate then returns the pattern itself. TemplateFits runs the same scan on dummy
 * values, so both agree on what fits.
 */
#include "settings/language/template_format.h"

#include <cmath>
#include <cstdio>
#include <vector>

namespace settings {
namespace {

constexpr int kMaxWidth = 255;

// Width and precision of -1 mean not given, which differs from a given 0: "%.0s" yields an empty
// text, "%s" the whole one.
struct Directive {
    bool leftAlign = false;
    int width = -1;
    int precision = -1;
    char type = 0;  // lower case
};

// Reads up to three decimal digits; more than kMaxWidth is refused.
bool ReadNumber(std::string_view p, std::size_t& i, int& value) {
    // i moves past the digits read, even on failure, so a caller that wants to try another reading
    // must restore it. No digits at all also counts as failure.
    std::size_t start = i;
    long long v = 0;
    while (i < p.size() && p[i] >= '0' && p[i] <= '9') {
        v = v * 10 + (p[i] - '0');
        if (v > kMaxWidth) return false;
        ++i;
    }
    value = static_cast<int>(v);
    return i > start;
}

// Lengths count bytes. Width 5 puts three blanks before "42", or after it when left-aligned;
// longer text is not cut.
std::string Pad(std::string body, const Directive& d) {
    if (d.width > 0 && body.size() < static_cast<std::size_t>(d.width)) {
        std::string fill(d.width - body.size(), ' ');
        body = d.leftAlign ? body + fill : fill + body;
    }
    return body;
}

// The sign is set aside and not counted: "-42" with precision 4 becomes "-0042".
std::string ZeroExtend(std::string digits, int precision) {
    bool negative = !digits.empty() && digits[0] == '-';
    std::string magnitude = negative ? digits.substr(1) : digits;
    if (precision > 0 && magnitude.size() < static_cast<std::size_t>(precision))
        magnitude.insert(0, precision - magnitude.size(), '0');
    return negative ? "-" + magnitude : magnitude;
}

std::string FormatReal(double v, const Directive& d) {
    if (!std::isfinite(v)) return std::isnan(v) ? "NAN" : (v > 0 ? "INF" : "-INF");
    char buf[640];
    int prec = d.precision;
    switch (d.type) {
        case 'f':
        case 'n': {
            // Keeps the text within buf: below 1e300 there are at most 300 integer digits, plus
            // sign, point, 255 decimals and the closing NUL, 558 in all.
            if (std::fabs(v) >= 1e300) return "INF";
            std::snprintf(buf, sizeof buf, "%.*f", prec < 0 ? 2 : prec, v);
            std::string s = buf;
            if (d.type == 'f') return s;
            std::size_t start = s[0] == '-' ? 1 : 0;
            std::size_t dot = s.find('.');
            std::size_t end = dot == std::string::npos ? s.size() : dot;
            // Inserts from the right so that earlier positions stay valid: "-1234567.00" becomes
            // "-1234,567.00", then "-1,234,567.00". The start + 3 limit keeps a comma from
            // following the sign.
            for (std::size_t pos = end; pos > start + 3; pos -= 3) s.insert(pos - 3, ",");
            return s;
        }
        case 'e': {
            // Precision counts significant digits here, while %E counts those after the point,
            // hence one less.
            std::snprintf(buf, sizeof buf, "%.*E", prec < 1 ? 14 : prec - 1, v);
            std::string s = buf;
            // In "1.5E+05" four characters remain from the E on, so a 0 goes in after the sign:
            // "1.5E+005".
            std::size_t e = s.find('E');
            // Three exponent digits, as the class library writes them.
            if (e != std::string::npos && s.size() - e == 4) s.insert(e + 2, "0");
            return s;
        }
        default:
            std::snprintf(buf, sizeof buf, "%.*G", prec < 1 || prec > 15 ? 15 : prec, v);
            return buf;
    }
}

std::optional<std::string> Apply(const Directive& d, const FormatArg& arg) {
    switch (d.type) {
        case 'd':
        case 'u':
        case 'x': {
            const auto* n = std::get_if<std::int64_t>(&arg);
            if (!n) return std::nullopt;
            std::string digits;
            if (d.type == 'd') {
                digits = std::to_string(*n);
            } else {
                // Values in the 32-bit range wrap as 32 bits: -1 in hexadecimal gives FFFFFFFF,
                // not sixteen Fs.
                std::uint64_t u = (*n >= INT32_MIN && *n <= INT32_MAX)
                                      ? static_cast<std::uint32_t>(static_cast<std::int32_t>(*n))
                                      : static_cast<std::uint64_t>(*n);
                if (d.type == 'u') {
                    digits = std::to_string(u);
                } else {
                    static const char kHex[] = "0123456789ABCDEF";
                    do {
                        digits.insert(digits.begin(), kHex[u & 15]);
                        u >>= 4;
                    } while (u);
                }
            }
            return Pad(ZeroExtend(digits, d.precision), d);
        }
        case 's': {
            const auto* s = std::get_if<std::string>(&arg);
            if (!s) return std::nullopt;
            std::string text = *s;
            if (d.precision >= 0 && text.size() > static_cast<std::size_t>(d.precision))
                text.resize(d.precision);
            return Pad(std::move(text), d);
        }
        case 'e':
        case 'f':
        case 'g':
        case 'n': {
            const auto* v = std::get_if<double>(&arg);
            if (!v) return std::nullopt;
            return Pad(FormatReal(*v, d), d);
        }
        default:
            return std::nullopt;
    }
}

}  // namespace

char FormatArgKind(const FormatArg& arg) {
    if (std::holds_alternative<std::int64_t>(arg)) return 'd';
    if (std::holds_alternative<double>(arg)) return 'f';
    return 's';
}

std::optional<std::string> TryFormatTemplate(std::string_view p, std::span<const FormatArg> args) {
    std::string out;
    std::size_t next = 0;
    std::size_t i = 0;
    while (i < p.size()) {
        char c = p[i++];
        if (c != '%') {
            out += c;
            continue;
        }
        if (i < p.size() && p[i] == '%') {
            out += '%';
            ++i;
            continue;
        }
        Directive d;
        int number = 0;
        std::size_t save = i;
        // A number is an index only when a colon follows; otherwise it is read again as the width.
        // The index is zero-based and moves next for later directives too: "%1:s %s" takes
        // arguments 1 and 2.
        if (ReadNumber(p, i, number) && i < p.size() && p[i] == ':') {
            next = static_cast<std::size_t>(number);
            ++i;
        } else {
            i = save;
        }
        if (i < p.size() && p[i] == '-') {
            d.leftAlign = true;
            ++i;
        }
        if (i < p.size() && p[i] >= '0' && p[i] <= '9' && !ReadNumber(p, i, d.width)) return std::nullopt;
        if (i < p.size() && p[i] == '.') {
            ++i;
            if (!ReadNumber(p, i, d.precision)) return std::nullopt;
        }
        // A lone "%" at the end, as in "100%", fails here, and FormatTemplate returns such a text
        // unchanged.
        if (i >= p.size()) return std::nullopt;
        char t = p[i++];
        d.type = (t >= 'A' && t <= 'Z') ? static_cast<char>(t - 'A' + 'a') : t;
        if (next >= args.size()) return std::nullopt;
        std::optional<std::string> piece = Apply(d, args[next++]);
        if (!piece) return std::nullopt;
        out += *piece;
    }
    return out;
}

std::string FormatTemplate(std::string_view pattern, std::span<const FormatArg> args) {
    std::optional<std::string> r = TryFormatTemplate(pattern, args);
    return r ? std::move(*r) : std::string(pattern);
}

std::string FormatTemplate(std::string_view pattern, std::initializer_list<FormatArg> args) {
    return FormatTemplate(pattern, std::span<const FormatArg>(args.begin(), args.size()));
}

bool TemplateFits(std::string_view pattern, std::string_view argKinds) {
    // Dummy values are enough, since Apply fails on an argument's kind and not on its value.
    std::vector<FormatArg> args;
    for (char k : argKinds) {
        if (k == 'd') args.emplace_back(std::int64_t{0});
        else if (k == 'f') args.emplace_back(0.0);
        else args.emplace_back(std::string());
    }
    return TryFormatTemplate(pattern, args).has_value();
}

}  // namespace settings
