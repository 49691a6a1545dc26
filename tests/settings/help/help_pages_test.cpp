// The help pages delivered with the programs: every help context the program sets has its
// page, and every link of every page leads to a page (and a place in it) that exists.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "settings/help/help_pages.h"
#include "../qt/qt_app.h"

namespace {

const QString kHelpDir = QStringLiteral(VP_SOURCE_DIR "/data/help");

QString ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Every number a source file gives a help context: "HelpContext = 5700",
// "kHelpContext = 5000", "position ? 5750 : 5700", "kHelpRules = 300" and the like.
QSet<int> ContextsInSources() {
  QSet<int> contexts;
  static const QRegularExpression line(QStringLiteral("(HelpContext|kHelp[A-Za-z]+)[^;\\n]*"));
  static const QRegularExpression number(QStringLiteral("\\b(\\d{3,4})\\b"));
  for (const char* folder : {"gamewindow", "installer", "settings"}) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(std::string(VP_SOURCE_DIR) + "/" + folder)) {
      const auto ext = entry.path().extension();
      if (ext != ".cpp" && ext != ".h") continue;
      std::ifstream in(entry.path());
      std::stringstream text;
      text << in.rdbuf();
      auto lines = line.globalMatch(QString::fromStdString(text.str()));
      while (lines.hasNext()) {
        auto numbers = number.globalMatch(lines.next().captured(0));
        while (numbers.hasNext()) contexts.insert(numbers.next().captured(1).toInt());
      }
    }
  }
  return contexts;
}

TEST(HelpPagesTest, EveryHelpContextHasItsPage) {
  QSet<int> contexts{100, 200, 300, 4400, 5000, 5100, 5200, 5300, 5400, 5700, 5750, 5800, 5900, 5950};
  const QSet<int> inSources = ContextsInSources();
  // The scan finds the contexts the code sets today.
  for (int c : {100, 200, 300, 5000, 5200, 5700, 5750, 5800}) EXPECT_TRUE(inSources.contains(c)) << c;
  contexts.unite(inSources);
  for (int context : contexts) {
    const QString page = helpview::HelpPagePath(kHelpDir, context);
    EXPECT_TRUE(QFile::exists(page)) << page.toStdString();
  }
  EXPECT_TRUE(QFile::exists(kHelpDir + "/usinghelp.html"));
}

TEST(HelpPagesTest, EveryLinkLeadsToAPageAndPlace) {
  static const QRegularExpression href(QStringLiteral("href=\"([^\"]*)\""), QRegularExpression::CaseInsensitiveOption);
  const QStringList files = QDir(kHelpDir).entryList({QStringLiteral("*.html")}, QDir::Files);
  ASSERT_GE(files.size(), 15);
  int links = 0;
  for (const QString& file : files) {
    const QString html = ReadAll(kHelpDir + "/" + file);
    auto it = href.globalMatch(html);
    while (it.hasNext()) {
      const QString link = it.next().captured(1);
      ++links;
      SCOPED_TRACE((file + " -> " + link).toStdString());
      EXPECT_FALSE(link.contains(QLatin1Char(':'))) << "only links between the pages";
      const QString target = link.section(QLatin1Char('#'), 0, 0);
      const QString anchor = link.section(QLatin1Char('#'), 1);
      const QString targetFile = target.isEmpty() ? file : target;
      ASSERT_TRUE(QFile::exists(kHelpDir + "/" + targetFile));
      if (!anchor.isEmpty()) {
        EXPECT_TRUE(ReadAll(kHelpDir + "/" + targetFile).contains("name=\"" + anchor + "\""));
      }
    }
  }
  EXPECT_GT(links, 30);
}

TEST(HelpPagesTest, EveryPageHasATitleAndIndexWords) {
  TestApp(); // pages are read as rich text, which needs the fonts
  const QList<helpview::THelpPage> pages = helpview::ReadHelpPages(kHelpDir);
  for (const helpview::THelpPage& page : pages) {
    SCOPED_TRACE(page.File.toStdString());
    EXPECT_NE(page.Title, page.File);
    EXPECT_FALSE(page.Keywords.isEmpty());
    EXPECT_GT(page.Text.size(), 200);
  }
  ASSERT_FALSE(pages.isEmpty());
  EXPECT_EQ(pages.front().Context, 100); // the contents come first
  EXPECT_EQ(pages.back().File, "usinghelp.html");
}

} // namespace
