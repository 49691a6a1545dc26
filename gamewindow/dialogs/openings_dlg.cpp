/*
 * Shows the openings table in a grid, sorts it, searches it by typed keys and looks up the opening
 * of the current game in it. The dialog owns the list, and the model reads it by reference, so
 * each change to the list must be followed by the model's Reset. Selection works through two
 * numbers: the row in the grid and the line in the table, which LineOfRow connects. Typed keys
 * reach the list through the event filter, and the row it answers with is then selected.
 */
#include "gamewindow/dialogs/openings_dlg.h"

#include <QAbstractTableModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "game/core/eco_table.h"
#include "gamewindow/chess_form.h"
#include "gamewindow/dialogs/dialog_buttons.h"
#include "gamewindow/dialogs/help_page.h"
#include "platform/file_io.h"
#include "settings/directories/program_dirs.h"
#include "settings/qt/language_objects.h"
#include "settings/qt/qt_text.h"

namespace gamewindow {

// The grid's rows: one per opening and one empty row after them.
class OpeningsModel : public QAbstractTableModel {
public:
  explicit OpeningsModel(const TOpeningsList& list, QObject* parent) : QAbstractTableModel(parent), list_(list) {}
  int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : list_.Count() + 1; }
  int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : 3; }
  // LineOfRow turns the shown row into a table line and gives a negative number for the empty last
  // row, whose cells stay blank. The line is split afresh for each cell asked for.
  QVariant data(const QModelIndex& index, int role) const override {
    if (role != Qt::DisplayRole) return {};
    const int line = list_.LineOfRow(index.row());
    if (line < 0) return {};
    const game::TEcoFields f = game::SplitEcoLine(list_.Lines()[std::size_t(line)]);
    const std::string& text = index.column() == 0 ? f.Code : index.column() == 1 ? f.Name : f.Key;
    return settings::ToQString(text);
  }
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    static const char* const kTitles[3] = {"ECO", "Opening", "Moves"};
    // A title stored by setHeaderData wins over the built-in one; storing an empty text brings the
    // built-in title back.
    return headers_[section].isEmpty() ? QString::fromLatin1(kTitles[section]) : headers_[section];
  }
  bool setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role) override {
    if (orientation != Qt::Horizontal || section < 0 || section > 2 || role != Qt::DisplayRole) return false;
    headers_[section] = value.toString();
    emit headerDataChanged(orientation, section, section);
    return true;
  }
  // The list has already changed when this is called, so nothing stands between the two calls.
  // Views drop their current cell and selection on a reset, so a caller that wants to keep them
  // must remember them first.
  void Reset() {
    beginResetModel();
    endResetModel();
  }

private:
  const TOpeningsList& list_;
  QString headers_[3];
};

namespace {

} // namespace

TOpeningsDlg::TOpeningsDlg(TChessForm* form) : QDialog(form), form_(form) {
  setObjectName(QStringLiteral("OpeningsDlg"));
  setWindowTitle(QStringLiteral("Openings"));
  setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setProperty("HelpContext", kHelpContext);
  auto* column = new QVBoxLayout(this);
  Heading = new QLabel(QStringLiteral("Choose an opening to play on the board:"), this);
  Heading->setObjectName(QStringLiteral("Heading"));
  column->addWidget(Heading);
  DrawGrid = new QTableView(this);
  DrawGrid->setObjectName(QStringLiteral("DrawGrid"));
  // The grid is the model's parent and deletes it.
  model_ = new OpeningsModel(List, DrawGrid);
  DrawGrid->setModel(model_);
  DrawGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
  DrawGrid->setSelectionMode(QAbstractItemView::SingleSelection);
  DrawGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Tab then leaves the grid for the buttons instead of stepping through the cells.
  DrawGrid->setTabKeyNavigation(false);
  DrawGrid->verticalHeader()->hide();
  DrawGrid->setWordWrap(false);
  // The filter sees key presses before the grid does, which keeps the view's own keyboard search
  // out of the way.
  DrawGrid->installEventFilter(this);
  ColumnHeader = DrawGrid->horizontalHeader();
  ColumnHeader->setObjectName(QStringLiteral("ColumnHeader"));
  ColumnHeader->setStretchLastSection(true);
  ColumnHeader->setSectionsClickable(false);
  column->addWidget(DrawGrid, 1);
  auto* row = new QHBoxLayout;
  SortBtn = AddDialogButton(this, row, "SortBtn", "&Sort");
  row->addStretch();
  OKBtn = AddDialogButton(this, row, "OKBtn", "&Play");
  // Set after creation because AddDialogButton turns auto-default off, which leaves this the
  // dialog's default button.
  OKBtn->setDefault(true);
  CancelBtn = AddDialogButton(this, row, "CancelBtn", "Cancel");
  HelpBtn = AddDialogButton(this, row, "HelpBtn", "&Help");
  column->addLayout(row);
  connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
  connect(HelpBtn, &QPushButton::clicked, this, &TOpeningsDlg::HelpBtnClick);
  connect(SortBtn, &QPushButton::clicked, this, &TOpeningsDlg::SortBtnClick);
  connect(DrawGrid, &QTableView::doubleClicked, this, &TOpeningsDlg::DrawGridDblClick);
  resize(720, 440);
  // Comes last, since it needs the model and the grid.
  FormCreate();
}

TOpeningsDlg::~TOpeningsDlg() = default;

// If eco.dat is not found or cannot be read, the list is loaded with no lines and the grid shows
// just its empty row.
void TOpeningsDlg::FormCreate() {
  const std::string path = settings::FindProgramFile({form_->ProgramDir, form_->AssocDir}, "eco.dat");
  std::vector<std::string> lines;
  if (!path.empty())
    if (const auto bytes = platform::ReadFileBytes(path)) lines = game::EcoTableLines(*bytes);
  List.Load(std::move(lines));
  model_->Reset();
  // Rows are four fifths of the turn panel's height but at least 12 pixels: a panel of 30 gives
  // 24, one of 10 gives 8 and is raised to 12.
  DrawGrid->verticalHeader()->setDefaultSectionSize(std::max(12, form_->TurnPanel->height() * 4 / 5));
}

void TOpeningsDlg::FormShow() {
  // The code and move columns as wide as their texts; the name takes the rest.
  const QFontMetrics metrics(DrawGrid->font());
  ColumnHeader->resizeSection(0, metrics.horizontalAdvance(QStringLiteral("MMMMM")) + 8);
  // 45 percent of the visible width, at least 200 pixels: 700 gives 315, while 400 gives 180 and
  // becomes 200. The last column stretches over what remains.
  ColumnHeader->resizeSection(1, std::max(200, DrawGrid->viewport()->width() * 45 / 100));
  DrawGrid->setFocus();
}

// The widths are set anew at each showing, so columns dragged by the user do not keep their size.
void TOpeningsDlg::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FormShow();
}

// Needs only the loaded table and the form's moves, so it works without the dialog being on
// screen.
bool TOpeningsDlg::GetEco(std::string& eco, int ecoMax, std::string& name, int nameMax) const {
  const std::string text = game::EcoGameText(form_->MoveHistory, form_->FirstPly, form_->LastPly);
  return game::FindEco(List.Lines(), text, eco, ecoMax, name, nameMax);
}

void TOpeningsDlg::SortList(int column) {
  List.SortList(column);
  model_->Reset();
}

int TOpeningsDlg::SelectedLine() const {
  const QModelIndex index = DrawGrid->currentIndex();
  return index.isValid() ? List.LineOfRow(index.row()) : -1;
}

// A negative row changes nothing, so DrawGridKeyPress can hand on the list's answer unchecked. The
// current column is kept because SortBtnClick sorts by it; with no current cell the column is -1
// and becomes 0.
void TOpeningsDlg::SelectRow(int row) {
  if (row < 0) return;
  const int column = std::max(0, DrawGrid->currentIndex().column());
  DrawGrid->setCurrentIndex(model_->index(row, column));
  DrawGrid->scrollTo(model_->index(row, column));
}

void TOpeningsDlg::DrawGridDblClick() { accept(); }

void TOpeningsDlg::DrawGridKeyPress(char key) { SelectRow(List.KeyPress(key)); }

void TOpeningsDlg::SortBtnClick() {
  const int line = SelectedLine();
  SortList(std::max(0, DrawGrid->currentIndex().column()));
  // Keep the chosen opening in view after the new order.
  for (int row = 0; line >= 0 && row < List.Count(); ++row)
    if (List.LineOfRow(row) == line) {
      SelectRow(row);
      break;
    }
  DrawGrid->viewport()->update();
}

void TOpeningsDlg::HelpBtnClick() { ShowHelpPage(this, form_->ProgramDir, kHelpContext); }

// Returning true consumes the key, so the grid does not act on it as well. Arrow keys carry no
// printable text and Enter's code lies below 32, so both pass on to normal handling.
bool TOpeningsDlg::eventFilter(QObject* watched, QEvent* event) {
  if (watched == DrawGrid && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Backspace) {
      // Backspace is passed as character 8, because the range test below would drop it.
      DrawGridKeyPress(8);
      return true;
    }
    const QString text = key->text();
    // Takes a single character that fits in one byte: "é" (233) is searched for, "Ω" (937) is not.
    // Combinations with Ctrl or Alt stay free for shortcuts.
    if (text.size() == 1 && text[0].unicode() >= 32 && text[0].unicode() < 256 &&
        !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
      DrawGridKeyPress(char(text[0].unicode()));
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

// The QPointer turns null when the form deletes its child dialog, so the static never refers to a
// dead object. A call with another form deletes the old dialog and builds a new one, which starts
// with a freshly loaded table.
TOpeningsDlg& OpeningsDlg(TChessForm& form) {
  static QPointer<TOpeningsDlg> dialog;
  if (dialog.isNull() || dialog->parentWidget() != &form) {
    delete dialog.data();
    dialog = new TOpeningsDlg(&form);
    // Done once per dialog, right after it is built, not at each call.
    settings::ApplyLanguageObjects(dialog.data());
  }
  return *dialog;
}

} // namespace gamewindow
