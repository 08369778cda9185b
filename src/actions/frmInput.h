// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace corvane {

// Where the user types a message; OK turns an empty one into "Alert!".
class frmInput : public QDialog
{
    Q_OBJECT

public:
    explicit frmInput(QWidget* owner);
    ~frmInput() override;
    static frmInput* Instance();

    QLabel* lblProclamation;
    QLabel* lblProclamationShaddow;
    QPlainTextEdit* txtInput;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;

    void cmdOK_Click();

protected:
    void showEvent(QShowEvent* event) override;
};

// The text the user confirmed, or the text passed in when the user cancelled or the window was closed.
QString AskForMessage(const QString& heading, const QString& text, QWidget* owner);

} // namespace corvane
