/*
 * Shows a list of games in a modal dialog and returns the chosen row, or -1. ShowSelectDlg takes
 * the shared dialog from SelectDlg, fills it, runs it and then reads the check box and the row.
 * Rows keep the order of the items passed in, so a row is also an index into them; sorting the
 * list would break that. Filling the list measures its longest entry, from which the width is set,
 * and showing the dialog sets it again.
 */
#include "gamewindow/dialogs/select_dlg.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>

#include "game/core/game_text_store.h"
#include "game/pgn/pgn_game_list.h"
#include "gamewindow/chess_form.h"
#include "gamewindow/dialogs/dialog_buttons.h"
#include "gamewindow/dialogs/help_page.h"
#include "settings/qt/language_objects.h"
#include "settings/qt/qt_text.h"

namespace gamewindow {

TSelectDlg::TSelectDlg(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("SelectDlg"));
  setWindowTitle(QStringLiteral("Select Game"));
  setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setProperty("HelpContext", kHelpContext);
  auto* column = new QVBoxLayout(this);
  Heading = new QLabel(QStringLiteral("This file is a library of games. Select the game you wish to open:"), this);
  Heading->setObjectName(QStringLiteral("Heading"));
  column->addWidget(Heading);
  ListBox1 = new QListWidget(this);
  ListBox1->setObjectName(QStringLiteral("ListBox1"));
  ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
  column->addWidget(ListBox1);
  KeepBox = new QCheckBox(QStringLiteral("Keep library in memory"), this);
  KeepBox->setObjectName(QStringLiteral("KeepBox"));
  column->addWidget(KeepBox);
  auto* row = new QHBoxLayout;
  row->addStretch();
  OKBtn = AddDialogButton(this, row, "OKBtn", "&OK");
  OKBtn->setDefault(true);
  CancelBtn = AddDialogButton(this, row, "CancelBtn", "Cancel");
  HelpBtn = AddDialogButton(this, row, "HelpBtn", "&Help");
  column->addLayout(row);
  connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
  connect(HelpBtn, &QPushButton::clicked, this, &TSelectDlg::HelpBtnClick);
  connect(ListBox1, &QListWidget::itemDoubleClicked, this, &TSelectDlg::ListBox1DblClick);
  resize(kMinWidth, kMinHeight);
}

namespace {
// The width the window frame adds, once the window exists.
int FrameWidth(const QWidget& w) {
  // There is no window handle until the native window is created; until then the frame counts as
  // 0.
  const QWindow* window = w.windowHandle();
  return window ? window->frameMargins().left() + window->frameMargins().right() : 0;
}
} // namespace

void TSelectDlg::FitToEntries() {
  // The list's frame, its items' margins and a vertical scroll bar, and the dialog's
  // margins around the list.
  const QMargins margins = layout() ? layout()->contentsMargins() : QMargins();
  const int chrome = 2 * ListBox1->frameWidth() + 8 + style()->pixelMetric(QStyle::PM_ScrollBarExtent) +
                     margins.left() + margins.right();
  // Stands as the limit when no screen is found, so the entries alone decide the width.
  int widest = QWIDGETSIZE_MAX;
  if (const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen())
    widest = screen->availableGeometry().width() - FrameWidth(*this);
  // The minimum is applied last, so it wins even over a narrower screen. The height is never
  // reduced.
  resize(std::max(kMinWidth, std::min(longestEntry_ + chrome, widest)), std::max(height(), kMinHeight));
}

bool TSelectDlg::LoadListFromStore(const game::GameTextStore& store) {
  return SetListItems(game::PGNGameList(store.Lines()));
}

// An empty list still clears the old entries, and returns false with no row selected.
bool TSelectDlg::SetListItems(const std::vector<std::string>& items) {
  ListBox1->clear();
  const QFontMetrics metrics(ListBox1->font());
  // Starting again from 0 lets the dialog shrink when a shorter list follows a longer one.
  longestEntry_ = 0;
  for (const std::string& item : items) {
    const QString text = settings::ToQString(item);
    longestEntry_ = std::max(longestEntry_, metrics.horizontalAdvance(text));
    ListBox1->addItem(text);
  }
  FitToEntries();
  if (items.empty()) return false;
  // Selects the first game, so OK has a row to return at once.
  ListBox1->setCurrentRow(0);
  return true;
}

int TSelectDlg::Selection() const { return ListBox1->currentRow(); }

void TSelectDlg::FormShow() { ListBox1->setFocus(); }

void TSelectDlg::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The frame is known now.
  FitToEntries();
  FormShow();
}

void TSelectDlg::ListBox1DblClick() { accept(); }

void TSelectDlg::HelpBtnClick() { ShowHelpPage(this, ProgramDir, kHelpContext); }

// Keeps one dialog between calls. The QPointer turns null if the parent deletes the dialog, and a
// call with another parent deletes and rebuilds it, so do not hold the returned reference across
// calls.
TSelectDlg& SelectDlg(QWidget* parent) {
  static QPointer<TSelectDlg> dialog;
  if (dialog.isNull() || dialog->parentWidget() != parent) {
    delete dialog.data();
    dialog = new TSelectDlg(parent);
    settings::ApplyLanguageObjects(dialog.data());
  }
  // Refreshed on each call, as the help button reads it; under any other kind of window the
  // earlier value stays.
  if (auto* form = qobject_cast<TChessForm*>(parent ? parent->window() : nullptr)) dialog->ProgramDir = form->ProgramDir;
  return *dialog;
}

// An empty list returns -1 without showing the dialog and leaves keep alone. Once shown, the
// dialog writes keep back even when cancelled.
int ShowSelectDlg(QWidget* parent, const std::vector<std::string>& items, bool& keep) {
  TSelectDlg& dialog = SelectDlg(parent);
  if (!dialog.SetListItems(items)) return -1;
  dialog.KeepBox->setChecked(keep);
  const bool ok = dialog.exec() == QDialog::Accepted;
  keep = dialog.KeepBox->isChecked();
  return ok ? dialog.Selection() : -1;
}

} // namespace gamewindow
