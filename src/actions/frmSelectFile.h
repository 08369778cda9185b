// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace corvane {

// Chooses a file, program, web link or command and its parameters.
class frmSelectFile : public QDialog
{
    Q_OBJECT

public:
    explicit frmSelectFile(QWidget* owner);
    ~frmSelectFile() override;
    static frmSelectFile* Instance();

    QLineEdit* txtFile;
    QLineEdit* txtParameters;
    QPushButton* cmdBrowse;
    QPushButton* cmdClose;
    QPushButton* cmdCancel;

    void cmdClose_Click();
    void cmdBrowse_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// Shows the window; file and parameters come back as confirmed, or unchanged when the user cancelled. True when
// confirmed.
bool AskForFile(QString& file, QString& parameters);

} // namespace corvane
