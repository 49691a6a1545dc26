// The pages of a help folder: one HTML file per help context ("5000.html") and pages
// of other names; each page's title, index keywords (<meta name="keywords">) and text,
// for the help window's contents, index and search.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace helpview {

struct THelpPage {
  QString File;  // the file name inside the folder
  int Context = -1; // the help context its name gives; -1 for other pages
  QString Title;
  QStringList Keywords;
  QString Text; // the page as plain text, for the search
};

// The page of a help context in a folder ("<folder>/<context>.html").
QString HelpPagePath(const QString& folder, int context);

// The folder's pages: help contexts in ascending order, then the other pages by name.
// A page without a title is listed under its file name.
QList<THelpPage> ReadHelpPages(const QString& folder);

// Pages whose text holds every word of the query (ignoring case), in contents order.
QList<int> SearchHelpPages(const QList<THelpPage>& pages, const QString& query);

// The index: each keyword with the page it leads to, sorted ignoring case.
struct THelpIndexEntry {
  QString Keyword;
  int Page = -1;
};
QList<THelpIndexEntry> HelpIndex(const QList<THelpPage>& pages);

} // namespace helpview
