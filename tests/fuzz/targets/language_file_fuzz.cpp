// A language file: its messages and tips, the form texts of [Objects] taken apart as the
// forms take them (captions, item lists, shortcuts), and the message templates formatted.
#include "settings/language/form_text.h"
#include "settings/language/language_file.h"
#include "settings/language/template_format.h"
#include "settings/store/settings_record.h"
#include "tests/fuzz/support/fuzz_drives.h"
#include "tests/fuzz/support/fuzz_input.h"

// Stores the input as a language file inside the drives folder, makes it the current language and
// runs the readers over it. Their results are dropped, so a run fails by crashing or at the
// closing check of the outside folder. Directory and language name have to be set before the file
// is opened.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::FuzzDrives& drives = fuzz::FuzzDrives::Get();
  drives.Reset();
  drives.WriteDosFile("C:\\LANG\\Fuzz.lng", fuzz::AsText(data, size));
  settings::SetLanguageDirectory((drives.Drives() / "c" / "LANG").string() + "/");
  settings::Settings.Language = "Fuzz";
  settings::OpenLanguageFile();
  for (uint16_t n : {1005, 1017, 1018, 2001, 2003, 2014, 2071}) {
    const std::string text = settings::GetMessageText(n);
    // The same text and number are passed whatever placeholders the file's template holds, so the
    // two may disagree.
    settings::FormatTemplate(text, {settings::TextArg("argument"), settings::IntArg(42)});
    settings::TemplateFits(text, "s");
  }
  settings::GetSectionText("Game Tips", 1);
  for (const settings::LanguageObjectEntry& e : settings::ReadLanguageObjects()) {
    // A key without a dot gives npos, and substr then takes the whole key as the form name.
    const std::size_t dot = e.key.find('.');
    settings::IsLanguageFormName(e.key.substr(0, dot));
    settings::CaptionAndRest parts = settings::SplitCaption(e.value);
    std::vector<std::string> items(4, "item");
    settings::SetStringsText(items, e.value);
    const settings::TShortCut shortcut = settings::TextToShortCut(parts.rest);
    settings::ShortCutToText(shortcut);
  }
  settings::ReadLanguageStatus("Fuzz");
  settings::CloseLanguageFile();
  // The directory setting outlives this call, and the next input runs in the same process.
  settings::SetLanguageDirectory("");
  drives.CheckOutside();
  return 0;
}
