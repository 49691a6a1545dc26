#pragma once

#include <string>
#include <string_view>

#include <QKeySequence>

#include "settings/language/form_text.h"

class QHeaderView;
class QObject;
class QWidget;

// Puts the [Objects] texts of the language file onto the forms. A form is a window whose
// objectName is one of the ten form names ("ChessForm", "OptionsDlg", ...); its components
// are the objects below it, found by objectName ignoring case (without descending into
// other forms). By kind:
// - QTabWidget: the tab texts, "page|page|...";
// - QHeaderView: the section texts, each section keeping its size;
// - QAction (a menu item): "caption|shortcut"; without a bar the shortcut is cleared;
//   QMenu: its title;
// - a QGroupBox whose direct children include QRadioButtons (a radio group):
//   "caption|item|item|...", the items in child order;
// - QToolButton (a speed button): the whole text is the tool tip;
// - any other widget: "caption|hint", the hint as tool tip (cleared without a bar); the
//   caption goes to a window's title, a group box's title, or the widget's "text" property;
// - other objects: nothing.

namespace settings {

// The form of that name among the application's windows, or nullptr.
QWidget* FindLanguageForm(std::string_view name);

// The object below owner with that objectName (ignoring ASCII case), or nullptr.
QObject* FindComponent(QObject* owner, std::string_view name);

// Every entry of [Objects] of the open language file.
void ApplyLanguageObjects();
// Only the entries for this form (by its objectName): for dialogs made per use.
void ApplyLanguageObjects(QWidget* form);

// key: a form name, optionally followed by "." and a component path.
void ApplyObjectText(std::string_view key, std::string_view text);
void ApplyComponentText(QObject* root, std::string path, std::string_view text);
void SetComponentText(QObject* component, std::string_view text);
void SetHeaderText(QHeaderView* header, std::string_view text);

QKeySequence ToQKeySequence(const TShortCut& shortcut);

}  // namespace settings
