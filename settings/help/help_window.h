// The programs' own help window: a page browser with contents, index and search tabs
// over one help folder. From a modal dialog it runs modally on top of it; otherwise one
// window stays open beside the program and is reused.
#pragma once

#include <QDialog>
#include <QList>
#include <QString>

#include "settings/help/help_pages.h"

class QLineEdit;
class QListWidget;
class QTabWidget;
class QTextBrowser;
class QUrl;

namespace helpview {

// The window's own texts; the game passes those of its language file.
struct THelpTexts {
  QString Caption = QStringLiteral("Help");
  QString Contents = QStringLiteral("&Contents");
  QString Index = QStringLiteral("&Index");
  QString Search = QStringLiteral("&Search");
  QString Find = QStringLiteral("&Find");
  QString Back = QStringLiteral("&Back");
  QString Forward = QStringLiteral("&Forward");
  QString Close = QStringLiteral("Close");
};

enum class THelpView { Topic, Contents, Index, Search };

struct THelpRequest {
  THelpView View = THelpView::Topic;
  int Context = 0;     // the topic shown (Topic), or first (the other views)
  QString Page;        // a page by name instead of a context
  QString SearchText;  // the start text of the index or search
  bool Modal = false;  // from a dialog: on top of it until closed
};

class THelpWindow : public QDialog {
  Q_OBJECT

public:
  THelpWindow(const QString& folder, const THelpTexts& texts, QWidget* parent = nullptr);

  // Shows a page of the folder by its file name; false when it does not exist.
  bool ShowPage(const QString& file);
  void ShowView(THelpView view, const QString& text);
  QString CurrentPage() const;
  const QString& Folder() const { return folder_; }

  QTabWidget* Tabs = nullptr;
  QListWidget* ContentsList = nullptr;
  QLineEdit* IndexEdit = nullptr;
  QListWidget* IndexList = nullptr;
  QLineEdit* SearchEdit = nullptr;
  QListWidget* SearchList = nullptr;
  QTextBrowser* Browser = nullptr;

private:
  void FillIndex(const QString& start);
  void RunSearch();
  void LinkClicked(const QUrl& url);

  QString folder_;
  QList<THelpPage> pages_;
  QList<THelpIndexEntry> index_;
};

// Shows the help a request names; false (and nothing shown) when its page is missing.
// Runs modally when a modal dialog is open, so that the help can be read from it.
bool ShowHelp(QWidget* parent, const QString& folder, const THelpRequest& request, const THelpTexts& texts = {});

// The help window that stays open beside the program, if any.
THelpWindow* OpenHelpWindow();

} // namespace helpview
