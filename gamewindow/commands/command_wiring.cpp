// The commands' connections: menu items and buttons to their handlers, the double-clicks
// on the panels, and the comment memo's own editing keys.
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QToolButton>

#include "gamewindow/chess_form.h"
#include "gamewindow/dialogs/help_page.h"

namespace gamewindow {

namespace {

using THandler = void (TChessForm::*)();

// Connects menu items and buttons to the form's handlers and installs an application-wide event
// filter for input that signals do not cover. ConnectCommands walks a table in which an item and
// its optional button share one handler, so both routes behave alike. Freeze is wired apart from
// the table because its handler needs the check state from before the click. The filter handles
// double-clicks on the panels, the press on the freeze panel, F1, and the keys the comment memo
// shares with the menus.
struct TCommand {
  QAction* TChessForm::*Item;
  QToolButton* TChessForm::*Button; // nullptr: none
  THandler Handler;
};

// An item needs both its field filled by CreateMenus and a row here, or a connection of its own
// elsewhere, as Freeze1 and Opening1 have.
const TCommand kCommands[] = {
    {&TChessForm::FileNew1, &TChessForm::NewButton, &TChessForm::New1Click},
    {&TChessForm::FileExit1, nullptr, &TChessForm::Exit1Click},
    {&TChessForm::CopyGame1, &TChessForm::CopyButton, &TChessForm::CopyGame1Click},
    {&TChessForm::PasteGame1, &TChessForm::PasteButton, &TChessForm::PasteGame1Click},
    {&TChessForm::EnterPosition1, nullptr, &TChessForm::EnterPosition1Click},
    {&TChessForm::PrintMoves1, &TChessForm::PrintButton, &TChessForm::PrintMoves1Click},
    {&TChessForm::BoardPrint1, nullptr, &TChessForm::PrintBoard1Click},
    {&TChessForm::PrintSetup1, nullptr, &TChessForm::PrintSetup1Click},
    {&TChessForm::AutoPlay1, &TChessForm::AutoPlayButton, &TChessForm::AutoPlay1Click},
    {&TChessForm::PlayWhite1, &TChessForm::PlayWhiteButton, &TChessForm::PlayWhite1Click},
    {&TChessForm::PlayBlack1, &TChessForm::PlayBlackButton, &TChessForm::PlayBlack1Click},
    {&TChessForm::TwoPlayer1, &TChessForm::TwoPlayerButton, &TChessForm::TwoPlayer1Click},
    {&TChessForm::Analyse1, &TChessForm::AnalyseButton, &TChessForm::Analyse1Click},
    {&TChessForm::Variation1, &TChessForm::VariationButton, &TChessForm::Variation1Click},
    {&TChessForm::BoardSetup1, &TChessForm::SetupButton, &TChessForm::BoardSetup1Click},
    {&TChessForm::Clear1, nullptr, &TChessForm::Clear1Click},
    {&TChessForm::Rotate1, &TChessForm::RotateButton, &TChessForm::Rotate1Click},
    {&TChessForm::Undo1, &TChessForm::UndoButton, &TChessForm::Undo1Click},
    {&TChessForm::Redo1, &TChessForm::RedoButton, &TChessForm::Redo1Click},
    {&TChessForm::UndoAll1, &TChessForm::UndoAllButton, &TChessForm::UndoAll1Click},
    {&TChessForm::RedoAll1, &TChessForm::RedoAllButton, &TChessForm::RedoAll1Click},
    {&TChessForm::Hint1, &TChessForm::HintButton, &TChessForm::Hint1Click},
    {&TChessForm::EnterMove1, nullptr, &TChessForm::EnterMove1Click},
    {&TChessForm::ComputerMove1, &TChessForm::ComputerButton, &TChessForm::ComputerMove1Click},
    {&TChessForm::Stop1, &TChessForm::StopButton, &TChessForm::Stop1Click},
    {&TChessForm::Replay1, &TChessForm::ReplayButton, &TChessForm::Replay1Click},
    {&TChessForm::Resign1, nullptr, &TChessForm::Resign1Click},
    {&TChessForm::OfferDraw1, nullptr, &TChessForm::OfferDraw1Click},
    {&TChessForm::Comment1, nullptr, &TChessForm::Comment1Click},
    {&TChessForm::HelpHelp1, &TChessForm::HelpButton, &TChessForm::HelpHelp1Click},
    {&TChessForm::HelpUsing1, nullptr, &TChessForm::HelpUsing1Click},
    {&TChessForm::HelpIndex1, nullptr, &TChessForm::HelpIndex1Click},
    {&TChessForm::SearchHelpfor1, nullptr, &TChessForm::SearchHelpfor1Click},
    {&TChessForm::BeginnersInfo1, nullptr, &TChessForm::BeginnersInfo1Click},
    {&TChessForm::Rules1, nullptr, &TChessForm::Rules1Click},
    {&TChessForm::VardelWebSite1, nullptr, &TChessForm::VardelWebSite1Click},
};

// Keys that are both menu shortcuts and editing keys of a memo: while the comment memo
// has the focus they edit the comment.
bool IsMemoEditingKey(const QKeyEvent& key) {
  if (key.matches(QKeySequence::Copy) || key.matches(QKeySequence::Paste) || key.matches(QKeySequence::SelectAll) ||
      key.matches(QKeySequence::Cut) || key.matches(QKeySequence::Undo) || key.matches(QKeySequence::Redo))
    return true;
  // Enter on the number pad arrives with KeypadModifier set; masking it out lets that key count as
  // unmodified.
  const auto mods = key.modifiers() & ~Qt::KeypadModifier;
  // Shift+Return passes as well, but Ctrl or Alt with Return does not and stays available to
  // shortcuts.
  return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) && (mods == Qt::NoModifier || mods == Qt::ShiftModifier);
}

// Double-clicks on the panels, the click on the freeze panel, the memo's keys, and F1: the
// help of the window it is pressed in, as that window's Help button or item shows it.
class TCommandFilter : public QObject {
public:
  // The form as parent deletes the filter along with itself, and Qt then drops it from the
  // application.
  explicit TCommandFilter(TChessForm* form) : QObject(form), form_(form) {}

  // Sees the events of every widget in the program, dialogs included. Returning true consumes the
  // event; false lets it go on to its target.
  bool eventFilter(QObject* target, QEvent* event) override {
    // Objects that are not widgets also pass through an application filter, and the cast below is
    // valid only for widgets.
    if (!target->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(target);
    switch (event->type()) {
    case QEvent::ShortcutOverride:
      // Qt asks with ShortcutOverride before it fires a shortcut. Accepting turns the key into an
      // ordinary key press for the memo, so Ctrl+C there copies text instead of triggering
      // CopyGame1.
      if (widget == form_->CommentMemo && IsMemoEditingKey(*static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
      }
      return false;
    case QEvent::KeyPress: {
      const auto* key = static_cast<QKeyEvent*>(event);
      // Only plain F1 counts; Shift+F1 and the like go on to the widget.
      if (key->key() != Qt::Key_F1 || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
      QWidget* window = widget->window();
      if (window == form_) {
        // A held key repeats, so the repeats are swallowed without opening help again.
        if (!key->isAutoRepeat()) form_->HelpHelp1Click();
        return true;
      }
      // A window without this property yields 0, and its F1 is then passed on untouched.
      const int context = window->property("HelpContext").toInt();
      if (context <= 0) return false;
      if (!key->isAutoRepeat()) ShowHelpPage(window, form_->ProgramDir, context);
      return true;
    }
    case QEvent::MouseButtonPress:
      if (widget == form_->FreezePanel && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        form_->Freeze1Click();
        return true;
      }
      return false;
    case QEvent::MouseButtonDblClick: {
      if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) return false;
      const THandler handler = DoubleClickHandler(widget);
      if (!handler) return false;
      (form_->*handler)();
      return true;
    }
    default:
      return false;
    }
  }

private:
  // Matches the exact widget under the pointer and returns nullptr for any other, which leaves the
  // double-click to normal handling.
  THandler DoubleClickHandler(QWidget* w) const {
    if (w == form_->TurnPanel) return &TChessForm::New1Click;
    if (w == form_->ModeLabel) return &TChessForm::AutoPlay1Click;
    if (w == form_->WhiteClockFace) return &TChessForm::PlayWhite1Click;
    if (w == form_->BlackClockFace) return &TChessForm::PlayBlack1Click;
    if (w == form_->GameClockFace) return &TChessForm::TwoPlayer1Click;
    // The board's edge and its rank and file labels turn the board.
    if (w == form_->BoardPanel) return &TChessForm::Rotate1Click;
    // Finds the edge labels by type and parent, not by field, so any further QLabel placed
    // directly on the board panel would rotate the board too. FreezePanel fits the same
    // description but reacts to a single press, hence the exclusion.
    if (qobject_cast<QLabel*>(w) && w != form_->FreezePanel && w->parentWidget() == form_->BoardPanel)
      return &TChessForm::Rotate1Click;
    return nullptr;
  }

  TChessForm* form_;
};

} // namespace

// Must run once, after all components exist: a second call would connect each handler twice and
// install a second filter.
void TChessForm::ConnectCommands() {
  ConnectGameFileCommands();
  for (QAction* item : {AutoPlay1, PlayWhite1, PlayBlack1, TwoPlayer1, Analyse1, BoardSetup1}) item->setCheckable(true);
  // SetupButton and FreezeButton are absent because CreateButtons has already made them checkable.
  for (QToolButton* button : {AutoPlayButton, PlayWhiteButton, PlayBlackButton, TwoPlayerButton, AnalyseButton})
    button->setCheckable(true);
  for (const TCommand& c : kCommands) {
    const THandler handler = c.Handler;
    // The lambda drops the checked flag that the signal carries, since these handlers take no
    // argument.
    connect(this->*(c.Item), &QAction::triggered, this, [this, handler] { (this->*handler)(); });
    // Rows without a button hold nullptr, which must not be dereferenced.
    if (c.Button) connect(this->*(c.Button), &QToolButton::clicked, this, [this, handler] { (this->*handler)(); });
  }
  // A checkable item or button has toggled itself before its handler runs; the handler
  // decides from the freeze as it was.
  connect(Freeze1, &QAction::triggered, this, [this](bool checked) {
    // If the item was unchecked, the click makes checked true and this line sets it back to false
    // before the handler runs. setChecked does not emit triggered, so the handler is not entered
    // again.
    Freeze1->setChecked(!checked);
    Freeze1Click();
  });
  connect(FreezeButton, &QToolButton::clicked, this, [this](bool checked) {
    // Likewise for the button: setChecked emits toggled but not clicked, so this cannot loop.
    FreezeButton->setChecked(!checked);
    Freeze1Click();
  });
  connect(HelpMenu1, &QMenu::aboutToShow, this, [this] { UpdateWebSiteItem(); });
  // Covers the time before the Help menu is first opened; after that, each opening repeats the
  // update.
  UpdateWebSiteItem();
  // Installed on the application, not the form, because F1 must also be caught in other windows.
  qApp->installEventFilter(new TCommandFilter(this));
}

} // namespace gamewindow
