/*
 * The window loads all pages of its folder when built and fills three lists from them: contents,
 * index and search. Choosing a row leads through ShowPage to the browser, while links inside a
 * page go through LinkClicked, and the browser's own history drives the Back and Forward buttons.
 * ShowHelp is the way in: it checks that the page exists, then either runs a modal window on the
 * stack or uses the shared one kept in OpenWindow.
 */
#include "settings/help/help_window.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace helpview {

namespace {
// Rows of all three lists store the position of their page in pages_ under this role, so a row
// finds its page even where the list is filtered or in another order.
constexpr int kPageRole = Qt::UserRole;

// The QPointer turns null by itself when the window is destroyed, so no dangling pointer stays
// behind after a close.
QPointer<THelpWindow>& OpenWindow() {
  static QPointer<THelpWindow> window;
  return window;
}

// Passing the list to the item's constructor appends the item and gives the list ownership of it.
QListWidgetItem* AddEntry(QListWidget* list, const QString& text, int page) {
  auto* item = new QListWidgetItem(text, list);
  item->setData(kPageRole, page);
  return item;
}
} // namespace

// The initializers rely on the declaration order of the members: pages_ has to be complete before
// index_ is built from it. Neither changes afterwards, which keeps the stored page positions
// valid.
THelpWindow::THelpWindow(const QString& folder, const THelpTexts& texts, QWidget* parent)
    : QDialog(parent), folder_(folder), pages_(ReadHelpPages(folder)), index_(HelpIndex(pages_)) {
  setObjectName(QStringLiteral("HelpWindow"));
  setWindowTitle(texts.Caption);
  setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);

  Tabs = new QTabWidget(this);
  ContentsList = new QListWidget;
  ContentsList->setObjectName(QStringLiteral("ContentsList"));
  for (int i = 0; i < pages_.size(); ++i) AddEntry(ContentsList, pages_[i].Title, i);
  Tabs->addTab(ContentsList, texts.Contents);

  auto* indexTab = new QWidget;
  auto* indexColumn = new QVBoxLayout(indexTab);
  IndexEdit = new QLineEdit;
  IndexEdit->setObjectName(QStringLiteral("IndexEdit"));
  IndexList = new QListWidget;
  IndexList->setObjectName(QStringLiteral("IndexList"));
  indexColumn->addWidget(IndexEdit);
  indexColumn->addWidget(IndexList);
  Tabs->addTab(indexTab, texts.Index);

  auto* searchTab = new QWidget;
  auto* searchColumn = new QVBoxLayout(searchTab);
  auto* searchRow = new QHBoxLayout;
  SearchEdit = new QLineEdit;
  SearchEdit->setObjectName(QStringLiteral("SearchEdit"));
  auto* find = new QPushButton(texts.Find);
  // A dialog's push buttons are auto-default, so Enter in a line edit would also click one of
  // them. With that off here and on the buttons below, Enter only reaches the returnPressed
  // handlers.
  find->setAutoDefault(false);
  searchRow->addWidget(SearchEdit);
  searchRow->addWidget(find);
  SearchList = new QListWidget;
  SearchList->setObjectName(QStringLiteral("SearchList"));
  searchColumn->addLayout(searchRow);
  searchColumn->addWidget(SearchList);
  Tabs->addTab(searchTab, texts.Search);

  Browser = new QTextBrowser;
  Browser->setObjectName(QStringLiteral("HelpBrowser"));
  // The browser must not follow links by itself; clicks arrive as anchorClicked, and LinkClicked
  // decides.
  Browser->setOpenLinks(false);
  Browser->setSearchPaths({folder_});

  auto* splitter = new QSplitter(this);
  splitter->addWidget(Tabs);
  splitter->addWidget(Browser);
  splitter->setStretchFactor(1, 3);

  auto* buttons = new QHBoxLayout;
  auto* back = new QPushButton(texts.Back);
  auto* forward = new QPushButton(texts.Forward);
  auto* close = new QPushButton(texts.Close);
  for (QPushButton* b : {back, forward, close}) b->setAutoDefault(false);
  // Both start disabled because there is no history yet; the browser's availability signals switch
  // them later.
  back->setEnabled(false);
  forward->setEnabled(false);
  buttons->addWidget(back);
  buttons->addWidget(forward);
  buttons->addStretch();
  buttons->addWidget(close);
  auto* column = new QVBoxLayout(this);
  column->addWidget(splitter, 1);
  column->addLayout(buttons);
  resize(760, 520);

  // A null item or a position out of range is ignored, so callers may pass the result of an empty
  // list's item(0).
  auto showItem = [this](QListWidgetItem* item) {
    const int page = item ? item->data(kPageRole).toInt() : -1;
    if (page >= 0 && page < pages_.size()) ShowPage(pages_[page].File);
  };
  connect(ContentsList, &QListWidget::itemActivated, this, showItem);
  connect(ContentsList, &QListWidget::itemClicked, this, showItem);
  connect(IndexList, &QListWidget::itemActivated, this, showItem);
  connect(IndexList, &QListWidget::itemClicked, this, showItem);
  connect(SearchList, &QListWidget::itemActivated, this, [this, showItem](QListWidgetItem* item) {
    showItem(item);
    // Only the first word of the query is marked: "castle king" marks "castle". It comes after
    // showItem, as the search runs in the page then loaded.
    Browser->find(SearchEdit->text().section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty));
  });
  // A click is passed on as an activation, so it runs the handler above, marking included.
  connect(SearchList, &QListWidget::itemClicked, SearchList, &QListWidget::itemActivated);
  connect(IndexEdit, &QLineEdit::textChanged, this, &THelpWindow::FillIndex);
  connect(IndexEdit, &QLineEdit::returnPressed, this, [this, showItem] {
    // Enter opens the selected row, which FillIndex sets to the first match after each change of
    // the text.
    showItem(IndexList->currentItem() ? IndexList->currentItem() : IndexList->item(0));
  });
  connect(SearchEdit, &QLineEdit::returnPressed, this, &THelpWindow::RunSearch);
  connect(find, &QPushButton::clicked, this, &THelpWindow::RunSearch);
  connect(Browser, &QTextBrowser::anchorClicked, this, &THelpWindow::LinkClicked);
  connect(Browser, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
  connect(Browser, &QTextBrowser::forwardAvailable, forward, &QPushButton::setEnabled);
  connect(back, &QPushButton::clicked, Browser, &QTextBrowser::backward);
  connect(forward, &QPushButton::clicked, Browser, &QTextBrowser::forward);
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
  // The empty start text is a prefix of every keyword, so the list begins with the whole index.
  FillIndex({});
}

bool THelpWindow::ShowPage(const QString& file) {
  const QString path = QDir(folder_).filePath(file);
  // An empty name would resolve to the folder itself, which exists, so it is refused separately.
  if (file.isEmpty() || !QFileInfo::exists(path)) return false;
  Browser->setSource(QUrl::fromLocalFile(path));
  const QString name = QFileInfo(path).fileName();
  for (int i = 0; i < ContentsList->count(); ++i) {
    const int page = ContentsList->item(i)->data(kPageRole).toInt();
    // The contents row follows the page shown from elsewhere. Setting the row emits neither
    // itemClicked nor itemActivated, so ShowPage is not called again.
    if (pages_[page].File == name) ContentsList->setCurrentRow(i);
  }
  return true;
}

// The name is read from the browser, so it stays right after links and history steps, which bypass
// ShowPage.
QString THelpWindow::CurrentPage() const { return QFileInfo(Browser->source().toLocalFile()).fileName(); }

void THelpWindow::ShowView(THelpView view, const QString& text) {
  switch (view) {
  case THelpView::Topic:
  case THelpView::Contents:
    // The tab numbers here and below are the order of the addTab calls in the constructor; moving
    // a tab means changing them too.
    Tabs->setCurrentIndex(0);
    ContentsList->setFocus();
    break;
  case THelpView::Index:
    Tabs->setCurrentIndex(1);
    // A changed text refilters the list through textChanged; setting the same text again emits
    // nothing and leaves the list as it is.
    IndexEdit->setText(text);
    IndexEdit->setFocus();
    break;
  case THelpView::Search:
    Tabs->setCurrentIndex(2);
    SearchEdit->setText(text);
    SearchEdit->setFocus();
    // Setting the text does not search by itself, so the search is started here; a hit replaces
    // the page shown before.
    if (!text.isEmpty()) RunSearch();
    break;
  }
}

void THelpWindow::FillIndex(const QString& start) {
  IndexList->clear();
  const QString typed = start.trimmed();
  // A keyword of several pages is listed once, leading to its first page, with the
  // titles of its pages indented under it.
  for (qsizetype i = 0, next = 0; i < index_.size(); i = next) {
    QList<int> pages;
    // The index is sorted ignoring case, so equal keywords are neighbours and one scan collects
    // them. With "Board" on page 2, "board" on page 5 and "Clock" on page 1, the first group ends
    // at next = 2 with pages 2 and 5, listed as "Board" and two indented titles.
    for (next = i; next < index_.size() && index_[next].Keyword.compare(index_[i].Keyword, Qt::CaseInsensitive) == 0;
         ++next)
      if (!pages.contains(index_[next].Page)) pages << index_[next].Page;
    // The prefix test comes after the scan, so next is already past the group and skipping it
    // cannot stall the loop.
    if (!index_[i].Keyword.startsWith(typed, Qt::CaseInsensitive)) continue;
    AddEntry(IndexList, index_[i].Keyword, pages.front());
    if (pages.size() > 1)
      for (int page : pages) AddEntry(IndexList, QStringLiteral("    ") + pages_[page].Title, page);
  }
  if (IndexList->count() > 0) IndexList->setCurrentRow(0);
}

void THelpWindow::RunSearch() {
  SearchList->clear();
  for (int page : SearchHelpPages(pages_, SearchEdit->text())) AddEntry(SearchList, pages_[page].Title, page);
  // The best guess is shown at once, its first word marked.
  if (SearchList->count() > 0) {
    SearchList->setCurrentRow(0);
    ShowPage(pages_[SearchList->item(0)->data(kPageRole).toInt()].File);
    Browser->find(SearchEdit->text().section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty));
  }
}

void THelpWindow::LinkClicked(const QUrl& url) {
  // Links lead only to other pages of the folder (and places within them); nothing
  // outside it is opened.
  const QUrl resolved = Browser->source().resolved(url);
  // A bare "#place" resolves against the current page and so passes as a local file.
  if (!resolved.isLocalFile()) return;
  const QFileInfo target(resolved.toLocalFile());
  // The target's directory must equal the folder, so a page in a subfolder is refused as well.
  if (target.absolutePath() != QFileInfo(folder_).absoluteFilePath() || !target.exists()) return;
  // The full URL is passed on, not just the path, to keep the place within the page.
  Browser->setSource(resolved);
}

bool ShowHelp(QWidget* parent, const QString& folder, const THelpRequest& request, const THelpTexts& texts) {
  QString page = request.Page;
  // A page name wins over the context; without one, context 5000 becomes "5000.html".
  if (page.isEmpty()) page = QFileInfo(HelpPagePath(folder, request.Context)).fileName();
  if (!QFileInfo::exists(QDir(folder).filePath(page))) return false;
  QWidget* modal = QApplication::activeModalWidget();
  if (modal || request.Modal) {
    // The modal dialog becomes the parent, since a window outside it would get no input while it
    // is open.
    THelpWindow window(folder, texts, modal ? modal : parent);
    window.ShowPage(page);
    window.ShowView(request.View, request.SearchText);
    window.exec();
    return true;
  }
  QPointer<THelpWindow>& open = OpenWindow();
  if (open && open->Folder() != folder) open->close();
  if (!open) {
    open = new THelpWindow(folder, texts, parent);
    open->setAttribute(Qt::WA_DeleteOnClose);
  }
  // The page goes first: a search view with text then replaces it by its first hit, which the
  // reverse order would overwrite.
  open->ShowPage(page);
  open->ShowView(request.View, request.SearchText);
  open->show();
  open->raise();
  open->activateWindow();
  return true;
}

THelpWindow* OpenHelpWindow() { return OpenWindow().data(); }

} // namespace helpview
