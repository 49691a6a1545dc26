// One application for the executable, a fresh drives folder and program directory per
// test (with the data files beside the program), scripted message boxes, and the
// main window made on demand, without move delay, sound, opening lookup or tip of the
// day.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "gamewindow/chess_form.h"
#include "gamewindow/dialogs/modal_runner.h"
#include "settings/messages/message_boxes.h"

QApplication& TestApp();

// Answers boxes from a script (empty: OK where offered, else the first button) and
// keeps every request.
class ScriptedPresenter : public settings::MessageBoxPresenter {
public:
  int Present(const settings::MessageBoxRequest& request) override;
  std::vector<settings::MessageBoxRequest> Requests;
  std::vector<int> Answers;
  // Whether a box showed the text of message n with argument arg.
  bool Showed(int n, const std::string& arg = "") const;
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
  // Plays moves given in long algebraic notation through the form, one by one.
  void PlayMoves(const std::vector<std::string>& moves);
  void Flush();

  std::string ProgramDir() const { return programDir_; }
  std::string Root() const { return root_.string(); }
  // The message text a box of message n with an empty argument shows.
  static std::string Message(int n);
  // How many boxes showed that text.
  int Boxes(const std::string& text) const;

  // A path in the test's folder.
  std::string PathOf(const std::string& name) const { return (root_ / name).string(); }
  std::string ReadText(const std::string& path) const;
  // Makes the file's folder when it is missing.
  void WriteText(const std::string& path, const std::string& text) const;

  ScriptedPresenter presenter_;
  std::filesystem::path root_;
  std::string programDir_;

private:
  std::unique_ptr<gamewindow::TChessForm> form_;
  settings::MessageBoxPresenter* previous_ = nullptr;
  gamewindow::TModalRunner previousRunner_;
};
