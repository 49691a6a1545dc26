/*
 * Builds the About box and runs its animations on the interface thread. The constructor creates
 * the widgets and FormCreate fills and places the title labels; showing the box starts the slide
 * timer, and hiding or closing it stops the timer. The animations are plain loops that pause
 * through Step, which handles waiting events, so clicks, timer ticks and even closing can happen
 * in the middle of a loop. The closing_ flag tells the colour and caption loops to stop early.
 */
#include "gamewindow/dialogs/about_dlg.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "engine/random.h"
#include "gamewindow/core/about_animation.h"
#include "gamewindow/core/calibrated_delay.h"
#include "gamewindow/core/window_rules.h"
#include "gamewindow/dialogs/help_page.h"
#include "gamewindow/program_icon.h"
#include "settings/qt/language_objects.h"
#include "settings/qt/qt_text.h"
#include "settings/store/settings_record.h"

namespace gamewindow {

namespace {

QFont ArialPixels(int pixels, bool bold, bool italic) {
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(pixels);
  font.setBold(bold);
  font.setItalic(italic);
  return font;
}

QLabel* NewLabel(QWidget* parent, const char* name) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  return label;
}

} // namespace

TAboutDlg::TAboutDlg(QWidget* parent) : QDialog(parent), Wait(BusyDelay) {
  setObjectName(QStringLiteral("AboutDlg"));
  setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setProperty("HelpContext", kHelpContext);
  // FormCreate centres the title with this same 395, so the two must change together.
  setFixedWidth(395);
  auto* column = new QVBoxLayout(this);

  Panel1 = new QFrame(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
  Panel1->setLineWidth(2);
  // The panel's colour comes from its palette, and without this fill the colour cycle of
  // ImageClick would not be painted.
  Panel1->setAutoFillBackground(true);
  Panel1->setFixedHeight(110);
  // These three labels are in no layout; FormCreate sizes and places them by hand so that the
  // title and its shadow can overlap.
  ShadLabel = NewLabel(Panel1, "ShadLabel");
  NameLabel = NewLabel(Panel1, "NameLabel");
  PlatLabel = NewLabel(Panel1, "PlatLabel");
  ShadLabel->setFont(ArialPixels(43, true, false));
  NameLabel->setFont(ArialPixels(43, true, false));
  PlatLabel->setFont(ArialPixels(15, true, true));
  ShadLabel->setStyleSheet(QStringLiteral("color: white;"));
  // The transparent background lets the shadow show between the letters of the title.
  NameLabel->setStyleSheet(QStringLiteral("color: navy; background: transparent;"));
  PlatLabel->setStyleSheet(QStringLiteral("color: black;"));
  column->addWidget(Panel1);

  VersLabel = NewLabel(this, "VersLabel");
  QFont bold = VersLabel->font();
  bold.setBold(true);
  VersLabel->setFont(bold);
  VersLabel->setAlignment(Qt::AlignCenter);
  column->addWidget(VersLabel);

  // The icon slides over the whole width of the box, so it sits in a strip of its own.
  auto* strip = new QWidget(this);
  strip->setFixedHeight(40);
  Image1 = NewLabel(strip, "Image1");
  Image1->setPixmap(ProgramIcon(32));
  // The strip has no layout, so nothing puts the icon back when the slide moves it.
  Image1->setGeometry(8, 4, 32, 32);
  Image1->setCursor(Qt::PointingHandCursor);
  column->addWidget(strip);

  NoticeLabel = NewLabel(this, "NoticeLabel");
  NoticeLabel->setWordWrap(true);
  NoticeLabel->setAlignment(Qt::AlignCenter);
  NoticeLabel->setText(QStringLiteral(
      "A chess program for one player against the computer, two players on one board, or the computer "
      "against itself. Its opening library and openings table are built from a public-domain data set."));
  column->addWidget(NoticeLabel);

  auto* row = new QHBoxLayout;
  row->addStretch();
  OKBtn = new QPushButton(QStringLiteral("&OK"), this);
  OKBtn->setObjectName(QStringLiteral("OKBtn"));
  OKBtn->setDefault(true);
  HelpBtn = new QPushButton(QStringLiteral("&Help"), this);
  HelpBtn->setObjectName(QStringLiteral("HelpBtn"));
  // Without auto-default, Enter still presses OK when Help has the focus.
  HelpBtn->setAutoDefault(false);
  row->addWidget(OKBtn);
  row->addWidget(HelpBtn);
  row->addStretch();
  column->addLayout(row);

  AboutTimer = new QTimer(this);
  AboutTimer->setObjectName(QStringLiteral("AboutTimer"));
  connect(AboutTimer, &QTimer::timeout, this, &TAboutDlg::AboutTimerTimer);
  connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
  connect(HelpBtn, &QPushButton::clicked, this, &TAboutDlg::HelpBtnClick);
  // A QLabel or QFrame has no clicked signal, so eventFilter picks up the mouse presses.
  for (QWidget* w : std::initializer_list<QWidget*>{Panel1, ShadLabel, NameLabel, PlatLabel, Image1})
    w->installEventFilter(this);
  // Must come last, since it uses the labels made above.
  FormCreate();
}

void TAboutDlg::FormCreate() {
  const QString title = QString::fromLatin1(kApplicationTitle);
  setWindowTitle(QStringLiteral("About ") + title);
  NameLabel->setText(title);
  ShadLabel->setText(title);
  PlatLabel->setText(QStringLiteral("for Windows 3.1"));
  VersLabel->setText(QString::fromLatin1(VersionText()));
  // Outside a layout the labels do not fit themselves to their text, and the centring below needs
  // their real widths.
  for (QLabel* l : {ShadLabel, NameLabel, PlatLabel}) l->adjustSize();
  // A title 331 pixels wide gives (371 - 331) / 2 = 20; a very wide one still starts at 4.
  const int left = std::max(4, (395 - 24 - ShadLabel->width()) / 2);
  ShadLabel->move(left, 12);
  NameLabel->move(left - 2, 14); // the title 2 pixels left of and below its shadow
  PlatLabel->move(std::max(4, (395 - 24 - PlatLabel->width()) / 2), 110 - PlatLabel->height() - 10);
  NameLabel->raise();
}

void TAboutDlg::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FormShow();
}

void TAboutDlg::hideEvent(QHideEvent* event) {
  FormHide();
  QDialog::hideEvent(event);
}

void TAboutDlg::FormShow() {
  // The box is used again after closing, and a flag left set by done would end the colour and
  // caption animations at once.
  closing_ = false;
  OKBtn->setFocus();
  AboutTimer->start(kTimerMs);
}

void TAboutDlg::FormHide() { AboutTimer->stop(); }

void TAboutDlg::done(int result) {
  // Set before the box is hidden, so a loop waiting in Step finds it on return. OK, Escape and the
  // close button all come through done.
  closing_ = true;
  AboutTimer->stop();
  QDialog::done(result);
}

void TAboutDlg::HelpBtnClick() { ShowHelpPage(this, ProgramDir, kHelpContext); }

// Events are handled before the pause so that the last change is painted, and after it so that
// clicks made meanwhile take effect. Handlers can therefore run inside the calling loop, which
// must check its state again after each call. An empty Wait means no pause.
void TAboutDlg::Step(int ms) {
  QApplication::processEvents();
  if (Wait) Wait(ms);
  QApplication::processEvents();
}

void TAboutDlg::AboutTimerTimer() {
  const int a = Image1->x();
  const int b = SlideTarget(width(), Image1->width(), Random);
  const int n = SlideMoves(settings::Settings.MoveSpeed);
  const std::vector<int> waits = SlideWaits(settings::Settings.MoveSpeed);
  // Makes n - 1 intermediate moves, each with its own pause: for n = 4, i runs from 1 to 3 and
  // uses waits 0 to 2. SlideWaits must therefore give at least n - 1 entries.
  for (int i = 1; i < n; ++i) {
    Image1->move(SlideLeft(a, b, i, n), Image1->y());
    Step(waits[std::size_t(i - 1)]);
  }
  // The last move goes to b itself, so the icon ends on its target whatever the steps rounded to.
  Image1->move(b, Image1->y());
}

QColor TAboutDlg::PanelColour() const { return Panel1->palette().color(QPalette::Window); }

void TAboutDlg::SetPanelColour(const QColor& colour) {
  // Works on a copy of the palette, so the other colour roles stay as they are.
  QPalette palette = Panel1->palette();
  palette.setColor(QPalette::Window, colour);
  Panel1->setPalette(palette);
  Panel1->update();
}

void TAboutDlg::ImageClick() {
  const QColor kept = PanelColour();
  for (const TRgb& c : ColourCycle({kept.red(), kept.green(), kept.blue()})) {
    if (closing_) break;
    SetPanelColour(QColor(c.R, c.G, c.B));
    Step(30);
  }
  // Also reached after an early break, so the box shows its usual colour when it is opened again.
  SetPanelColour(kept);
}

void TAboutDlg::PanelClick() {
  // Keeps the icon's slide from starting inside the Step calls of this loop.
  AboutTimer->stop();
  const std::string s = settings::FromQString(windowTitle());
  for (std::size_t i = 1; i <= s.size() && !closing_; ++i) {
    setWindowTitle(settings::ToQString(RotatedCaption(s, i)));
    Step(25);
  }
  // Puts the full caption back even when closing cut the rotation short.
  setWindowTitle(settings::ToQString(s));
  // A box closed meanwhile keeps its timer stopped.
  if (isVisible() && !closing_) AboutTimer->start(kTimerMs);
}

bool TAboutDlg::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    if (watched == Image1) {
      ImageClick();
      // Returning true ends the handling of this press, so it does not go on to the label or its
      // parents.
      return true;
    }
    if (watched == Panel1 || watched == ShadLabel || watched == NameLabel || watched == PlatLabel) {
      PanelClick();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

TAboutDlg& AboutDlg(QWidget* parent) {
  // The parent owns the dialog and may delete it; QPointer then turns null, and the next call
  // makes a new box instead of using a dangling pointer.
  static QPointer<TAboutDlg> dialog;
  // A call with another parent deletes the old box, so a reference returned earlier must not be
  // kept across such a call.
  if (dialog.isNull() || dialog->parentWidget() != parent) {
    delete dialog.data();
    dialog = new TAboutDlg(parent);
    settings::ApplyLanguageObjects(dialog.data());
  }
  return *dialog;
}

} // namespace gamewindow
