/*
 * A help folder is read into a sorted list of pages, each HTML file parsed once for its title,
 * keywords and plain text. Search and index work on that list alone and refer to pages by
 * position, so their results hold only while the list keeps its order.
 */
#include "settings/help/help_pages.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTextDocument>

#include <algorithm>

namespace helpview {

namespace {
// Help pages are small; anything larger is not one of ours.
constexpr qint64 kMaxPageBytes = 1 << 20;

QString ReadPage(const QString& path) {
  QFile file(path);
  // A page that cannot be read, or is too large, gives empty HTML; it still gets an entry, under
  // its file name.
  if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxPageBytes) return {};
  return QString::fromUtf8(file.readAll());
}

QString MetaKeywords(const QString& html) {
  // The attributes must stand in this order and in double quotes, otherwise the page has no
  // keywords.
  static const QRegularExpression meta(
      QStringLiteral("<meta\\s+name=\"keywords\"\\s+content=\"([^\"]*)\""),
      QRegularExpression::CaseInsensitiveOption);
  const auto match = meta.match(html);
  return match.hasMatch() ? match.captured(1) : QString();
}
} // namespace

QString HelpPagePath(const QString& folder, int context) {
  return QDir(folder).filePath(QStringLiteral("%1.html").arg(context));
}

QList<THelpPage> ReadHelpPages(const QString& folder) {
  QList<THelpPage> pages;
  const QStringList files = QDir(folder).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
  for (const QString& name : files) {
    const QString html = ReadPage(QDir(folder).filePath(name));
    THelpPage page;
    page.File = name;
    bool number = false;
    const int context = QFileInfo(name).completeBaseName().toInt(&number);
    // "5000.html" gives 5000, while "intro.html" and "-3.html" both give -1 and sort among the
    // named pages.
    page.Context = number && context >= 0 ? context : -1;
    QTextDocument document;
    document.setHtml(html);
    page.Title = document.metaInformation(QTextDocument::DocumentTitle).trimmed();
    if (page.Title.isEmpty()) page.Title = name;
    page.Text = document.toPlainText();
    for (const QString& word : MetaKeywords(html).split(QLatin1Char(','), Qt::SkipEmptyParts))
      if (!word.trimmed().isEmpty()) page.Keywords << word.trimmed();
    pages << page;
  }
  // The directory listing is in text order, which puts "10000.html" before "5000.html"; here
  // contexts compare as numbers.
  std::stable_sort(pages.begin(), pages.end(), [](const THelpPage& a, const THelpPage& b) {
    if ((a.Context < 0) != (b.Context < 0)) return a.Context >= 0;
    if (a.Context >= 0) return a.Context < b.Context;
    return a.File < b.File;
  });
  return pages;
}

QList<int> SearchHelpPages(const QList<THelpPage>& pages, const QString& query) {
  const QStringList words = query.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
  QList<int> found;
  // Without this return a blank query would match every page, because all_of is true for no words.
  if (words.isEmpty()) return found;
  for (int i = 0; i < pages.size(); ++i) {
    // The words may be spread over title and text, in any order, and also match inside longer
    // words.
    const bool all = std::all_of(words.begin(), words.end(), [&](const QString& w) {
      return pages[i].Text.contains(w, Qt::CaseInsensitive) || pages[i].Title.contains(w, Qt::CaseInsensitive);
    });
    if (all) found << i;
  }
  return found;
}

QList<THelpIndexEntry> HelpIndex(const QList<THelpPage>& pages) {
  QList<THelpIndexEntry> index;
  for (int i = 0; i < pages.size(); ++i)
    for (const QString& keyword : pages[i].Keywords) index << THelpIndexEntry{keyword, i};
  // Being stable, the sort keeps equal keywords in page order, so the first of a group leads to
  // the earliest page.
  std::stable_sort(index.begin(), index.end(), [](const THelpIndexEntry& a, const THelpIndexEntry& b) {
    return a.Keyword.compare(b.Keyword, Qt::CaseInsensitive) < 0;
  });
  return index;
}

} // namespace helpview
