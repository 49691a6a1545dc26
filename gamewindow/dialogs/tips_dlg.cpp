/*
 * Builds the tip dialog and drives it from the shared Settings record. A step or a change of kind
 * updates the record first, and ShowCurrentTip then reads the current tip back from it and fills
 * the memo, so the dialog holds no tip position of its own. Each show copies the settings into the
 * controls and moves one tip on. TipsDlg hands out a single instance, reused for as long as the
 * parent stays the same.
 */
#include "gamewindow/dialogs/tips_dlg.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "gamewindow/core/tip_rules.h"
#include "settings/language/language_file.h"
#include "settings/qt/language_objects.h"
#include "settings/qt/qt_text.h"
#include "settings/store/settings_record.h"

namespace gamewindow {

using settings::Settings;

TTipsDlg::TTipsDlg(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TipsDlg"));
  setWindowTitle(QStringLiteral("Tip of the Day"));
  setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setProperty("HelpContext", kHelpContext);
  auto* column = new QVBoxLayout(this);
  TipLabel = new QLabel(QStringLiteral("Did You Know..."), this);
  TipLabel->setObjectName(QStringLiteral("TipLabel"));
  QFont heading(QStringLiteral("Arial"));
  heading.setPixelSize(21);
  heading.setBold(true);
  heading.setItalic(true);
  TipLabel->setFont(heading);
  column->addWidget(TipLabel);
  TipMemo = new QPlainTextEdit(this);
  TipMemo->setObjectName(QStringLiteral("TipMemo"));
  TipMemo->setReadOnly(true);
  TipMemo->setFrameShape(QFrame::NoFrame);
  TipMemo->setFocusPolicy(Qt::NoFocus);
  QPalette palette = TipMemo->palette();
  palette.setColor(QPalette::Base, palette.color(QPalette::Button));
  TipMemo->setPalette(palette);
  TipMemo->setMinimumHeight(110);
  column->addWidget(TipMemo, 1);
  ShowTipsBox = new QCheckBox(QStringLiteral("Show tips on startup"), this);
  ShowTipsBox->setObjectName(QStringLiteral("ShowTipsBox"));
  column->addWidget(ShowTipsBox);
  TipTypesGroup = new QGroupBox(QStringLiteral("Show tip types"), this);
  TipTypesGroup->setObjectName(QStringLiteral("TipTypesGroup"));
  auto* grid = new QGridLayout(TipTypesGroup);
  TipTypesButtons = new QButtonGroup(this);
  static const char* const kKinds[4] = {"This program", "Playing chess", "Chess trivia", "All tip types"};
  for (int i = 0; i < 4; ++i) {
    auto* item = new QRadioButton(QString::fromLatin1(kKinds[i]), TipTypesGroup);
    // The button id is the kind's index, so checkedId() and Settings.TipTypes speak of the same
    // numbers, 0 to 3.
    TipTypesButtons->addButton(item, i);
    // Row first, then column: kinds 0 and 1 fill the left column, 2 and 3 the right.
    grid->addWidget(item, i % 2, i / 2); // two columns
  }
  column->addWidget(TipTypesGroup);
  auto* row = new QHBoxLayout;
  PrevBtn = new QPushButton(QStringLiteral("<  &Prev tip"), this);
  PrevBtn->setObjectName(QStringLiteral("PrevBtn"));
  NextBtn = new QPushButton(QStringLiteral("&Next tip  >"), this);
  NextBtn->setObjectName(QStringLiteral("NextBtn"));
  CloseBtn = new QPushButton(QStringLiteral("&Close"), this);
  CloseBtn->setObjectName(QStringLiteral("CloseBtn"));
  CloseBtn->setDefault(true);
  // Push buttons in a dialog are auto-default, so a focused Prev or Next would otherwise take
  // Enter away from Close.
  for (QPushButton* b : {PrevBtn, NextBtn}) b->setAutoDefault(false);
  row->addWidget(PrevBtn);
  row->addWidget(NextBtn);
  row->addStretch();
  row->addWidget(CloseBtn);
  column->addLayout(row);
  connect(PrevBtn, &QPushButton::clicked, this, &TTipsDlg::PrevBtnClick);
  connect(NextBtn, &QPushButton::clicked, this, &TTipsDlg::NextBtnClick);
  connect(CloseBtn, &QPushButton::clicked, this, &QDialog::accept);
  // clicked and idClicked come from the user only, not from setChecked, so filling the controls in
  // FormShow does not write back through these slots.
  connect(ShowTipsBox, &QCheckBox::clicked, this, &TTipsDlg::ShowTipsBoxClick);
  connect(TipTypesButtons, &QButtonGroup::idClicked, this, &TTipsDlg::TipTypesGroupClick);
  resize(440, 320);
}

void TTipsDlg::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FormShow();
}

void TTipsDlg::FormShow() {
  ShowTipsBox->setChecked(Settings.ShowTips);
  // The kind is settled before the step below, so NextTip already works on the selected kind.
  SelectTipType(Settings.TipTypes);
  NextBtnClick();
}

void TTipsDlg::SelectTipType(int index) {
  QAbstractButton* item = TipTypesButtons->button(index);
  if (item) {
    item->setChecked(true);
  } else if (QAbstractButton* checked = TipTypesButtons->checkedButton()) {
    // No such item: the group shows no selection.
    TipTypesButtons->setExclusive(false);
    // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted around
    // this call.
    checked->setChecked(false);
    TipTypesButtons->setExclusive(true);
  }
  // Called by hand because setChecked does not raise idClicked. With nothing checked, checkedId()
  // passes on -1.
  TipTypesGroupClick();
}

void TTipsDlg::TipTypesGroupClick() {
  SelectTipTypes(Settings, TipTypesButtons->checkedId());
  ShowCurrentTip();
}

void TTipsDlg::NextBtnClick() {
  NextTip(Settings);
  ShowCurrentTip();
}

void TTipsDlg::PrevBtnClick() {
  PrevTip(Settings);
  ShowCurrentTip();
}

void TTipsDlg::ShowTipsBoxClick() { Settings.ShowTips = ShowTipsBox->isChecked(); }

std::string TTipsDlg::TipText() const { return settings::FromQString(TipMemo->toPlainText()); }

void TTipsDlg::ShowCurrentTip() {
  const TTipRef tip = CurrentTip(Settings);
  // A number outside 16 bits becomes 0 instead of wrapping: 65537 would otherwise turn into 1 and
  // fetch another tip's text.
  const std::uint16_t number = tip.Number < 0 || tip.Number > 65535 ? 0 : std::uint16_t(tip.Number);
  TipMemo->setPlainText(settings::ToQString(settings::GetSectionText(tip.Section, number)));
}

TTipsDlg& TipsDlg(QWidget* parent) {
  static QPointer<TTipsDlg> dialog;
  // The QPointer turns null when a parent destroys the dialog. A call with another parent deletes
  // the old dialog, so references from earlier calls must not be kept.
  if (dialog.isNull() || dialog->parentWidget() != parent) {
    delete dialog.data();
    dialog = new TTipsDlg(parent);
    settings::ApplyLanguageObjects(dialog.data());
  }
  return *dialog;
}

} // namespace gamewindow
