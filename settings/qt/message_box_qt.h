#pragma once

#include <memory>

#include "settings/messages/message_boxes.h"

class QAbstractButton;
class QMessageBox;
class QWidget;

// The program's presenter of message boxes: a QMessageBox with the request's buttons,
// captions and hints, shown modally.

namespace settings {

class QtMessagePresenter : public MessageBoxPresenter {
public:
    int Present(const MessageBoxRequest& request) override;
};

// Installs one QtMessagePresenter for every box of the program.
void InstallQtMessagePresenter();

// The box for a request, not yet shown. Its buttons carry the component names ("YES",
// "OK", ...) as objectName; the default and escape buttons are those of the standard
// message dialog: OK, else Yes, else Retry; Cancel, else No, else OK.
std::unique_ptr<QMessageBox> CreateQtMessageBox(const MessageBoxRequest& request, QWidget* parent = nullptr);

// The modal result of a box's button; mrCancel when none was clicked.
int ModalResultOf(QAbstractButton* clicked);

}  // namespace settings
