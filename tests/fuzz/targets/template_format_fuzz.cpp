// The template formatter with a template from outside: whether it fits its arguments
// must agree with whether it formats, and a template that does not fit comes back as it is.
#include <cstdio>
#include <cstdlib>

#include "settings/language/template_format.h"
#include "tests/fuzz/support/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Picker in(fuzz::AsText(data, size));
  std::string kinds;
  std::vector<settings::FormatArg> args;
  const uint8_t count = in.Byte() % 5;
  for (int i = 0; i < count; ++i) {
    const uint8_t b = in.Byte();
    switch (b % 3) {
    case 0: args.push_back(settings::TextArg(std::string(b % 7, 'x'))); kinds += 's'; break;
    case 1: args.push_back(settings::IntArg(int64_t(b) * (b & 1 ? -1 : 1) * 1000003)); kinds += 'd'; break;
    default: args.push_back(settings::FormatArg(double(b) / 7.0 * (b & 1 ? -1e9 : 1))); kinds += 'f'; break;
    }
  }
  const std::string_view pattern = in.Rest();
  const std::optional<std::string> formatted = settings::TryFormatTemplate(pattern, args);
  if (settings::TemplateFits(pattern, kinds) != formatted.has_value()) {
    std::fprintf(stderr, "fits and formats disagree for \"%.*s\" with \"%s\"\n", int(pattern.size()), pattern.data(),
                 kinds.c_str());
    std::abort();
  }
  if (!formatted && settings::FormatTemplate(pattern, args) != pattern) std::abort();
  return 0;
}
