// The program block of the game: the units, the application title and help file, the
// forms, the message loop.
#include <QApplication>
#include <QTimer>

#include <cstdlib>
#include <memory>

#include "engine/engine_state.h"
#include "engine/opening_book.h"
#include "gamewindow/chess_form.h"
#include "gamewindow/core/window_rules.h"
#include "platform/beep.h"
#include "platform/qt_sound_output.h"
#include "settings/qt/message_box_qt.h"
#include "settings/qt/qt_text.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  LoadBook();
  InitEngineUnit();
  app.setApplicationName(QString::fromLatin1(gamewindow::kApplicationTitle));
  app.setProperty("HelpFile", QString::fromLatin1(gamewindow::kHelpFileName));
  settings::InstallQtMessagePresenter();
  // The window system has one beep for every kind.
  platform::SetBeepSink([](platform::TBeep) { QApplication::beep(); });
  // Sounds play on Qt Multimedia; without an audio device every call fails at once.
  platform::QtSoundOutput sound;
  platform::SetSoundOutput(&sound);

  gamewindow::TProgramStart start;
  const QStringList arguments = app.arguments();
  for (qsizetype i = 1; i < arguments.size(); ++i) start.Args.push_back(settings::FromQString(arguments[i]));
  start.ProgramFile = settings::FromQString(QCoreApplication::applicationFilePath());

  // The dialogs join here, in their order, as they come to exist.
  auto form = std::make_unique<gamewindow::TChessForm>(start);
  form->show();

  // For start-up checks: VP_QUIT_AFTER_MS closes the window that long after it shows.
  if (const char* quit = std::getenv("VP_QUIT_AFTER_MS")) {
    QTimer::singleShot(std::atoi(quit), form.get(), [&form] { form->close(); });
  }
  const int result = app.exec();
  form.reset();
  platform::SetSoundOutput(nullptr);
  return result;
}
