// The comment of each ply: in the comment panel while its ply is shown, in the move
// history otherwise; shown in a box during replays.
#include <QFrame>
#include <QPlainTextEdit>
#include <QTableWidget>

#include "game/core/utf8_text.h"
#include "gamewindow/chess_form.h"
#include "gamewindow/core/language_texts.h"
#include "gamewindow/gamefiles/game_texts.h"
#include "platform/cp1252.h"
#include "settings/messages/message_boxes.h"
#include "settings/qt/qt_text.h"
#include "settings/store/settings_record.h"

namespace gamewindow {

using settings::Settings;

namespace {
constexpr std::uint16_t kMsgNoCommentPanel = 1008;
constexpr std::uint16_t kMsgCommentCaption = 2021;
}

// The panel keeps the bytes of the text it was given (a game file's UTF-8 among them)
// while the user leaves the text as it is.
std::string TChessForm::GetCommentText() const {
  const QString shown = CommentMemo->toPlainText();
  if (shown == CommentShown) return CommentBytes;
  return GameTextFromQString(shown, CommentBytes);
}

void TChessForm::SetCommentText(const std::string& text) {
  CommentBytes = text;
  CommentShown = GameTextToQString(text);
  CommentMemo->setPlainText(CommentShown);
}

void TChessForm::AddToComment(const std::string& text) {
  const std::string old = GetCommentText();
  SetCommentText(old.empty() ? text : old + ' ' + text);
}

// Call this while CurrentPly still names the ply the memo belongs to. The memo is empty
// afterwards, so a second call without refilling it would pass an empty text.
void TChessForm::StoreComment() {
  MoveHistory.StoreComment(FirstPly, CurrentPly, GetCommentText());
  CommentMemo->clear();
}

void TChessForm::LoadPlyComment() {
  const std::string* text = CurrentPly < FirstPly ? &MoveHistory.InitialComment : PlyComment(CurrentPly);
  SetCommentText(text ? *text : std::string());
}

void TChessForm::ShowPlyComment() {
  LoadPlyComment();
  ApplyShowComment();
}

void TChessForm::ApplyShowComment() {
  if (Settings.ShowComment && !CommentMemo->toPlainText().isEmpty())
    ShowCommentMemo();
  else
    HideCommentMemo();
}

void TChessForm::CommentMessageBox(bool replaying) {
  const settings::TMsgDlgButtons buttons =
      replaying ? settings::Buttons({settings::mbOK, settings::mbCancel}) : settings::Buttons({settings::mbOK});
  // Boxes show Windows-1252 text; a game file's UTF-8 comment is shown as far as that goes.
  std::string text = GetCommentText();
  if (game::IsUtf8Text(text)) text = platform::Utf8ToCp1252(text);
  const int answer =
      settings::CaptionedMessageDlg(Texts().Text(kMsgCommentCaption), text, settings::mtInformation, buttons);
  if (replaying && answer == settings::mrCancel) GameState = gsQuietReplay;
}

void TChessForm::ShowComment() {
  if (CommentMemo->toPlainText().isEmpty()) return;
  if (GameOver || GameState == gsReplay) ShowCommentMemo();
  if (GameOver || GameState == gsReplay || (GameState == gsQuietReplay && LastPly == 0)) {
    CommentMessageBox(GameState == gsReplay);
    repaint();
  }
}

void TChessForm::ShowCommentMemo() {
  if (!WorkingPanel->isHidden()) {
    CommentMemo->setVisible(true);
    CommentMemo->setFocus();
  } else if (!CommentPanelWarned) {
    CommentPanelWarned = true;
    settings::ShowErrorMsg(kMsgNoCommentPanel, "");
  }
}

void TChessForm::HideCommentMemo() {
  CommentMemo->hide();
  if (StatusPanel->isVisible()) DrawGrid->setFocus();
}

} // namespace gamewindow
