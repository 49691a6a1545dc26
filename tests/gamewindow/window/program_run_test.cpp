#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The built program starts, shows its window offscreen and closes cleanly, without a
// sanitizer report. It runs from a copy in a temporary directory, so the settings file
// it writes at exit stays there.
TEST(ProgramRun, StartsAndCloses) {
  std::string tmpl = (fs::temp_directory_path() / "vp-run-XXXXXX").string();
  ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
  const fs::path root = tmpl;
  const fs::path program = root / "VRD16";
  fs::copy_file(fs::path(VP_BIN_DIR) / "VRD16", program);
  fs::copy(fs::path(VP_SOURCE_DIR) / "data", root, fs::copy_options::recursive);
  fs::create_directories(root / "drives" / "c");

  QProcess process;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  env.insert("DOS_DRIVES", QString::fromStdString((root / "drives").string()));
  env.insert("VP_QUIT_AFTER_MS", "300");
  process.setProcessEnvironment(env);
  process.setWorkingDirectory(QString::fromStdString(root.string()));
  process.start(QString::fromStdString(program.string()), {"-platform", "offscreen", "/T5"});
  ASSERT_TRUE(process.waitForStarted(10000));
  ASSERT_TRUE(process.waitForFinished(60000));
  const std::string errors = process.readAllStandardError().toStdString();
  EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(process.exitCode(), 0) << errors;
  EXPECT_EQ(errors.find("ERROR: AddressSanitizer"), std::string::npos) << errors;
  EXPECT_EQ(errors.find("ERROR: LeakSanitizer"), std::string::npos) << errors;
  EXPECT_EQ(errors.find("runtime error"), std::string::npos) << errors;
  // The normal run saved its settings beside the program.
  EXPECT_TRUE(fs::exists(root / "Default.ini"));
  std::error_code ec;
  fs::remove_all(root, ec);
}

} // namespace
