// TMainWindow1's window state without the window: the run level, the button menu for
// the state, the automatic button keys and the restore-then-report of a failed edit.
#include "installer/core/main_window.h"
#include "installer/log/uninstall_log.h"
#include "installer/window/window_geometry.h"
#include "platform/dos_paths.h"

// Picks the first level that applies: 3 for RebootLevel, 2 for RestartLevel, then 1 when the
// program of ProgLine can be found, else 0. BuildMenu shows button 4, 5 or 6 by this value, so set
// it before building the menu.
void TMainWindow1::SetRunLevel() {
    const bool mayAsk = !UninstallMode && !UninstallSucceeded;
    const bool dosFilesChanged = AutoPathChanged || AutoLinesDone || ConfLinesDone ||
                                 FilesHandled || BuffersHandled;
    // A RebootLevel of 2 is enough by itself; 1 also needs one of the changes above. Otherwise the
    // choice passes on to RestartLevel, which works the same way with SystemIniChanged.
    if (mayAsk && RebootLevel >= 1 && (RebootLevel >= 2 || dosFilesChanged))
        RunLevel = 3;
    else if (mayAsk && RestartLevel >= 1 && (RestartLevel >= 2 || SystemIniChanged))
        RunLevel = 2;
    else
        RunLevel = CanFind(FirstWord(ProgLine), Installed) ? 1 : 0;
}

// The backup is moved back only when the file is gone, so a file still in place is not replaced.
// The error is reported in either case.
void TMainWindow1::UpdateError(const std::string& fileName, const std::string& backupName) {
    if (!platform::FileExists(fileName) && !backupName.empty()) MoveToBackup(backupName, fileName);
    WriteError(130, fileName);
}

std::vector<TMenuButton> BuildMenu(TMainWindow1& w) {
    auto shown = [&](int tag) {
        switch (tag) {
            case 1: return w.CanFind(FirstWord(w.HelpLine), w.Installed);
            case 2: return !w.Installed;
            case 3: return !w.Installed && w.OptionsEnabled();
            case 4: return w.RunLevel == 3;
            case 5: return w.RunLevel == 2;
            case 6: return w.RunLevel == 1;
            case 8: return w.Installed && !w.UninstallSucceeded && !w.LogName.empty();
            case 9: return w.CanFind(FirstWord(w.CatalogLine), w.Installed);
            case 10: return true;
            default: return false;
        }
    };
    const auto& g = TMainWindow1::ButtonGrid;
    std::vector<TMenuButton> menu;
    for (int tag = 1; tag <= kButtonCount; ++tag) {
        if (!shown(tag)) continue;
        // Position counts shown buttons only, so hidden ones leave no gap. With g[1] = 20 and g[5]
        // = 30, the third shown button has k = 2 and Top 80.
        const int k = int(menu.size());
        TMenuButton b;
        b.Tag = tag;
        b.Caption = w.Buttons[tag - 1].Caption;
        b.Description = w.Buttons[tag - 1].Description;
        w.StringReplaceAll(b.Description);
        b.Left = g[0] + k * g[4];
        b.Top = g[1] + k * g[5];
        b.Width = g[2];
        b.Height = g[3];
        b.LabelLeft = b.Left + g[6];
        b.LabelTop = b.Top + g[7];
        // Button 2 is shown only while Installed is false, so it and button 10 are never both the
        // default.
        b.Default = tag == 2 || (tag == 10 && w.Installed);
        menu.push_back(std::move(b));
    }
    w.ButtonCount = int32_t(menu.size());
    return menu;
}

int TakeFunctionKey(TMainWindow1& w, const std::vector<int>& visibleTags) {
    if (w.Function.empty()) return 0;
    for (int tag : visibleTags) {
        if (tag < 1 || tag > kButtonCount) continue;
        const std::string& key = w.Buttons[tag - 1].Key;
        // A key of more than one character matches no single letter of FUNCTION.
        if (key.size() == 1 && key[0] == w.Function[0]) {
            w.Function.erase(0, 1);
            return tag;
        }
    }
    return 0;
}
