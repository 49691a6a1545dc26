/*
 * Opens pages of the help folder in the help window, with captions taken from the message table.
 * Both the dialogs' Help buttons and the general requests end in ShowProgramHelp; only
 * ShowHelpPage reports a missing page to the user.
 */
#include "gamewindow/dialogs/help_page.h"

#include <QWidget>

#include "settings/language/language_file.h"
#include "settings/messages/message_boxes.h"
#include "settings/qt/qt_text.h"

namespace gamewindow {

namespace {
QString Text(int number) { return settings::ToQString(settings::GetMessageText(std::uint16_t(number))); }

helpview::THelpTexts GameHelpTexts() {
  helpview::THelpTexts t;
  t.Caption = Text(2401);
  t.Contents = Text(2402);
  t.Index = Text(2403);
  t.Search = Text(2404);
  t.Find = Text(2405);
  t.Back = Text(2406);
  t.Forward = Text(2407);
  t.Close = Text(2408);
  return t;
}
} // namespace

// The folder must end with a separator, since none is added: "game/" gives "game/help/", but
// "game" would give "gamehelp/".
std::string HelpFolder(const std::string& programDir) { return programDir + "help/"; }

void ShowHelpPage(QWidget* dialog, const std::string& programDir, int helpContext) {
  helpview::THelpRequest request;
  request.Context = helpContext;
  request.Modal = true;
  if (!ShowProgramHelp(dialog, programDir, request)) {
    // The path is worked out only for the message, to name the page that was looked for.
    const QString page = helpview::HelpPagePath(settings::ToQString(HelpFolder(programDir)), helpContext);
    settings::ShowErrorText("There is no help page for this dialog (" + settings::FromQString(page) + ").");
  }
}

bool ShowProgramHelp(QWidget* parent, const std::string& programDir, const helpview::THelpRequest& request) {
  return helpview::ShowHelp(parent, settings::ToQString(HelpFolder(programDir)), request, GameHelpTexts());
}

} // namespace gamewindow
