// INSTAL16: the script-driven installer. It creates its main window object, the entry
// and progress dialogs, reads the settings script and shows the window until Exit.
#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QTimer>

#include "installer/core/main_window.h"
#include "installer/core/platform_system.h"
#include "installer/window/own_pictures.h"
#include "installer/window/qt_installer_user.h"
#include "installer/window/setup_window.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Setup");
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);

    PlatformInstallerSystem system(arguments);
    QtInstallerUser user;
    TMainWindow1 main(user, system);
    user.MakeDir = [&main](const std::string& dir) { return main.MakeDir(dir); };
    user.Cancel = [&main] { main.Status.CancelButtonClick(); };
    main.FormCreate();
    // Handed over at start-up: the relocated copy takes over once this one has ended.
    if (main.HandedOver) return 0;

    const std::string dataDir = (QCoreApplication::applicationDirPath() + "/installer").toStdString();
    TSetupWindow window(main, dataDir);
    user.SetOwner(&window);
    user.BeforeProcessing = [&window] { window.SyncFooter(); };
    window.SetupWindow();
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(InstallerIconResource(1))));
    window.show();
    // Laid out once the loop runs, also where the window is never activated.
    QTimer::singleShot(0, &window, [&window] { window.FormActivate(); });
    const int result = app.exec();
    main.FixupSetupFile();
    return result;
}
