// SPDX-License-Identifier: GPL-3.0-or-later
#include "actions/frmSelectFile.h"

#include "common/ProgramFolder.h"
#include "common/modCorvane.h"
#include "kit/Layouts.h"
#include "kit/Look.h"
#include "kit/Twips.h"
#include "kit/Windows.h"
#include "kit/modCharset.h"
#include "platform/Platform.h"
#include "settings/modSettings.h"

#include <QBoxLayout>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTimer>

namespace corvane {

namespace {
// Each new window replaces any earlier one here, and the destructor clears it only if it still
// points at that window.
frmSelectFile* g_select = nullptr;
// This and g_selectedParameters carry the values into a new window's edits and back out. Only
// cmdClose_Click writes them while the window is open.
QString g_selectedFile;
QString g_selectedParameters;
} // namespace

frmSelectFile::frmSelectFile(QWidget* owner) : QDialog(owner)
{
    g_select = this;
    RegisterDataWindow(this);
    setObjectName(QStringLiteral("frmSelectFile"));
    SetUpDialog(this, tr("File Selection"), 5700, 3600);
    auto* icon = NewPicture(this, QStringLiteral("imgMsgIcon"), style()->standardIcon(QStyle::SP_DirOpenIcon), 600);
    const Shadowed proclamation =
        NewShadowedText(this, QStringLiteral("lblProclamation"), QStringLiteral("lblProclamationShaddow"));
    SetMinimumTwips(proclamation.box, 4440, 480);
    proclamation.SetText(tr("Please select a file"));
    auto* fileCaption = NewLabel(this, QStringLiteral("lblInfo_0"), tr("File:"));
    // The field is filled from g_selectedFile at construction, so AskForFile must set that global
    // before creating the window.
    txtFile = Named(new QLineEdit(g_selectedFile, this), QStringLiteral("txtFile"));
    SetMinimumTwips(txtFile, 3990, 330);
    cmdBrowse = NewButton(this, QStringLiteral("cmdBrowse"), tr("&Browse.."), tr("Browse for file"), 1140, 360);
    auto* parametersCaption = NewLabel(this, QStringLiteral("lblInfo_1"), tr("Parameters (optional):"));
    txtParameters = Named(new QLineEdit(g_selectedParameters, this), QStringLiteral("txtParameters"));
    SetMinimumTwips(txtParameters, 5220, 330);
    auto* commands = NewNote(this, QStringLiteral("lblInfo_2"), tr("- You can enter shell commands as well"));
    auto* links = NewNote(this, QStringLiteral("lblInfo_3"), tr("- Web links are supported too"));
    cmdClose = NewButton(this, QStringLiteral("cmdClose"), tr("&OK"), QString(), 1230);
    cmdClose->setDefault(true);
    cmdCancel = NewButton(this, QStringLiteral("cmdCancel"), tr("&Cancel"), QString(), 1230);

    auto* file = new QHBoxLayout();
    file->addWidget(txtFile, 1);
    file->addWidget(cmdBrowse);
    auto* column = new QVBoxLayout(this);
    column->addLayout(Heading(icon, proclamation.box));
    column->addWidget(fileCaption);
    column->addLayout(file);
    column->addWidget(parametersCaption);
    column->addWidget(txtParameters);
    // The notes go together, as one list under the boxes.
    auto* notes = new QVBoxLayout();
    notes->setSpacing(0);
    notes->addWidget(commands);
    notes->addWidget(links);
    column->addLayout(notes);
    column->addStretch(1);
    column->addLayout(ButtonRow({cmdClose, cmdCancel}));
    // OK copies both edits into the globals; Cancel only rejects, leaving the values AskForFile
    // stored.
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
    // The selection is deferred to the event loop, so it is made after the focus change has been
    // fully handled, instead of inside it.
    if (event->type() == QEvent::FocusIn) {
        if (auto* edit = qobject_cast<QLineEdit*>(watched)) {
            QTimer::singleShot(0, edit, &QLineEdit::selectAll);
        }
    }
    // The event still goes on to the base class and is never swallowed, so the edit receives its
    // focus normally.
    return QDialog::eventFilter(watched, event);
}

void frmSelectFile::cmdClose_Click()
{
    g_selectedParameters = txtParameters->text();
    g_selectedFile = txtFile->text();
    accept();
}

void frmSelectFile::cmdBrowse_Click()
{
    // The file dialog reopens after a warning for as long as the chosen path does not exist.
    // Cancelling leaves txtFile as it was.
    for (;;) {
        // The preset comes from g_selectedFile, the value passed in, not from what is typed in
        // txtFile. A path that does not exist gives no preset.
        const QString preset = FileExists(g_selectedFile) ? g_selectedFile : QString();
        const QString chosen = platform::fileDialogs().GetOpenFileName(preset);
        if (chosen.isEmpty()) {
            return; // cancelled
        }
        if (FileExists(chosen)) {
            // Only the edit changes here; the globals are updated only when OK is clicked.
            txtFile->setText(chosen);
            return;
        }
        platform::messageBoxes().Show(tr("Specified file does not exist!"), QStringLiteral("Corvane"),
                                      platform::MessageIcon::Exclamation);
    }
}

bool AskForFile(QString& file, QString& parameters)
{
    g_selectedFile = file;
    g_selectedParameters = parameters;
    // Starts as Rejected, so the function reports false unless exec returns Accepted.
    int result = QDialog::Rejected;
    {
        QPointer<frmSelectFile> window = new frmSelectFile(MainWindow());
        result = window->exec();
        // If the window was destroyed during exec, data() is null and this delete does nothing.
        delete window.data();
    }
    // Copied back in every case; after a cancel these are still the values that came in.
    file = g_selectedFile;
    parameters = g_selectedParameters;
    return result == QDialog::Accepted;
}

} // namespace corvane
