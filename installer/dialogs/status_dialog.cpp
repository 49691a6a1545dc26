/*
 * Builds a small fixed-size, non-modal window with three centred text lines, a gauge bar and a
 * Cancel button, and displays whatever texts and bar width its setters are handed. The constructor
 * creates every widget, so the setters can be called in any order afterwards. The button and
 * reject() both end in the OnCancel callback, which may be unset; neither closes the window.
 */
#include "installer/dialogs/status_dialog.h"

#include <algorithm>

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "installer/core/status_form.h"
#include "installer/dialogs/qt_text.h"

namespace {

QLabel* CentredLabel(QWidget* parent, const QRect& bounds, bool bold) {
    auto* label = new QLabel(parent);
    label->setGeometry(bounds);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setAttribute(Qt::WA_TranslucentBackground);
    if (bold) {
        QFont f = label->font();
        f.setBold(true);
        label->setFont(f);
    }
    return label;
}

}  // namespace

TStatusDialog::TStatusDialog(QWidget* parent) : QDialog(parent) {
    setObjectName("StatusForm");
    // CustomizeWindowHint turns off the default title bar controls, so only the hints named here
    // apply and no close button is requested.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle("Setup");
    setFixedSize(310, 130);
    setModal(false);
    QFont font("Arial");
    font.setPixelSize(13);
    setFont(font);

    auto* bevel = new QFrame(this);
    bevel->setObjectName("Bevel1");
    bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    bevel->setGeometry(36, 36, 237, 33);
    Gauge = new QFrame(this);
    Gauge->setObjectName("Gauge");
    Gauge->setStyleSheet("background-color: #00ff00; border: none;");
    Gauge->setGeometry(40, 40, 1, 25);
    PercLabel = CentredLabel(this, QRect(105, 46, 100, 16), true);
    PercLabel->setObjectName("PercLabel");
    DescLabel = CentredLabel(this, QRect(4, 14, 301, 16), false);
    DescLabel->setObjectName("DescLabel");
    ProcLabel = CentredLabel(this, QRect(4, 74, 301, 16), false);
    ProcLabel->setObjectName("ProcLabel");
    CancelButton = new QPushButton("Cancel", this);
    CancelButton->setObjectName("CancelButton");
    CancelButton->setGeometry(111, 96, 89, 25);
    connect(CancelButton, &QPushButton::clicked, this, [this] {
        if (OnCancel) OnCancel();
    });
}

void TStatusDialog::SetDescription(const std::string& text) { DescLabel->setText(settings::ToQString(text)); }
void TStatusDialog::SetProcess(const std::string& text) { ProcLabel->setText(settings::ToQString(text)); }

void TStatusDialog::SetBar(const std::string& percentText, int gaugeWidth, bool gaugeVisible) {
    PercLabel->setText(settings::ToQString(percentText));
    // A width of 0 becomes 1; an empty bar is hidden through gaugeVisible, not through its width.
    const int width = std::clamp(gaugeWidth, 1, TStatusForm::kGaugeFullWidth);
    Gauge->setGeometry(40, 40, width, 25);
    Gauge->setVisible(gaugeVisible);
    // The percentage lies over the bar's area, so it must stay on top in the stacking order.
    PercLabel->raise();
}

// QDialog::reject() would hide the dialog; it is deliberately not called, so the owner decides
// when the window goes.
void TStatusDialog::reject() {
    if (OnCancel) OnCancel();
}
