// The main-window fixture with the window's modal dialogs scripted: a test gives the
// script that acts on the dialog and closes it with a result; an unscripted dialog fails
// the test. The window fixture puts the runner back afterwards.
#pragma once

#include <QDialog>

#include <functional>

#include "gamewindow/dialogs/modal_runner.h"
#include "gamewindow/dialogs/options_dlg.h"
#include "window_fixture.h"

class DialogTest : public WindowTest {
protected:
  void SetUp() override {
    WindowTest::SetUp();
    savedColour_ = gamewindow::ColourPrompt();
    gamewindow::ModalRunner() = [](QDialog& d) {
      ADD_FAILURE() << "unscripted dialog " << d.objectName().toStdString();
      return int(QDialog::Rejected);
    };
    gamewindow::ColourPrompt() = [](QWidget*, orv::TColor) -> std::optional<orv::TColor> {
      ADD_FAILURE() << "unscripted colour dialog";
      return std::nullopt;
    };
  }
  void TearDown() override {
    WindowTest::TearDown();
    gamewindow::ColourPrompt() = savedColour_;
  }
  template <class Dialog>
  void Script(std::function<int(Dialog&)> script) {
    gamewindow::ModalRunner() = [script, this](QDialog& d) {
      ++runs_;
      auto* dialog = dynamic_cast<Dialog*>(&d);
      if (!dialog) {
        ADD_FAILURE() << "another dialog: " << d.objectName().toStdString();
        return int(QDialog::Rejected);
      }
      return script(*dialog);
    };
  }
  int runs_ = 0;

private:
  gamewindow::TColourPrompt savedColour_;
};
