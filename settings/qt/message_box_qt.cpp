/*
 * Builds a QMessageBox from a request, runs it modally and turns the clicked button back into a
 * modal result. CreateQtMessageBox stores each result on its button as a dynamic property, which
 * ModalResultOf reads once the box has closed. Boxes reach this presenter only after
 * InstallQtMessagePresenter has run.
 */
#include "settings/qt/message_box_qt.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "settings/qt/qt_text.h"

namespace settings {
namespace {

constexpr const char* kModalResultProperty = "vpModalResult";

QMessageBox::ButtonRole RoleOf(TMsgDlgBtn kind) {
    switch (kind) {
        case mbYes:
            return QMessageBox::YesRole;
        case mbNo:
            return QMessageBox::NoRole;
        case mbOK:
        case mbAll:
            return QMessageBox::AcceptRole;
        case mbCancel:
            return QMessageBox::RejectRole;
        case mbHelp:
            return QMessageBox::HelpRole;
        default:
            return QMessageBox::ActionRole;
    }
}

QMessageBox::Icon IconOf(TMsgDlgType type) {
    switch (type) {
        case mtWarning:
            return QMessageBox::Warning;
        case mtError:
            return QMessageBox::Critical;
        case mtInformation:
            return QMessageBox::Information;
        default:
            return QMessageBox::Question;
    }
}

QString TitleOf(TMsgDlgType type) {
    switch (type) {
        case mtWarning:
            return QStringLiteral("Warning");
        case mtError:
            return QStringLiteral("Error");
        case mtInformation:
            return QStringLiteral("Information");
        default:
            return QStringLiteral("Confirm");
    }
}

// Has static lifetime because SetMessageBoxPresenter keeps only a pointer to it.
QtMessagePresenter gQtPresenter;

}  // namespace

std::unique_ptr<QMessageBox> CreateQtMessageBox(const MessageBoxRequest& request, QWidget* parent) {
    auto box = std::make_unique<QMessageBox>(parent ? parent : QApplication::activeWindow());
    box->setIcon(IconOf(request.type));
    box->setWindowTitle(request.caption.empty() ? TitleOf(request.type) : ToQString(request.caption));
    box->setText(ToQString(request.text));
    // Without this Qt guesses the format, and a message that looks like markup would be rendered
    // as rich text.
    box->setTextFormat(Qt::PlainText);
    // Indexed by button kind, with nullptr for kinds not requested. The size relies on mbHelp
    // being the last enumerator.
    QPushButton* byKind[mbHelp + 1] = {};
    for (const MessageBoxButton& b : request.buttons) {
        QPushButton* button = box->addButton(ToQString(b.caption), RoleOf(b.kind));
        button->setObjectName(QString::fromLatin1(b.name.c_str()));
        button->setToolTip(ToQString(b.hint));
        button->setProperty(kModalResultProperty, b.modalResult);
        byKind[b.kind] = button;
    }
    // The first kind present wins. For Cancel, Append and Replace, Enter chooses Replace (mbRetry)
    // and Escape chooses Cancel.
    for (TMsgDlgBtn k : {mbOK, mbYes, mbRetry})
        if (byKind[k]) {
            box->setDefaultButton(byKind[k]);
            break;
        }
    for (TMsgDlgBtn k : {mbCancel, mbNo, mbOK})
        if (byKind[k]) {
            box->setEscapeButton(byKind[k]);
            break;
        }
    return box;
}

int ModalResultOf(QAbstractButton* clicked) {
    if (!clicked) return mrCancel;
    QVariant v = clicked->property(kModalResultProperty);
    return v.isValid() ? v.toInt() : mrCancel;
}

int QtMessagePresenter::Present(const MessageBoxRequest& request) {
    std::unique_ptr<QMessageBox> box = CreateQtMessageBox(request);
    box->exec();
    // The value of exec() is no modal result when the buttons are custom ones, so the clicked
    // button is asked, while the box that owns it still exists.
    return ModalResultOf(box->clickedButton());
}

void InstallQtMessagePresenter() { SetMessageBoxPresenter(&gQtPresenter); }

}  // namespace settings
