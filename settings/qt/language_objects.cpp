/*
 * Applies the translated texts of the language file to live Qt windows, entry by entry. The first
 * part of a key picks the window, the remaining parts walk down its object tree one name at a
 * time, and the object reached receives the text according to its Qt class. Texts with several
 * items are merged into the current item texts and written back. Nothing is kept between calls:
 * each run reads the entries again and searches the windows that exist at that moment.
 */
#include "settings/qt/language_objects.h"

#include <vector>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QMainWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QWidget>

#include "platform/path_text.h"
#include "settings/language/language_file.h"
#include "settings/qt/qt_text.h"
#include "settings/strings/token_functions.h"

namespace settings {
namespace {

bool NameMatches(const QObject* o, std::string_view name) {
    return platform::EqualsIgnoreCase(o->objectName().toStdString(), name);
}

// Stops FindBelow at nested windows, so a dialog parented to the main window keeps its component
// names to itself.
bool IsForm(const QObject* o) {
    return qobject_cast<const QDialog*>(o) || qobject_cast<const QMainWindow*>(o);
}

// Tests all direct children before going deeper, so a near match wins over a deeper one even when
// the deeper one sits under an earlier child. Within one level the first child in creation order
// wins. The owner itself is not tested.
QObject* FindBelow(QObject* owner, std::string_view name) {
    for (QObject* child : owner->children()) {
        if (IsForm(child)) continue;
        if (NameMatches(child, name)) return child;
    }
    for (QObject* child : owner->children()) {
        if (IsForm(child)) continue;
        if (QObject* found = FindBelow(child, name)) return found;
    }
    return nullptr;
}

std::vector<QRadioButton*> RadioItems(QGroupBox* group) {
    std::vector<QRadioButton*> items;
    for (QObject* child : group->children())
        if (auto* radio = qobject_cast<QRadioButton*>(child)) items.push_back(radio);
    return items;
}

// Starts from the current tab texts and lets SetStringsText change them. The write-back indexes
// items by tab, so the list must not come back shorter than the tab count.
void SetTabTexts(QTabWidget* tabs, std::string_view text) {
    std::vector<std::string> items;
    for (int i = 0; i < tabs->count(); ++i) items.push_back(FromQString(tabs->tabText(i)));
    SetStringsText(items, std::string(text));
    for (int i = 0; i < tabs->count(); ++i) tabs->setTabText(i, ToQString(items[i]));
}

void SetMenuItemText(QAction* action, std::string_view text) {
    CaptionAndRest parts = SplitCaption(std::string(text));
    action->setText(ToQString(parts.caption));
    action->setShortcut(parts.hasBar ? ToQKeySequence(TextToShortCut(parts.rest)) : QKeySequence());
}

void SetRadioGroupText(QGroupBox* group, const std::vector<QRadioButton*>& radios, std::string_view text) {
    CaptionAndRest parts = SplitCaption(std::string(text));
    group->setTitle(ToQString(parts.caption));
    std::vector<std::string> items;
    for (QRadioButton* r : radios) items.push_back(FromQString(r->text()));
    SetStringsText(items, parts.rest);
    for (std::size_t i = 0; i < radios.size(); ++i) radios[i]->setText(ToQString(items[i]));
}

// The "text" property is looked up first because setProperty on an undeclared name would silently
// add a dynamic property instead of showing anything. The two text editors have their own
// branches, since their content is not in a property of that name.
void SetControlText(QWidget* w, std::string_view text) {
    CaptionAndRest parts = SplitCaption(std::string(text));
    QString caption = ToQString(parts.caption);
    if (w->isWindow() && !qobject_cast<QMenu*>(w))
        w->setWindowTitle(caption);
    else if (auto* group = qobject_cast<QGroupBox*>(w))
        group->setTitle(caption);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(w))
        plain->setPlainText(caption);
    else if (auto* rich = qobject_cast<QTextEdit*>(w))
        rich->setPlainText(caption);
    else if (w->metaObject()->indexOfProperty("text") >= 0)
        w->setProperty("text", caption);
    w->setToolTip(ToQString(parts.rest));
}

struct VkToQt {
    std::uint16_t vk;
    int key;
};

// Windows key codes that cannot be passed on as they are: 0x21 is Page Up here, but the same
// number is the exclamation mark in Qt.
constexpr VkToQt kKeys[] = {
    {0x08, Qt::Key_Backspace}, {0x09, Qt::Key_Tab},    {0x0D, Qt::Key_Return}, {0x1B, Qt::Key_Escape},
    {0x20, Qt::Key_Space},     {0x21, Qt::Key_PageUp}, {0x22, Qt::Key_PageDown}, {0x23, Qt::Key_End},
    {0x24, Qt::Key_Home},      {0x25, Qt::Key_Left},   {0x26, Qt::Key_Up},     {0x27, Qt::Key_Right},
    {0x28, Qt::Key_Down},      {0x2D, Qt::Key_Insert}, {0x2E, Qt::Key_Delete},
};

}  // namespace

// Letters and digits pass through, 0x70 to 0x7B map to F1 to F12 by offset (0x74 gives F1 + 4, so
// F5), and the rest go through kKeys. A code found nowhere leaves key at 0 and gives an empty
// sequence, whatever modifiers are set.
QKeySequence ToQKeySequence(const TShortCut& s) {
    int key = 0;
    if ((s.key >= 'A' && s.key <= 'Z') || (s.key >= '0' && s.key <= '9'))
        key = s.key;  // Qt's letter and digit keys are their ASCII codes
    else if (s.key >= 0x70 && s.key <= 0x7B)
        key = Qt::Key_F1 + (s.key - 0x70);
    else
        for (const VkToQt& k : kKeys)
            if (k.vk == s.key) key = k.key;
    if (key == 0) return QKeySequence();
    Qt::KeyboardModifiers mods;
    if (s.shift) mods |= Qt::ShiftModifier;
    if (s.ctrl) mods |= Qt::ControlModifier;
    if (s.alt) mods |= Qt::AltModifier;
    return QKeySequence(QKeyCombination(mods, static_cast<Qt::Key>(key)));
}

QWidget* FindLanguageForm(std::string_view name) {
    if (!IsLanguageFormName(name)) return nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (NameMatches(w, name)) return w;
    return nullptr;
}

QObject* FindComponent(QObject* owner, std::string_view name) {
    return owner ? FindBelow(owner, name) : nullptr;
}

void SetHeaderText(QHeaderView* header, std::string_view text) {
    QAbstractItemModel* model = header->model();
    if (!model) return;
    std::vector<std::string> items;
    for (int i = 0; i < header->count(); ++i)
        items.push_back(FromQString(model->headerData(i, header->orientation()).toString()));
    SetStringsText(items, std::string(text));
    for (int i = 0; i < header->count(); ++i) {
        // Read before the text changes, so that it can be put back afterwards.
        int size = header->sectionSize(i);
        model->setHeaderData(i, header->orientation(), ToQString(items[i]));
        header->resizeSection(i, size);
    }
}

// The order of the casts matters: tab widgets, headers, menus, group boxes and tool buttons are
// all QWidgets too and must be tested before the general branch. A group box without radio buttons
// falls through to SetControlText.
void SetComponentText(QObject* component, std::string_view text) {
    if (auto* tabs = qobject_cast<QTabWidget*>(component)) {
        SetTabTexts(tabs, text);
    } else if (auto* header = qobject_cast<QHeaderView*>(component)) {
        SetHeaderText(header, text);
    } else if (auto* action = qobject_cast<QAction*>(component)) {
        SetMenuItemText(action, text);
    } else if (auto* menu = qobject_cast<QMenu*>(component)) {
        menu->setTitle(ToQString(SplitCaption(std::string(text)).caption));
    } else if (auto* group = qobject_cast<QGroupBox*>(component); group && !RadioItems(group).empty()) {
        SetRadioGroupText(group, RadioItems(group), text);
    } else if (auto* tool = qobject_cast<QToolButton*>(component)) {
        tool->setToolTip(ToQString(text));
    } else if (auto* widget = qobject_cast<QWidget*>(component)) {
        SetControlText(widget, text);
    }
}

// With "File.Open" it finds File below root, then Open below File. An empty path means root
// itself, which is how a key with only a form name sets the window title. A name that is not
// found, or an empty text, changes nothing.
void ApplyComponentText(QObject* root, std::string path, std::string_view text) {
    QObject* component = root;
    while (component && !path.empty()) component = FindComponent(component, SplitFirst(path, '.'));
    if (component && !text.empty()) SetComponentText(component, text);
}

void ApplyObjectText(std::string_view key, std::string_view text) {
    std::string rest(key);
    std::string formName = SplitFirst(rest, '.');
    if (QWidget* form = FindLanguageForm(formName)) ApplyComponentText(form, rest, text);
}

void ApplyLanguageObjects() {
    for (const LanguageObjectEntry& e : ReadLanguageObjects()) ApplyObjectText(e.key, e.value);
}

// Compares names with the given form directly instead of searching the top-level windows, so the
// texts reach this instance even if another window has the same name.
void ApplyLanguageObjects(QWidget* form) {
    if (!form) return;
    const std::string name = FromQString(form->objectName());
    for (const LanguageObjectEntry& e : ReadLanguageObjects()) {
        std::string rest = e.key;
        if (platform::EqualsIgnoreCase(SplitFirst(rest, '.'), name)) ApplyComponentText(form, rest, e.value);
    }
}

}  // namespace settings
