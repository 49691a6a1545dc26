// Opening and saving game files: the format by first bytes or extension, the closing
// step of every reader, the prompts before a file is written, and the file dialogs.
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QPlainTextEdit>
#include <QToolButton>

#include <fstream>
#include <stdexcept>

#include "game/files/format_detection.h"
#include "game/files/own_format.h"
#include "gamewindow/gamefiles/game_text_host.h"
#include "gamewindow/chess_form.h"
#include "gamewindow/commands/command_guard.h"
#include "gamewindow/dialogs/modal_runner.h"
#include "platform/dos_paths.h"
#include "settings/messages/message_boxes.h"
#include "settings/qt/qt_text.h"
#include "settings/store/settings_file.h"
#include "settings/store/settings_record.h"

namespace gamewindow {

namespace {

// The first bytes of a file; nullopt when it cannot be opened or read.
std::optional<std::string> ReadFileHead(const std::string& fileName) {
  const auto host = platform::ToHostPath(fileName);
  if (!host) return std::nullopt;
  std::ifstream in(*host, std::ios::binary);
  if (!in) return std::nullopt;
  std::string head(game::kFormatProbeBytes, '\0');
  in.read(head.data(), std::streamsize(head.size()));
  if (in.bad()) return std::nullopt;
  head.resize(std::size_t(in.gcount()));
  return head;
}

} // namespace

bool TChessForm::LoadGame(const std::string& fileName) {
  // A visible load pauses between its moves.
  const TBusyScope busy(*this);
  ConnectGameFileCommands();
  if (!platform::FileExists(fileName)) {
    settings::ShowErrorMsg(game::kMsgNoSuchFile, fileName);
    return false;
  }
  if (game::IsSettingsFileName(fileName)) {
    settings::SaveSettings();
    settingsFile_ = fileName;
    settings::LoadSettings(fileName);
    EffectOptions();
    return false;
  }
  const auto head = ReadFileHead(fileName);
  if (!head) {
    settings::ShowErrorMsg(1025, fileName);
    return false;
  }
  try {
    switch (game::DetectGameFormat(*head, fileName)) {
    case game::TGameFormat::VardelBinary: return LoadVardel(fileName, 0);
    case game::TGameFormat::TolvaneBinary: return LoadVardel(fileName, 1);
    case game::TGameFormat::VardelText: return LoadVardel3(fileName);
    case game::TGameFormat::VintorChess: return LoadVintorChess(fileName);
    case game::TGameFormat::PGN: return LoadPGN(fileName);
    case game::TGameFormat::EPD: return LoadEPD(fileName);
    case game::TGameFormat::FEN: return LoadFEN(fileName);
    case game::TGameFormat::Unknown: break;
    }
  } catch (const std::exception&) {
    // A reader that gives up half-way leaves a stopped game with what it read.
    GameText.ClearGameText();
    settings::ShowErrorMsg(1025, fileName);
    FinaliseLoad();
    return false;
  }
  settings::ShowErrorMsg(game::kMsgUnknownFormat, "");
  return false;
}

void TChessForm::FinaliseLoad() {
  Modified = false;
  if (GameState == gsSilent) {
    // The longest key that the whole game begins with is what a lookup after every move
    // would have left.
    if (settings::Settings.ShowECO) LookUpOpening();
    StoreComment();
    while (!Terminating() && UndoMove()) {
    }
    CompleteHints();
    FocusGrid();
  }
  if (!CommentMemo->toPlainText().isEmpty()) {
    ShowCommentMemo();
    if ((GameOver || GameState == gsReplay) && !Terminating()) CommentMessageBox(false);
  }
  SetGameMode(gsStopped);
  UpdatePieces();
  UpdateTurnStatus();
}

bool TChessForm::SaveGame(const std::string& fileName) {
  ConnectGameFileCommands();
  // The shown ply's comment goes into the game and stays in the panel, so a second save
  // still has it.
  StoreComment();
  LoadPlyComment();
  GameExt = game::UpperExtension(fileName);
  bool written = false;
  if (GameExt == ".PGN")
    written = SavePGN(fileName);
  else if (GameExt == ".EPD")
    written = SaveEPD(fileName);
  else if (GameExt == ".FEN")
    written = SaveFEN(fileName);
  else
    written = SaveVardel3(fileName);
  // The game takes the file's name only once the file is written; a clipboard copy
  // leaves it as it was.
  if (written) {
    Modified = false;
    if (!fileName.empty()) SetGameName(fileName);
    SetFormCaption();
  }
  return written;
}

bool TChessForm::FileReplaceOrNew(const std::string& fileName) {
  ConnectGameFileCommands();
  if (!fileName.empty() && platform::FileExists(fileName) && fileName != GameName &&
      !settings::ConfirmMsg(game::kMsgReplaceFile, fileName))
    return false;
  GameText.ResetGameText(fileName);
  return true;
}

bool TChessForm::FileAppendReplaceOrNew(const std::string& fileName) {
  ConnectGameFileCommands();
  if (fileName.empty()) {
    GameText.ResetGameText("");
    return true;
  }
  if (platform::FileExists(fileName)) {
    const int answer = settings::AskAppendReplaceMsg(game::kMsgAppendOrReplace, fileName);
    if (answer == settings::mrAbort) {
      // A file that cannot be read cannot be appended to: the store has said so, and
      // nothing is written (the game stays modified).
      return GameText.OpenGameText(fileName);
    }
    if (answer != settings::mrRetry) return false;
  }
  GameText.ResetGameText(fileName);
  return true;
}

std::int16_t TChessForm::FilterIndexOfExt(const std::string& filter) const {
  return game::FilterIndexOfExt(filter, GameExt);
}

std::string TChessForm::DefaultExtension() const { return game::DefaultExtension(GameExt); }

namespace {

std::string RunFileDialog(QWidget* parent, const std::string& filter, int index, const std::string& suffix,
                          const std::string& gameName, bool save) {
  QFileDialog dialog(parent);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  QStringList filters;
  for (const std::string& name : game::DialogFilterNames(filter)) filters << settings::ToQString(name);
  dialog.setNameFilters(filters);
  if (!filters.isEmpty()) dialog.selectNameFilter(filters[std::clamp(index, 1, int(filters.size())) - 1]);
  if (save && !suffix.empty()) dialog.setDefaultSuffix(settings::ToQString(suffix));
  // A name typed without an extension takes the one of the type chosen, which the
  // dialog's filter then shows.
  if (save)
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& name) {
      const std::string ext = game::FilterExtension(settings::FromQString(name));
      if (!ext.empty()) dialog.setDefaultSuffix(settings::ToQString(ext));
    });
  if (const auto dir = platform::ToHostPath(platform::GetCurrentDirectory()))
    dialog.setDirectory(settings::ToQString(*dir));
  // The game's own file is offered, in its folder.
  if (!gameName.empty())
    if (const auto path = platform::ToHostPath(gameName)) dialog.selectFile(settings::ToQString(*path));
  if (ModalRunner()(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  std::string chosen = settings::FromQString(dialog.selectedFiles().front());
  if (save) chosen = game::NameWithFilterExtension(chosen, settings::FromQString(dialog.selectedNameFilter()));
  const auto slash = chosen.rfind('/');
  if (slash != std::string::npos) platform::SetCurrentDirectory(chosen.substr(0, slash + 1));
  return chosen;
}

} // namespace

std::string TChessForm::RunOpenDialog() {
  return RunFileDialog(this, OpenDialogFilter, FilterIndexOfExt(OpenDialogFilter), DefaultExtension(), GameName,
                       false);
}

std::string TChessForm::RunSaveDialog() {
  return RunFileDialog(this, SaveDialogFilter, FilterIndexOfExt(SaveDialogFilter), DefaultExtension(), GameName,
                       true);
}

void TChessForm::Open1Click() {
  TCommandGuard guard(*this);
  if (!guard || !OkToCloseForm()) return;
  const std::string name = RunOpenDialog();
  if (name.empty()) return;
  QApplication::processEvents();
  LoadGame(name);
}

void TChessForm::Reopen1Click() {
  TCommandGuard guard(*this);
  if (guard && !GameName.empty() && OkToCloseForm()) LoadGame(GameName);
}

void TChessForm::Save1Click() {
  if (BusyCount > 0) return;
  if (GameName.empty())
    SaveAs1Click();
  else
    SaveGame(GameName);
}

void TChessForm::SaveAs1Click() {
  if (BusyCount > 0) return;
  const std::string name = RunSaveDialog();
  if (!name.empty()) SaveGame(name);
}

void TChessForm::ConnectGameFileCommands() {
  if (GameFileCommandsConnected) return;
  GameFileCommandsConnected = true;
  GameText.SetHost(&WindowGameTextHost());
  connect(FileOpen1, &QAction::triggered, this, [this] { Open1Click(); });
  connect(OpenButton, &QToolButton::clicked, this, [this] { Open1Click(); });
  connect(FileReopen1, &QAction::triggered, this, [this] { Reopen1Click(); });
  connect(FileSave1, &QAction::triggered, this, [this] { Save1Click(); });
  connect(SaveButton, &QToolButton::clicked, this, [this] { Save1Click(); });
  connect(FileSaveAs1, &QAction::triggered, this, [this] { SaveAs1Click(); });
  connect(GameInfo1, &QAction::triggered, this, [this] { GameInfo1Click(); });
}

} // namespace gamewindow
