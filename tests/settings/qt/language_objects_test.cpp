/*
 * Builds small Qt forms whose object names match the keys of a language file, then checks what
 * ApplyLanguageObjects puts on their widgets. Each form test hands raw key lines to ApplyFile,
 * which writes the file, opens it and applies it. A key names a form, or a form and a component,
 * and the kind of widget decides what the parts between '|' mean: hint, shortcut, radio items,
 * pages or columns. The last test needs no form and checks only the conversion of shortcuts.
 */
#include <memory>

#include <QAction>
#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "../language/language_fixture.h"
#include "qt_app.h"
#include "settings/qt/language_objects.h"

using namespace settings;

namespace {

// Forms shaped like the program's: a main window with a menu, a label and a speed button,
// the options dialog with its notebook, a radio group and buttons, the openings dialog's
// header, and a selection dialog owned by the main window.
class LanguageForms : public LanguageDir {
protected:
    void SetUp() override {
        // Qt needs the application object before the first widget is created.
        TestApp();
        LanguageDir::SetUp();
        chess = std::make_unique<QMainWindow>();
        chess->setObjectName("ChessForm");
        QMenu* file = chess->menuBar()->addMenu("File");
        file->setObjectName("FileMenu1");
        fileNew = file->addAction("New");
        fileNew->setObjectName("FileNew1");
        fileNew->setShortcut(QKeySequence("Ctrl+N"));
        auto* central = new QWidget(chess.get());
        chess->setCentralWidget(central);
        // The label sits inside an unnamed panel inside the central widget, so finding it takes a
        // search below the form's direct children.
        auto* panel = new QWidget(central);
        modeLabel = new QLabel("mode", panel);
        modeLabel->setObjectName("ModeLabel");
        newButton = new QToolButton(central);
        newButton->setObjectName("NewButton");

        // This dialog is a child of the main window and yet a form of its own, which lets a test
        // check that its button cannot be reached through ChessForm.
        select = new QDialog(chess.get());
        select->setObjectName("SelectDlg");
        selectOk = new QPushButton("OK", select);
        selectOk->setObjectName("OKBtn");

        options = std::make_unique<QDialog>();
        options->setObjectName("OptionsDlg");
        tabs = new QTabWidget(options.get());
        tabs->setObjectName("OptionsTab");
        for (const char* page : {"Strength", "Display", "Pieces"}) tabs->addTab(new QWidget, page);
        limitGroup = new QGroupBox("Time Limit Type", tabs->widget(0));
        limitGroup->setObjectName("LimitTypeGroup");
        auto* layout = new QVBoxLayout(limitGroup);
        for (const char* item : {"none", "game", "turn"}) {
            auto* radio = new QRadioButton(item);
            // Adding to the layout makes the radio button a child of the group box, which then
            // owns it; limitItems only borrows the pointers.
            layout->addWidget(radio);
            limitItems.push_back(radio);
        }
        okBtn = new QPushButton("&OK", options.get());
        okBtn->setObjectName("OkBtn");

        openings = std::make_unique<QDialog>();
        openings->setObjectName("OpeningsDlg");
        model = new QStandardItemModel(0, 3, openings.get());
        model->setHorizontalHeaderLabels({"Code", "Name", "Moves"});
        header = new QHeaderView(Qt::Horizontal, openings.get());
        header->setObjectName("ColumnHeader");
        header->setModel(model);
        // Sections exist only once the model is set, so the widths come after it. They are all
        // different, so a header that resized itself while taking new captions would show.
        header->resizeSection(0, 36);
        header->resizeSection(1, 200);
        header->resizeSection(2, 40);
    }
    // The forms go before the base cleans up. Deleting them deletes their children too, so the raw
    // pointers below are dead from here on.
    void TearDown() override {
        chess.reset();
        options.reset();
        openings.reset();
        LanguageDir::TearDown();
    }

    // May be called more than once in a test: the file is replaced, but the widgets keep what the
    // previous call gave them. Tests use this to see what a second file clears.
    void ApplyFile(const std::string& objects) {
        WriteFile("English.lng", "[Objects]\r\n" + objects);
        OpenLanguageFile();
        ApplyLanguageObjects();
    }

    std::unique_ptr<QMainWindow> chess;
    std::unique_ptr<QDialog> options, openings;
    QAction* fileNew = nullptr;
    QLabel* modeLabel = nullptr;
    QToolButton* newButton = nullptr;
    QDialog* select = nullptr;
    QPushButton* selectOk = nullptr;
    QTabWidget* tabs = nullptr;
    QGroupBox* limitGroup = nullptr;
    std::vector<QRadioButton*> limitItems;
    QPushButton* okBtn = nullptr;
    QStandardItemModel* model = nullptr;
    QHeaderView* header = nullptr;
};

TEST_F(LanguageForms, CaptionAndHintReachTheForm) {
    // The blanks around the first '=' are trimmed, and the second key is in lower case because
    // names match in any case.
    ApplyFile("ChessForm = Vardel Prame|The chess board\r\nchessform.modelabel=Stopped|What the program does\r\n");
    EXPECT_EQ(chess->windowTitle(), "Vardel Prame");
    EXPECT_EQ(chess->toolTip(), "The chess board");
    EXPECT_EQ(modeLabel->text(), "Stopped");
    EXPECT_EQ(modeLabel->toolTip(), "What the program does");
    // A value without '|' has no hint, and the hint from the first file must not stay behind.
    ApplyFile("ChessForm.ModeLabel=Playing\r\n");
    EXPECT_EQ(modeLabel->text(), "Playing");
    EXPECT_EQ(modeLabel->toolTip(), "");
}

TEST_F(LanguageForms, MenuItemsTakeCaptionAndShortcut) {
    // For a menu item the part after '|' is the shortcut, not a hint. Leaving it out, as the
    // second file does, removes the shortcut the item had.
    ApplyFile("ChessForm.FileNew1=&Nouveau|Ctrl+M\r\nChessForm.FileMenu1=&Fichier\r\n");
    EXPECT_EQ(fileNew->text(), "&Nouveau");
    EXPECT_EQ(fileNew->shortcut(), QKeySequence("Ctrl+M"));
    EXPECT_EQ(chess->findChild<QMenu*>("FileMenu1")->title(), "&Fichier");
    ApplyFile("ChessForm.FileNew1=&New game\r\n");
    EXPECT_EQ(fileNew->text(), "&New game");
    EXPECT_TRUE(fileNew->shortcut().isEmpty());
}

TEST_F(LanguageForms, RadioGroupsWithFewerAndMoreParts) {
    // The first part is the group's title and the rest go to the items in order. "Limit|No limit"
    // therefore changes only item 0, and in the second file D and E find no item and are dropped.
    ApplyFile("OptionsDlg.LimitTypeGroup=Limit|No limit\r\n");
    EXPECT_EQ(limitGroup->title(), "Limit");
    EXPECT_EQ(limitItems[0]->text(), "No limit");
    EXPECT_EQ(limitItems[1]->text(), "game");
    EXPECT_EQ(limitItems[2]->text(), "turn");
    ApplyFile("OptionsDlg.LimitTypeGroup=Type|A|B|C|D|E\r\n");
    EXPECT_EQ(limitItems[0]->text(), "A");
    EXPECT_EQ(limitItems[2]->text(), "C");
}

TEST_F(LanguageForms, NotebookPagesAndHeaderSections) {
    // There is no title part here: the first part goes straight to page 0 or column 0. The third
    // page keeps its text for want of a part, and "extra" has no column to go to.
    ApplyFile("OptionsDlg.OptionsTab=Force|Affichage\r\nOpeningsDlg.ColumnHeader=ECO|Ouverture|Coups|extra\r\n");
    EXPECT_EQ(tabs->tabText(0), "Force");
    EXPECT_EQ(tabs->tabText(1), "Affichage");
    EXPECT_EQ(tabs->tabText(2), "Pieces");
    EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString(), "Ouverture");
    EXPECT_EQ(model->headerData(2, Qt::Horizontal).toString(), "Coups");
    EXPECT_EQ(header->sectionSize(0), 36);
    EXPECT_EQ(header->sectionSize(1), 200);
    EXPECT_EQ(header->sectionSize(2), 40);
}

TEST_F(LanguageForms, SpeedButtonsTakeTheWholeTextAsHint) {
    // The '|' does not split the value for this kind of button.
    ApplyFile("ChessForm.NewButton=New game|starts afresh\r\n");
    EXPECT_EQ(newButton->toolTip(), "New game|starts afresh");
}

TEST_F(LanguageForms, UnknownFormsAndComponentsAreIgnored) {
    // In order: an unknown form, an unknown component, a name with one level too many, a button
    // that belongs to another form, the same button through its own form, and an empty value,
    // which leaves the text alone.
    ApplyFile("MainWindow1=x\r\nChessForm.NoSuchThing=x\r\nChessForm.ModeLabel.Deeper=x\r\n"
              "ChessForm.OKBtn=not mine\r\nSelectDlg.OKBtn=&Yes\r\nOptionsDlg.OkBtn=\r\n");
    EXPECT_EQ(chess->windowTitle(), "");
    EXPECT_EQ(modeLabel->text(), "mode");
    EXPECT_EQ(selectOk->text(), "&Yes");  // only through its own form
    EXPECT_EQ(okBtn->text(), "&OK");
}

TEST_F(LanguageForms, TextsAreConvertedFromWindows1252) {
    // Bytes 0x80, 0x93 and 0x94 are control codes in Latin-1 and only become the euro sign and
    // curly quotes in Windows-1252, so they tell the two apart.
    ApplyFile("OptionsDlg.OkBtn=D\xe9j\xe0 vu \x80|\x93hint\x94\r\n");
    EXPECT_EQ(okBtn->text(), QString::fromUtf8("D\u00e9j\u00e0 vu \u20ac"));
    EXPECT_EQ(okBtn->toolTip(), QString::fromUtf8("\u201chint\u201d"));
}

TEST(ToQKeySequence, MenuShortcuts) {
    struct Case {
        const char* text;
        const char* sequence;
    };
    // "Enter" has to become Qt's Return, the main key, because Qt uses the name Enter for the one
    // on the keypad. Text that names no key gives an empty sequence.
    const Case cases[] = {
        {"Ctrl+N", "Ctrl+N"}, {"Alt+0", "Alt+0"}, {"Enter", "Return"}, {"Shift+Left", "Shift+Left"},
        {"Ctrl+Alt+Del", "Ctrl+Alt+Del"}, {"F1", "F1"}, {"Nonsense", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ToQKeySequence(TextToShortCut(c.text)), QKeySequence(c.sequence)) << c.text;
}

}  // namespace
