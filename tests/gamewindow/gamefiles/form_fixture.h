// A fresh drives folder and program directory per test (every data file beside the
// program), scripted message boxes, and a main window over them.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "gamewindow/chess_form.h"
#include "settings/messages/message_boxes.h"

// Answers from a script (then OK where offered, else the first button); keeps every box.
class ScriptedBoxes : public settings::MessageBoxPresenter {
public:
  int Present(const settings::MessageBoxRequest& request) override;
  std::vector<settings::MessageBoxRequest> Requests;
  std::vector<int> Answers;
  // Whether a box showed the text of message n with argument arg.
  bool Showed(int n, const std::string& arg = "") const;
};

class FormTest : public ::testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;

  gamewindow::TChessForm& MakeForm();
  gamewindow::TChessForm& Form() { return *form_; }
  // Plays moves given in long algebraic notation, one by one.
  void PlayMoves(const std::vector<std::string>& moves);
  // A path in the test's folder.
  std::string PathOf(const std::string& name) const { return (root_ / name).string(); }
  std::string ReadText(const std::string& path) const;
  void WriteText(const std::string& path, const std::string& text) const;

  ScriptedBoxes boxes_;
  std::filesystem::path root_;
  std::string programDir_;

private:
  std::unique_ptr<gamewindow::TChessForm> form_;
  settings::MessageBoxPresenter* previous_ = nullptr;
};
