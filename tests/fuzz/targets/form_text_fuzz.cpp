// Form texts: caption and rest, item lists, and the menus' shortcut texts, whose
// written form must read back as the same shortcut.
#include <cstdio>
#include <cstdlib>

#include "settings/language/form_text.h"
#include "tests/fuzz/support/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(fuzz::AsText(data, size));
  const settings::CaptionAndRest parts = settings::SplitCaption(text);
  std::vector<std::string> items(3, "item");
  settings::SetStringsText(items, text);
  if (items.size() != 3) std::abort();
  for (const std::string& t : {text, parts.rest}) {
    const settings::TShortCut s = settings::TextToShortCut(t);
    if (s.key == 0) continue;
    const std::string written = settings::ShortCutToText(s);
    if (!(settings::TextToShortCut(written) == s)) {
      std::fprintf(stderr, "shortcut \"%s\" is written as \"%s\", which reads otherwise\n", t.c_str(), written.c_str());
      std::abort();
    }
  }
  return 0;
}
