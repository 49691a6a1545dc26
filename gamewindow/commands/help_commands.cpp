// The Help menu's commands: the help window's topics, contents, index and search, and
// the product's web page, whose address comes only from the settings file.
#include <QAction>
#include <QDesktopServices>
#include <QUrl>

#include "gamewindow/chess_form.h"
#include "gamewindow/commands/command_guard.h"
#include "gamewindow/commands/command_hooks.h"
#include "gamewindow/core/command_rules.h"
#include "gamewindow/dialogs/help_page.h"
#include "settings/messages/message_boxes.h"
#include "settings/qt/qt_text.h"
#include "settings/store/settings_record.h"

namespace gamewindow {

namespace {
constexpr int kHelpContents = 100;
constexpr int kHelpBeginners = 200;
constexpr int kHelpRules = 300;
constexpr const char* kHelpOnHelpPage = "usinghelp.html";

// Shows one help view under the command guard; when the guard refuses, nothing opens and nothing
// is reported. A page name, if given, goes into the request beside the context number. When the
// help cannot be shown, the error names the help folder with that page, or with the number as a
// file name: context 300 gives 300.html.
void ShowHelp(TChessForm& form, helpview::THelpView view, int context, const char* page = nullptr) {
  TCommandGuard guard(form);
  if (!guard) return;
  helpview::THelpRequest request;
  request.View = view;
  request.Context = context;
  if (page) request.Page = QString::fromLatin1(page);
  if (!ShowProgramHelp(&form, form.ProgramDir, request))
    settings::ShowErrorText("There is no help page for this command (" + HelpFolder(form.ProgramDir) +
                            (page ? std::string(page) : std::to_string(context) + ".html") + ").");
}
} // namespace

// Handed out by reference, so an assignment through it replaces the opener for later calls. The
// static is built on the first call.
TWebPageOpener& WebPageOpener() {
  static TWebPageOpener opener = [](const QUrl& address) { return QDesktopServices::openUrl(address); };
  return opener;
}

void TChessForm::HelpHelp1Click() { ShowHelp(*this, helpview::THelpView::Contents, kHelpContents); }
// The one command that names its page, so its context stays 0 and the name appears in the error
// text.
void TChessForm::HelpUsing1Click() { ShowHelp(*this, helpview::THelpView::Topic, 0, kHelpOnHelpPage); }
void TChessForm::HelpIndex1Click() { ShowHelp(*this, helpview::THelpView::Index, kHelpContents); }
void TChessForm::SearchHelpfor1Click() { ShowHelp(*this, helpview::THelpView::Search, kHelpContents); }
void TChessForm::BeginnersInfo1Click() { ShowHelp(*this, helpview::THelpView::Topic, kHelpBeginners); }
void TChessForm::Rules1Click() { ShowHelp(*this, helpview::THelpView::Topic, kHelpRules); }

void TChessForm::VardelWebSite1Click() {
  TCommandGuard guard(*this);
  if (!guard || !IsWebAddressAllowed(settings::Settings.WebSite)) return;
  // Strict mode makes QUrl refuse a malformed address, where its default mode would try to correct
  // it; isValid below depends on this.
  const QUrl address(settings::ToQString(settings::Settings.WebSite), QUrl::StrictMode);
  // A failed open is not reported.
  if (address.isValid()) WebPageOpener()(address);
}

// Applies the same rule as the click handler, so the item is hidden when a click would be turned
// down. It reads the setting once per call: a changed address shows only after the next call.
void TChessForm::UpdateWebSiteItem() { VardelWebSite1->setVisible(IsWebAddressAllowed(settings::Settings.WebSite)); }

} // namespace gamewindow
