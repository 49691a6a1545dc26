/*
 * Builds the installer's main window out of child widgets and keeps them in step with the core
 * object w_, which holds the texts, colours, numbers and run state. SetupWindow applies the look
 * the core describes, resize events place the elements, and each activation lays out again,
 * rebuilds the menu and feeds the next key of w_.Function to Press. A run hides the menu, keeps
 * w_.Running set while it works and rebuilds the menu afterwards. Runs process events while they
 * work, so that flag is what keeps a nested click or activation from starting a second one.
 */
#include "installer/window/setup_window.h"

#include <algorithm>

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

#include "controls/colors.h"
#include "controls/raster_ops.h"
#include "controls/transparent_image.h"
#include "installer/core/main_window.h"
#include "installer/dialogs/qt_text.h"
#include "installer/system/setup_bitmap.h"
#include "installer/window/own_pictures.h"
#include "platform/dos_paths.h"

namespace {

QColor Colour(int32_t bgr) { return orv::toQColor(bgr); }

// Mouse events pass through to whatever lies beneath, so a label never takes a click meant for the
// window or a button. name may be null; the menu labels get theirs from the tag afterwards.
QLabel* TransparentLabel(QWidget* parent, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

void SetTextColour(QLabel* label, int32_t bgr) {
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, Colour(bgr));
    label->setPalette(p);
}

// A point size of 0 or less means none was given, and the design's pixel size is used, since Qt
// refuses font sizes that are not above zero.
QFont LabelFont(const std::string& name, int32_t points, int designPixels, bool bold, bool italic) {
    QFont f(settings::ToQString(name));
    if (points > 0)
        f.setPointSize(points);
    else
        f.setPixelSize(designPixels);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

// Indexed by tag - 1; the null entry belongs to tag 7, which the constructor skips.
const char* const kButtonNames[10] = {"HelpButton", "Button2", "Button3", "Button4", "Button5",
                                      "Button6",    nullptr,   "Button8", "Button9", "CloseButton"};

}  // namespace

// Creates the widgets without reading anything from w_, so the core need not be filled in yet.
// Qt's parent ownership deletes them with the window.
TSetupWindow::TSetupWindow(TMainWindow1& w, std::string dataDir, QWidget* parent)
    : QWidget(parent), w_(w), dataDir_(std::move(dataDir)) {
    setObjectName("MainWindow1");
    setWindowTitle("Setup");
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    QFont font("MS Sans Serif");
    font.setPixelSize(13);
    setFont(font);

    PicBitmap = new orv::TTransparentImage(this);
    PicBitmap->setObjectName("PicBitmap");
    PicBitmap->hide();
    PIcon = TransparentLabel(this, "PIcon");
    PIcon->hide();
    // The shadow is made before the title, so it starts out beneath it in the stacking order;
    // ResizeWindow restores that order.
    ShadLabel = TransparentLabel(this, "ShadLabel");
    TitlLabel = TransparentLabel(this, "TitlLabel");
    MesgLabel = TransparentLabel(this, "MesgLabel");
    for (QLabel* l : {ShadLabel, TitlLabel, MesgLabel}) l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    for (int tag = 1; tag <= 10; ++tag) {
        // Slot 6 of both arrays stays null, which is why loops over the slots test the pointer
        // first.
        if (tag == 7) continue;
        auto* button = new QPushButton(this);
        button->setObjectName(kButtonNames[tag - 1]);
        button->setProperty("tag", tag);
        button->hide();
        // The tag is captured by value, as the loop variable is gone by the time of a click.
        connect(button, &QPushButton::clicked, this, [this, tag] { Press(tag); });
        MenuButtons[tag - 1] = button;
        auto* label = TransparentLabel(this, tag == 10 ? "CloseLabel" : nullptr);
        if (tag != 10) label->setObjectName(QString("Label%1").arg(tag));
        label->hide();
        MenuLabels[tag - 1] = label;
    }
}

// Expands macros in a copy of the name, then takes the first hit of three places: the installer's
// picture folder, the setup bitmaps, and the name as a file path. An empty name, no hit or an
// unreadable file gives a null image, which callers test for.
QImage TSetupWindow::LoadPicture(const std::string& name) const {
    std::string n = name;
    w_.StringReplaceAll(n);
    if (n.empty()) return {};
    std::string file = installer::system::FindSetupBitmap(dataDir_, n);
    if (file.empty()) file = installer::system::LoadSetupBitmap(n);
    // platform::FileExists takes a DOS path, while Qt needs the host path it stands for.
    if (file.empty() && platform::FileExists(n)) file = platform::ToHostPath(n).value_or("");
    QImage image;
    if (!file.empty()) image.load(QString::fromStdString(file));
    return image;
}

// Takes flags, bounds, pictures, fonts and texts from w_. setWindowFlags hides a window that is
// already shown, so the caller has to show it afterwards.
void TSetupWindow::SetupWindow() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // With no screen at all the numbers are worked out against 1024 by 768.
    const QRect area = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    const TWindowFrame frame = WindowFrame(w_, area.width(), area.height());
    Qt::WindowFlags flags = Qt::Window;
    if (!frame.Border) {
        flags |= Qt::FramelessWindowHint;
    } else {
        // CustomizeWindowHint turns off Qt's default title bar buttons, so just the ones added
        // below appear.
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (frame.SystemMenu) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (frame.MinimiseBox) flags |= Qt::WindowMinimizeButtonHint;
        if (frame.MaximiseBox) flags |= Qt::WindowMaximizeButtonHint;
    }
    setWindowFlags(flags);
    setWindowTitle(settings::ToQString(w_.Caption));
    if (!frame.Maximised) {
        setGeometry(frame.Left, frame.Top, frame.Width, frame.Height);
        // A fixed size is what takes resizing away from a window that still has a border.
        if (frame.Border && !frame.Sizeable) setFixedSize(frame.Width, frame.Height);
        setWindowState(Qt::WindowNoState);
    } else {
        // Without a window manager (a bare X server, a kiosk) nothing acts on the
        // maximised state, so the window also takes the screen's work area itself.
        setGeometry(screen ? screen->availableGeometry() : area);
        setWindowState(Qt::WindowMaximized);
    }

    BgrBitmap = LoadPicture(w_.PatternBitmap);

    const QImage picture = LoadPicture(w_.Picture.BitmapName);
    // Without a picture PicBitmap stays hidden, and ResizeWindow leaves it out because its bitmain
    // is null.
    if (!picture.isNull()) {
        PicBitmap->setBitmain(picture);
        if (std::optional<orv::TRasterOp> rop = orv::rasterOpOfNumber(w_.Picture.CopyMode))
            PicBitmap->setCopyMode(*rop);
        PicBitmap->show();
    }
    // An icon that is already set is kept, so a second call does not load it again.
    if (PIcon->pixmap().isNull() && w_.IconNumbers[0] > 0) {
        const QImage icon = InstallerIconResource(w_.IconNumbers[0]);
        if (!icon.isNull()) {
            PIcon->setPixmap(QPixmap::fromImage(icon));
            PIcon->resize(icon.size());
            PIcon->show();
        }
    }

    TitlLabel->setFont(LabelFont(w_.HeadFontName, w_.HeadFontSize, TMainWindow1::kHeadDesignPixels, true, false));
    // Shadow and title need the same font and text, or the shadow would not line up with the
    // letters.
    ShadLabel->setFont(TitlLabel->font());
    MesgLabel->setFont(LabelFont(w_.FootFontName, w_.FootFontSize, TMainWindow1::kFootDesignPixels, true, true));
    SetTextColour(TitlLabel, w_.HeaderColour);
    SetTextColour(ShadLabel, w_.ShadowColour);
    SetTextColour(MesgLabel, w_.FooterColour);
    std::string header = w_.HeaderText;
    w_.StringReplaceAll(header);
    TitlLabel->setText(settings::ToQString(header));
    ShadLabel->setText(TitlLabel->text());
    ChangeMesg(w_.FooterText);
}

// Places the elements for the present client size. Title and shadow get the same width: with an
// offset of 3 in a window 640 wide, the title spans 0 to 637 and the shadow 3 to 640, so the
// centred texts lie exactly 3 pixels apart.
void TSetupWindow::ResizeWindow() {
    const int s = w_.ShadowOffset;
    const int cw = width(), ch = height();
    const int headHeight = TitlLabel->sizeHint().height();
    TitlLabel->setGeometry(0, 4, std::max(0, cw - s), headHeight);
    ShadLabel->setGeometry(s, s + 4, std::max(0, cw - s), headHeight);
    const int footHeight = MesgLabel->sizeHint().height();
    MesgLabel->setGeometry(0, ch - footHeight - 4, cw, footHeight);

    if (!PicBitmap->bitmain().isNull()) {
        const TPictureInfo& p = w_.Picture;
        const QSize own = PicBitmap->bitmap().size();
        const TPlacement x = PlacePercent(p.LeftOffset, p.HorzPercent, p.Width, p.WidthPercent, own.width(), cw);
        const TPlacement y = PlacePercent(p.TopOffset, p.VertPercent, p.Height, p.HeightPercent, own.height(), ch);
        // Unstretched, the picture keeps its own size and the computed size matters only through
        // its effect on the position.
        if (p.Stretch == 0) {
            PicBitmap->setAutoSize(true);
            PicBitmap->move(x.Position, y.Position);
        } else {
            PicBitmap->setStretch(true);
            PicBitmap->setGeometry(x.Position, y.Position, x.Size, y.Size);
        }
    }
    if (!PIcon->pixmap().isNull()) {
        const auto& n = w_.IconNumbers;
        // Size and size percent of 0 make PlacePercent use the icon's own size. The numbers after
        // the first are left and top offset, then horizontal and vertical percent.
        const TPlacement x = PlacePercent(n[1], n[3], 0, 0, PIcon->width(), cw);
        const TPlacement y = PlacePercent(n[2], n[4], 0, 0, PIcon->height(), ch);
        PIcon->move(x.Position, y.Position);
    }
    // The picture may reach under the header, so the texts go on top: the shadow first, then the
    // title over it.
    ShadLabel->raise();
    TitlLabel->raise();
}

// Compares the text before macro expansion, so a macro that merely changes its value does not
// refresh the footer.
void TSetupWindow::SyncFooter() {
    if (w_.FooterText != shownFooter_) ChangeMesg(w_.FooterText);
}

// Remembers the raw text for SyncFooter and shows the expanded one. The label is placed again
// because its height may change with the text while its bottom stays 4 pixels above the window's
// edge.
void TSetupWindow::ChangeMesg(const std::string& text) {
    shownFooter_ = text;
    std::string shown = text;
    w_.StringReplaceAll(shown);
    MesgLabel->setText(settings::ToQString(shown));
    const int footHeight = MesgLabel->sizeHint().height();
    MesgLabel->setGeometry(0, height() - footHeight - 4, width(), footHeight);
}

void TSetupWindow::ClearWindow() {
    for (int i = 0; i < 10; ++i) {
        if (MenuButtons[i]) MenuButtons[i]->hide();
        if (MenuLabels[i]) MenuLabels[i]->hide();
    }
    w_.ButtonCount = 0;
    // Lets the hidden menu be repainted before a long run begins.
    w_.User.ProcessMessages();
}

// Brings footer, run level and menu in line with w_. The run level is set before BuildMenu, which
// works from the same object.
void TSetupWindow::RebuildWindow() {
    SyncFooter();
    w_.SetRunLevel();
    const std::vector<TMenuButton> menu = BuildMenu(w_);
    // A button the state no longer offers goes with its label (Uninstall after a completed
    // uninstall, shown again while a box of the run activated the window), so that no
    // stale button works and no label is drawn over another.
    for (int tag = 1; tag <= 10; ++tag) {
        const bool offered = std::any_of(menu.begin(), menu.end(),
                                         [tag](const TMenuButton& b) { return b.Tag == tag; });
        if (offered) continue;
        if (MenuButtons[tag - 1]) MenuButtons[tag - 1]->hide();
        if (MenuLabels[tag - 1]) MenuLabels[tag - 1]->hide();
    }
    for (const TMenuButton& b : menu) {
        // Relies on BuildMenu giving only tags that have a button; tag 7 would reach a null
        // pointer here.
        QPushButton* button = MenuButtons[b.Tag - 1];
        QLabel* label = MenuLabels[b.Tag - 1];
        button->setText(settings::ToQString(b.Caption));
        button->setGeometry(b.Left, b.Top, b.Width, b.Height);
        button->setDefault(b.Default);
        button->show();
        label->setText(settings::ToQString(b.Description));
        // The label takes the size of its new text, since only its position comes from the layout.
        label->adjustSize();
        label->move(b.LabelLeft, b.LabelTop);
        SetTextColour(label, w_.ButtonTextColour);
        label->show();
    }
    w_.User.ProcessMessages();
}

// Uses isHidden, not isVisible: a button counts as offered even while the window itself is not on
// screen.
std::vector<int> TSetupWindow::VisibleTags() const {
    std::vector<int> tags;
    for (int tag = 1; tag <= 10; ++tag)
        if (MenuButtons[tag - 1] && !MenuButtons[tag - 1]->isHidden()) tags.push_back(tag);
    return tags;
}

// Works through w_.Function one key at a time. The actions that leave the window open end by
// calling this again, so the keys run in sequence until the first one left matches no visible
// button.
void TSetupWindow::AskFunction() {
    w_.User.ProcessMessages();
    // TakeFunctionKey removes the key it finds and Press ignores presses during a run, so without
    // this test an activation in mid-run would lose a key.
    if (w_.Running) return;
    if (const int tag = TakeFunctionKey(w_, VisibleTags())) Press(tag);
}

// Runs on every activation, also when a message box closes during a run, so it must stay harmless
// when repeated.
void TSetupWindow::FormActivate() {
    ResizeWindow();
    RebuildWindow();
    AskFunction();
}

void TSetupWindow::Install(bool full) {
    setCursor(Qt::WaitCursor);
    w_.CheckRemoteSetup();
    // When the setup was handed over, this window closes without running anything.
    if (w_.HandedOver) {
        unsetCursor();
        close();
        return;
    }
    ClearWindow();
    w_.Running = true;
    RunInstall(full);
    // Cleared before the menu is rebuilt and AskFunction is called, because AskFunction returns at
    // once while it is set.
    w_.Running = false;
    RebuildWindow();
    unsetCursor();
    AskFunction();
}

void TSetupWindow::Press(int tag) {
    // A button shown again while a run works (a box closing activates the window)
    // must not start a second run.
    if (w_.Running) return;
    switch (tag) {
        // Starting a program neither hides the menu nor sets Running; the window stays usable.
        case 1:
            RunProgram(w_.HelpLine);
            AskFunction();
            break;
        case 2:
            Install(true);
            break;
        case 3:
            Install(false);
            break;
        // Tag 4 asks for a reboot, tag 5 for a restart. No further key is taken, as the window
        // closes.
        case 4:
        case 5:
            EndSession(tag == 4);
            break;
        case 6:
            RunProgram(w_.ProgLine);
            AskFunction();
            // Follows the same order as Install, without the remote setup check.
            break;
        case 8:
            setCursor(Qt::WaitCursor);
            ClearWindow();
            w_.Running = true;
            RunUninstall();
            w_.Running = false;
            RebuildWindow();
            unsetCursor();
            AskFunction();
            break;
        case 9:
            RunProgram(w_.CatalogLine);
            AskFunction();
            break;
        case 10:
            close();
            break;
        default:
            break;
    }
}

void TSetupWindow::RunInstall(bool full) { w_.InstallProgram(full); }
void TSetupWindow::RunUninstall() { w_.UninstallProgram(); }
void TSetupWindow::RunProgram(const std::string& programLine) {
    w_.ExecProgWin(programLine, kShowNormal);
}

// The flag is set before the message and the close, so it holds its value once the window has
// gone.
void TSetupWindow::EndSession(bool reboot) {
    // The host is never restarted: the user is told to restart the session instead.
    w_.System.ExitWindows(reboot);
    SessionRestartAsked = true;
    w_.WriteMsg("To finish the installation of ~TITLE, please end your session and "
                "start it again.", "");
    close();
}

// The first background that applies wins: the tiled pattern bitmap, then a brush style, then a
// plain colour or the gradient.
void TSetupWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect area = rect();
    if (BgrBitmap.width() >= 1) {
        painter.fillRect(area, QBrush(BgrBitmap));
        return;
    }
    // Only the three colour bytes count; a set top byte would otherwise make equal colours compare
    // as different.
    const uint32_t c1 = uint32_t(w_.BackColour1) & 0x00FFFFFF;
    const uint32_t c2 = uint32_t(w_.BackColour2) & 0x00FFFFFF;
    if (w_.BrushStyle > 0) {
        static const Qt::BrushStyle kStyles[8] = {
            Qt::SolidPattern, Qt::NoBrush,       Qt::HorPattern,   Qt::VerPattern,
            Qt::FDiagPattern, Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
        // Style 1 is solid, 2 draws nothing over the ground and 3 to 8 are hatches: 3 gives index
        // 2, horizontal lines. Numbers above 8 end at the last hatch.
        const int s = std::min(w_.BrushStyle - 1, 7);
        // Hatches are drawn over the form's own colour, as a see-through hatch brush is.
        painter.fillRect(area, palette().color(QPalette::Button));
        painter.setPen(Colour(int32_t(c1)));
        painter.fillRect(area, QBrush(Colour(int32_t(c2)), kStyles[s]));
        return;
    }
    if (c1 == c2) {
        painter.fillRect(area, Colour(int32_t(c1)));
        return;
    }
    for (int i = 0; i < kGradientBands; ++i) {
        const int top = GradientBandTop(i, area.height());
        const int bottom = GradientBandTop(i + 1, area.height());
        // In a window lower than 128 rows some bands have no row: at height 100, band 0 runs from
        // 0 to 100 / 128 = 0 and is skipped.
        if (bottom <= top) continue;
        painter.fillRect(QRect(0, top, area.width(), bottom - top),
                         Colour(int32_t(GradientBandColour(i, c1, c2, w_.GradientCurve))));
    }
}

void TSetupWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    ResizeWindow();
}

// Other change events, such as those setFont can send from the constructor before the child
// widgets exist, must not reach FormActivate; the type test keeps them out.
void TSetupWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
}
