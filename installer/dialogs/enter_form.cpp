/*
 * Asks the user for one line of text and, for directories, offers a chooser beside the edit. One
 * form can serve many questions: ShowEnterForm refills it through Prepare, runs it modally and
 * copies the edit back only after OK. Browse and F1 act while the dialog stays open.
 */
#include "installer/dialogs/enter_form.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>

#include "settings/help/help_window.h"

#include "installer/dialogs/qt_text.h"

TEnterForm::TEnterForm(QWidget* parent) : QDialog(parent) {
    setObjectName("EnterForm");
    setFixedSize(313, 154);
    QFont font("Arial");
    font.setPixelSize(13);
    setFont(font);
    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    Label1->setGeometry(16, 12, 281, 57);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName("Edit1");
    Edit1->setGeometry(16, 76, 281, 24);
    OkButton = new QPushButton("&OK", this);
    OkButton->setObjectName("OkButton");
    OkButton->setGeometry(64, 114, 89, 27);
    OkButton->setDefault(true);
    CancelButton = new QPushButton("Cancel", this);
    CancelButton->setObjectName("CancelButton");
    CancelButton->setGeometry(160, 114, 89, 27);
    // Created after Label1, so it lies on top where the two overlap: the label reaches down to 12
    // + 57 = 69, the button starts at 48.
    BrowseButton = new QPushButton("Browse...", this);
    BrowseButton->setObjectName("BrowseButton");
    BrowseButton->setGeometry(216, 48, 81, 25);
    connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(BrowseButton, &QPushButton::clicked, this, [this] { BrowseButtonClick(); });
    // The dialog has no Help button; F1 shows its help topic.
    auto* help = new QShortcut(QKeySequence::HelpContents, this);
    connect(help, &QShortcut::activated, this, [this] { HelpRequested(); });
}

void TEnterForm::HelpRequested() {
    helpview::THelpRequest request;
    request.Context = kHelpContext;
    request.Modal = true;
    helpview::ShowHelp(this, HelpFolder.isEmpty() ? QCoreApplication::applicationDirPath() + "/help" : HelpFolder,
                       request);
}

void TEnterForm::Prepare(const std::string& caption, const std::string& prompt,
                         const std::string& value, int editLimit, bool browse) {
    setWindowTitle(settings::ToQString(caption));
    Label1->setText(ToQtLines(prompt));
    QFont f = Label1->font();
    f.setBold(browse);
    Label1->setFont(f);
    // The limit comes before the text because setText cuts to the limit in force: one left at 8 by
    // an earlier question would shorten a 20-character default. 32767 is QLineEdit's own default.
    Edit1->setMaxLength(editLimit > 0 ? editLimit : 32767);
    Edit1->setText(settings::ToQString(value));
    Edit1->selectAll();
    BrowseButton->setVisible(browse);
    Edit1->setFocus();
}

std::string TEnterForm::Text() const { return settings::FromQString(Edit1->text()); }

void TEnterForm::BrowseButtonClick() {
    // Calling an empty std::function throws, so without a chooser the button does nothing.
    if (!ChooseDirectory) return;
    if (std::optional<std::string> dir = ChooseDirectory(Text())) Edit1->setText(settings::ToQString(*dir));
}

bool ShowEnterForm(TEnterForm& form, const std::string& caption, const std::string& prompt,
                   std::string& value, std::size_t maxLength, int editLimit, bool browse) {
    form.Prepare(caption, prompt, value, editLimit, browse);
    if (form.exec() != QDialog::Accepted) return false;
    // Cancel has left value as it was. editLimit counts characters in the edit, maxLength the
    // bytes of the converted text: with 3, "ABCDE" becomes "ABC".
    value = form.Text().substr(0, maxLength);
    return true;
}
