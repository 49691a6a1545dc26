#include "gamewindow/gamefiles/info_dialog.h"
#include "gamewindow/gamefiles/game_texts.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "gamewindow/dialogs/help_page.h"
#include "settings/qt/qt_text.h"

namespace gamewindow {

TInfoDlg* InfoDlg = nullptr;

namespace {

// Label names as the language file's [Objects] knows them: the edit's name with "Label".
QString LabelName(const char* editName) {
  QString name = QString::fromLatin1(editName);
  name.chop(4);
  return name + QStringLiteral("Label");
}

// "cccc.cc.cc" as a Qt mask: any character or none in each place, the separators kept.
QString QtMask(const char* mask) {
  QString qt;
  for (const char* p = mask; *p; ++p) {
    if (*p != 'c') qt += QChar('\\');
    qt += *p == 'c' ? QChar('x') : QChar(*p);
  }
  return qt;
}

// Rows: the game, then the two players side by side.
struct Place {
  int Row, Column;
};
constexpr std::array<Place, game::kGameInfoCount> kPlaces{{
    {0, 0}, {1, 0}, {2, 0}, {2, 2}, {3, 2}, {3, 0}, {4, 0}, // Event Site Round Date Time Opening ECO
    {5, 0}, {5, 2},                                         // White Black
    {6, 0}, {6, 2}, {7, 0}, {7, 2}, {8, 0}, {8, 2},         // titles, ratings, countries
    {9, 0}, {4, 2},                                         // Annotator EventDate
}};

} // namespace

TInfoDlg::TInfoDlg(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("InfoDlg"));
  setWindowTitle(QStringLiteral("Game Information"));
  setProperty("HelpContext", kHelpContext);
  auto* grid = new QGridLayout;
  for (int k = 0; k < game::kGameInfoCount; ++k) {
    const game::TGameInfoField& f = game::kGameInfoFields[k];
    Edits[k] = new QLineEdit(this);
    Edits[k]->setObjectName(QString::fromLatin1(f.EditName));
    if (*f.Mask) Edits[k]->setInputMask(QtMask(f.Mask));
    else if (f.MaxLength > 0) Edits[k]->setMaxLength(f.MaxLength);
    Labels[k] = new QLabel(QString::fromLatin1(f.Key) + ':', this);
    Labels[k]->setObjectName(LabelName(f.EditName));
    Labels[k]->setBuddy(Edits[k]);
    grid->addWidget(Labels[k], kPlaces[k].Row, kPlaces[k].Column);
    grid->addWidget(Edits[k], kPlaces[k].Row, kPlaces[k].Column + 1);
  }
  OKBtn = new QPushButton(QStringLiteral("&OK"), this);
  OKBtn->setObjectName(QStringLiteral("OKBtn"));
  OKBtn->setDefault(true);
  CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
  CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
  HelpBtn = new QPushButton(QStringLiteral("&Help"), this);
  HelpBtn->setObjectName(QStringLiteral("HelpBtn"));
  connect(OKBtn, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
  connect(CancelBtn, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
  connect(HelpBtn, &QPushButton::clicked, this, [this] { HelpBtnClick(); });
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(OKBtn);
  buttons->addWidget(CancelBtn);
  buttons->addWidget(HelpBtn);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addLayout(buttons);
}

void TInfoDlg::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FormShow();
}

void TInfoDlg::FormShow() {
  for (int k = 0; k < game::kGameInfoCount; ++k) {
    // A value read from a file may be longer than the field allows; the field then
    // shows it but the value stays whole unless the user edits it.
    Edits[k]->setText(GameTextToQString(Values[k]));
    Edits[k]->setModified(false);
  }
  Edits[game::giEvent]->setFocus();
}

void TInfoDlg::FormHide(int result) {
  if (result != QDialog::Rejected) {
    for (int k = 0; k < game::kGameInfoCount; ++k) {
      if (!Edits[k]->isModified()) continue;
      const std::string text = GameTextFromQString(Edits[k]->text(), Values[k]);
      Values[k] = game::MaskedFieldValue(text, game::kGameInfoFields[k].Mask);
    }
  }
  if (AfterHide) AfterHide();
}

void TInfoDlg::done(int result) {
  FormHide(result);
  QDialog::done(result);
}

void TInfoDlg::HelpBtnClick() { ShowHelpPage(this, ProgramDir, kHelpContext); }

} // namespace gamewindow
