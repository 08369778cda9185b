// SPDX-License-Identifier: GPL-3.0-or-later
#include "actions/frmSelectFile.h"

#include "common/Globals.h"
#include "common/modCorvane.h"
#include "platform/Platform.h"
#include "settings/modSettings.h"
#include "shell/Look.h"
#include "shell/Twips.h"
#include "shell/Windows.h"
#include "shell/modCharset.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTimer>

namespace corvane {

namespace {
frmSelectFile* g_select = nullptr;
QString g_selectedFile;
QString g_selectedParameters;
} // namespace

frmSelectFile::frmSelectFile(QWidget* owner) : QDialog(owner)
{
    g_select = this;
    setObjectName(QStringLiteral("frmSelectFile"));
    SetUpDialog(this, QStringLiteral("File Selection"), 5700, 3600);
    QLabel* shadow = nullptr;
    QLabel* proclamation = MakeShadowedText(this, QStringLiteral("lblProclamation"),
                                            QStringLiteral("lblProclamationShaddow"), 1020, 180, 4440, 480, &shadow);
    proclamation->setText(QStringLiteral("Please select a file"));
    shadow->setText(proclamation->text());
    auto* icon = MakeLabel(this, QStringLiteral("imgMsgIcon"), QString(), 240, 120, 600, 600);
    icon->setPixmap(style()->standardIcon(QStyle::SP_DirOpenIcon).pixmap(Twips(600)));
    MakeLabel(this, QStringLiteral("lblInfo_0"), QStringLiteral("File:"), 240, 840, 3000);
    txtFile = Named(new QLineEdit(g_selectedFile, this), QStringLiteral("txtFile"));
    Place(txtFile, 240, 1110, 3990, 330);
    cmdBrowse = MakeButton(this, QStringLiteral("cmdBrowse"), QStringLiteral("&Browse.."),
                           QStringLiteral("Browse for file"), 4320, 1095, 1140, 360);
    MakeLabel(this, QStringLiteral("lblInfo_1"), QStringLiteral("Parameters (optional):"), 240, 1560, 3000);
    txtParameters = Named(new QLineEdit(g_selectedParameters, this), QStringLiteral("txtParameters"));
    Place(txtParameters, 240, 1830, 5220, 330);
    MakeNote(this, QStringLiteral("- You can enter shell commands as well"), 240, 2280, 5220);
    MakeNote(this, QStringLiteral("- Web links are supported too"), 240, 2520, 5220);
    cmdClose = MakeButton(this, QStringLiteral("cmdClose"), QStringLiteral("&OK"), QString(), 2880, 3000, 1230);
    cmdClose->setDefault(true);
    cmdCancel = MakeButton(this, QStringLiteral("cmdCancel"), QStringLiteral("&Cancel"), QString(), 4230, 3000, 1230);
    connect(cmdClose, &QPushButton::clicked, this, &frmSelectFile::cmdClose_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdBrowse, &QPushButton::clicked, this, &frmSelectFile::cmdBrowse_Click);
    txtFile->installEventFilter(this);
    txtParameters->installEventFilter(this);
    ApplyFormCharset(this);
}

frmSelectFile::~frmSelectFile()
{
    if (g_select == this) {
        g_select = nullptr;
    }
}

frmSelectFile* frmSelectFile::Instance()
{
    return g_select;
}

bool frmSelectFile::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        if (auto* edit = qobject_cast<QLineEdit*>(watched)) {
            QTimer::singleShot(0, edit, &QLineEdit::selectAll);
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmSelectFile::cmdClose_Click()
{
    if (SelectingActionFile) {
        WriteSetting(QStringLiteral("General"), QStringLiteral("FileParameters"), txtParameters->text());
        WriteSetting(QStringLiteral("General"), QStringLiteral("FileName"), txtFile->text());
    }
    g_selectedParameters = txtParameters->text();
    g_selectedFile = txtFile->text();
    accept();
}

void frmSelectFile::cmdBrowse_Click()
{
    for (;;) {
        const QString preset = FileExists(g_selectedFile) ? g_selectedFile : QString();
        const QString chosen = platform::fileDialogs().GetOpenFileName(preset);
        if (chosen.isEmpty()) {
            return; // cancelled
        }
        if (FileExists(chosen)) {
            txtFile->setText(chosen);
            return;
        }
        platform::messageBoxes().Show(QStringLiteral("Specified file does not exist!"), QStringLiteral("Corvane"),
                                      platform::MessageIcon::Exclamation);
    }
}

void AskForFile(QString& file, QString& parameters)
{
    g_selectedFile = file;
    g_selectedParameters = parameters;
    {
        QPointer<frmSelectFile> window = new frmSelectFile(MainWindow());
        window->exec();
        delete window.data();
    }
    file = g_selectedFile;
    parameters = g_selectedParameters;
}

} // namespace corvane
