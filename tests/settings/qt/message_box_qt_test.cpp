/*
 * Checks the QMessageBox that CreateQtMessageBox makes from a BuildMessageBox request, without
 * ever showing it. Buttons are looked up by object name, and ModalResultOf turns a button back
 * into the result code that callers expect.
 */
#include <QMessageBox>
#include <QPushButton>

#include <gtest/gtest.h>

#include "../language/language_fixture.h"
#include "qt_app.h"
#include "settings/qt/message_box_qt.h"

using namespace settings;

namespace {

class QtMessageBoxes : public LanguageDir {
protected:
    void SetUp() override {
        TestApp();
        LanguageDir::SetUp();
    }
};

TEST_F(QtMessageBoxes, ButtonsCarryCaptionsHintsAndResults) {
    WriteFile("English.lng", "[Objects]\r\nOptionsDlg.CancelBtn=&Abbrechen|Nichts tun\r\n");
    OpenLanguageFile();
    // The request carries Windows-1252 bytes, so 0x93 and 0x94 must arrive in the box as curly
    // quotes.
    auto box = CreateQtMessageBox(BuildMessageBox("File \x93x\x94 exists", mtConfirmation,
                                                  Buttons({mbCancel, mbAbort, mbRetry})));
    EXPECT_EQ(box->text(), QString::fromUtf8("File \u201cx\u201d exists"));
    EXPECT_EQ(box->icon(), QMessageBox::Question);
    auto* cancel = box->findChild<QPushButton*>("CANCEL");
    auto* append = box->findChild<QPushButton*>("ABORT");
    auto* replace = box->findChild<QPushButton*>("RETRY");
    // Fatal on purpose, since the pointers are dereferenced right below.
    ASSERT_TRUE(cancel && append && replace);
    EXPECT_EQ(cancel->text(), "&Abbrechen");
    EXPECT_EQ(cancel->toolTip(), "Nichts tun");
    EXPECT_EQ(append->text(), "&Append");
    EXPECT_EQ(replace->text(), "&Replace");
    EXPECT_EQ(ModalResultOf(append), mrAbort);
    EXPECT_EQ(ModalResultOf(replace), mrRetry);
    EXPECT_EQ(ModalResultOf(cancel), mrCancel);
    // No button at all counts as Cancel.
    EXPECT_EQ(ModalResultOf(nullptr), mrCancel);
    // With neither OK nor Yes in the box, Retry becomes the default, while Escape goes to Cancel.
    EXPECT_EQ(box->defaultButton(), replace);
    EXPECT_EQ(box->escapeButton(), cancel);
}

TEST_F(QtMessageBoxes, DefaultAndEscapeButtonsOfTheStandardDialog) {
    OpenLanguageFile();
    auto yesNo = CreateQtMessageBox(BuildMessageBox("q", mtConfirmation, Buttons({mbYes, mbNo})));
    EXPECT_EQ(yesNo->defaultButton(), yesNo->findChild<QPushButton*>("YES"));
    // Without a Cancel button, Escape means No.
    EXPECT_EQ(yesNo->escapeButton(), yesNo->findChild<QPushButton*>("NO"));
    EXPECT_EQ(ModalResultOf(yesNo->findChild<QPushButton*>("YES")), mrYes);
    auto ok = CreateQtMessageBox(BuildMessageBox("e", mtError, Buttons({mbOK})));
    EXPECT_EQ(ok->icon(), QMessageBox::Critical);
    EXPECT_EQ(ok->defaultButton(), ok->findChild<QPushButton*>("OK"));
    // A lone OK button serves as both default and escape button, so either key closes the box.
    EXPECT_EQ(ok->escapeButton(), ok->findChild<QPushButton*>("OK"));
    EXPECT_EQ(ok->findChild<QPushButton*>("OK")->text(), "OK");
}

}  // namespace
