// The game text store's window side: the clipboard, its messages and the busy cursor.
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>

#include "game/core/game_text_store.h"
#include "gamewindow/gamefiles/game_text_host.h"
#include "settings/messages/message_boxes.h"
#include "settings/qt/qt_text.h"

namespace gamewindow {

namespace {

constexpr std::uint16_t kMsgCannotRead = 1025;

class QtGameTextHost : public game::GameTextHost {
public:
  // With no text on the clipboard the answer is false and the caller's string stays as it was.
  bool GetClipboardText(std::string& text) override {
    const QString q = QGuiApplication::clipboard()->text();
    if (q.isEmpty()) return false;
    text = settings::FromQString(q);
    return true;
  }
  void SetClipboardText(const std::string& text) override {
    QGuiApplication::clipboard()->setText(settings::ToQString(text));
  }
  void ReportReadError(const std::string& fileName) override { settings::ShowErrorMsg(kMsgCannotRead, fileName); }
  // The reason is put into the message as it comes, while a read error shows a numbered message
  // with the file name alone.
  void ReportWriteError(const std::string& fileName, const std::string& reason) override {
    settings::ShowErrorText("Cannot write the file " + fileName + ": " + reason);
  }
  // Qt stacks override cursors, so each BeginWait needs its own EndWait, or the wait cursor stays.
  void BeginWait() override { QApplication::setOverrideCursor(Qt::WaitCursor); }
  void EndWait() override { QApplication::restoreOverrideCursor(); }
};

} // namespace

// Made at the first call and kept until the program ends, so a store may hold the reference.
game::GameTextHost& WindowGameTextHost() {
  static QtGameTextHost host;
  return host;
}

} // namespace gamewindow
