// One application for the executable, a fresh drives folder and program directory per
// test (with the data files beside the program), scripted message boxes, and the
// main window made on demand.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "gamewindow/chess_form.h"
#include "settings/messages/message_boxes.h"

QApplication& TestApp();

// Answers boxes from a script (empty: OK where offered, else the first button) and
// keeps every request.
class ScriptedPresenter : public settings::MessageBoxPresenter {
public:
  int Present(const settings::MessageBoxRequest& request) override;
  std::vector<settings::MessageBoxRequest> Requests;
  std::vector<int> Answers;
};

class WindowTest : public ::testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;

  gamewindow::TChessForm& MakeForm(const std::vector<std::string>& args = {});
  void DestroyForm() { form_.reset(); }
  gamewindow::TChessForm& Form() { return *form_; }
  // Makes a move given as "e2e4" (with "=Q" style promotion letter at the end) through
  // the engine and records it on the board.
  bool Play(const std::string& move);
  void Flush();

  std::string ProgramDir() const { return programDir_; }
  std::string Root() const { return root_.string(); }
  // The message text a box of message n with an empty argument shows.
  static std::string Message(int n);
  // How many boxes showed that text.
  int Boxes(const std::string& text) const;

  ScriptedPresenter presenter_;

private:
  std::filesystem::path root_;
  std::string programDir_;
  std::unique_ptr<gamewindow::TChessForm> form_;
  settings::MessageBoxPresenter* previous_ = nullptr;
};
