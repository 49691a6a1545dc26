// The piece set and the board texture, as files beside the program: loading them,
// dressing piece images from the sheet, and the relayout that follows changed options.
#include <QApplication>
#include <QBitmap>
#include <QImage>
#include <QPixmap>
#include <QThread>
#include <QTimer>

#include <algorithm>

#include "gamewindow/board_view_parts.h"
#include "gamewindow/chess_form.h"
#include "gamewindow/commands/command_guard.h"
#include "gamewindow/core/board_view_rules.h"
#include "gamewindow/idle_driver.h"
#include "gamewindow/square_shape.h"
#include "platform/ticks.h"
#include "settings/directories/program_dirs.h"
#include "settings/messages/message_boxes.h"
#include "settings/qt/qt_text.h"
#include "settings/store/settings_record.h"

namespace gamewindow {

using settings::Settings;

namespace {

constexpr orv::TColor kPureBlue = 0xFF0000; // 0x00BBGGRR

// The picture of a data file; a null image when the file is missing or unreadable.
QImage LoadDataPicture(const TChessForm& form, const std::string& name, std::string& path) {
  path = settings::FindProgramFile({form.ProgramDir, form.AssocDir}, name);
  if (path.empty()) return {};
  QImage picture(settings::ToQString(path));
  if (picture.isNull()) return {};
  return picture.convertToFormat(QImage::Format_RGB32);
}

} // namespace

// A set that is missing or whose sheet has empty cells is reported and set 0 takes its
// place, so a bad PieceSet from a settings or game file never stops the program. When
// set 0 fails as well, the former picture and metrics stay and the window closes in the
// ordinary way once the program is up (at start-up that ends it); the relayouts until
// then report nothing more.
bool TChessForm::LoadPieceSet() {
  if (NoPieceSet) return false;
  for (int attempt = 0; attempt < 2; ++attempt) {
    const std::string name = PieceSetFileName(Settings.PieceSet);
    std::string path;
    const QImage sheet = LoadDataPicture(*this, name, path);
    const auto metrics = sheet.isNull() ? std::nullopt
                                        : PieceMetricsFor(sheet.width(), sheet.height(), Settings.SquareSize,
                                                          Settings.ScalePieces);
    if (metrics) {
      PieceBitmap = sheet;
      Settings.PieceMetrics = *metrics;
      return true;
    }
    settings::ShowErrorMsg(kMsgMissingFile, path.empty() ? name : path);
    if (Settings.PieceSet == 0) break;
    Settings.PieceSet = 0;
  }
  NoPieceSet = true;
  QTimer::singleShot(0, this, [this] { close(); });
  return false;
}

void TChessForm::ConfigurePieceImage(orv::TTransparentImage* image) {
  if (PieceBitmap.width() > 0) {
    image->setAutoSize(true);
    image->unsetCursor();
    image->setDragCursor(QCursor(Qt::DragMoveCursor));
    image->setDragMode(orv::dmManual);
    image->setFrames(6);
    image->setFilmstrips(2);
    image->setShowFrame(PieceFrame(image->tag()));
    image->setShowFilmstrip(PieceFilmstrip(image->tag()));
    image->setTransparentColor(kPureBlue);
    image->setTransparent(true);
    image->setBitmain(PieceBitmap);
  }
  const settings::TPieceMetrics& m = Settings.PieceMetrics;
  if (Settings.ScalePieces || m.PieceWidth != m.PieceCellWidth || m.PieceHeight != m.PieceCellHeight) {
    image->setStretch(true);
    image->resize(Settings.PieceMetrics.PieceWidth, Settings.PieceMetrics.PieceHeight);
  } else {
    image->setStretch(false);
    image->setAutoSize(true);
  }
}

QPixmap TChessForm::PiecePicture(int piece, int colour) const {
  const settings::TPieceMetrics& m = Settings.PieceMetrics;
  if (PieceBitmap.isNull() || piece < 1 || piece > 6 || m.PieceCellWidth <= 0 || m.PieceCellHeight <= 0) return {};
  const int tag = piece | (colour ? 8 : 0);
  const QImage cell = PieceBitmap.copy(PieceFrame(tag) * m.PieceCellWidth, PieceFilmstrip(tag) * m.PieceCellHeight,
                                       m.PieceCellWidth, m.PieceCellHeight);
  QPixmap picture = QPixmap::fromImage(cell);
  picture.setMask(QBitmap::fromImage(cell.createMaskFromColor(qRgb(0, 0, 255), Qt::MaskInColor)));
  return picture;
}

void TChessForm::RedrawBackground() {
  CreateBoardControls();
  const std::string name = TextureFileName(Settings.Texture);
  std::string path;
  const QImage texture = LoadDataPicture(*this, name, path);
  if (!texture.isNull()) {
    Background->setBitmain(texture);
    Background->show();
  } else {
    if (Settings.Texture > 0) settings::ShowErrorMsg(kMsgMissingFile, name);
    Background->hide();
  }
  ResetSquares();
}

void TChessForm::RedrawForm() {
  CreateBoardControls();
  ResizeHandlerInstalled = false;
  SetFormCaption();
  RedrawBackground();
  RedrawText();
  SetFormBorder();
  ResizeForm();
  // The comment panel follows a changed ShowComment at once, not only at the next move.
  ApplyShowComment();
}

// The replay's pause handles messages; the idle handler and the commands stay out of it,
// so no engine slice, status refresh or command runs in the middle of a replay.
void TChessForm::MoveDelayPause() {
  IdleDriver::WaitScope wait(idle_.get());
  const TBusyScope busy(*this);
  const std::int32_t start = platform::GetTickCount();
  for (;;) {
    QApplication::processEvents();
    const std::int32_t left = std::clamp(Settings.MoveDelay, 0, 10) * 500 -
                              std::int32_t(std::uint32_t(platform::GetTickCount()) - std::uint32_t(start));
    if (left <= 0 || Terminating()) break;
    // Sleep between passes so that the pause does not spin.
    QThread::msleep(std::uint32_t(std::min(left, 10)));
  }
}

} // namespace gamewindow
