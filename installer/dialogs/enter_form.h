// The entry dialog (form EnterForm): a prompt, one edit and, for directories, Browse.
#pragma once

#include <QDialog>
#include <functional>
#include <optional>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

class TEnterForm : public QDialog {
public:
    explicit TEnterForm(QWidget* parent = nullptr);

    // Fills the dialog: caption, prompt (bold with browse), value, edit limit (0 = none).
    void Prepare(const std::string& caption, const std::string& prompt,
                 const std::string& value, int editLimit, bool browse);
    std::string Text() const;

    // The Browse button's chooser: gets the edit text, gives the chosen directory or
    // nothing on Cancel. Set by the owner (the chooser needs the installer's MakeDir).
    std::function<std::optional<std::string>(const std::string& start)> ChooseDirectory;
    void BrowseButtonClick();

    // F1: the dialog's help topic from the help folder beside the program (or HelpFolder).
    static constexpr int kHelpContext = 5800;
    QString HelpFolder;
    void HelpRequested();

    QLabel* Label1;
    QLineEdit* Edit1;
    QPushButton* OkButton;
    QPushButton* CancelButton;
    QPushButton* BrowseButton;
};

// Shows the entry dialog modally; on OK the edit text becomes value (cut to maxLength).
bool ShowEnterForm(TEnterForm& form, const std::string& caption, const std::string& prompt,
                   std::string& value, std::size_t maxLength, int editLimit, bool browse);
