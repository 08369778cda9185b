// SPDX-License-Identifier: GPL-3.0-or-later
// The help pages in a window of the program's own, for desktops where no browser shows them.
#include "kit/Look.h"
#include "kit/Windows.h"
#include "platform/Platform.h"
#include "shell/Help.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace corvane {

namespace {

class HelpWindow final : public QWidget
{
public:
    explicit HelpWindow(QWidget* owner) : QWidget(owner, Qt::Window)
    {
        setObjectName(QStringLiteral("frmHelp"));
        setWindowTitle(QCoreApplication::translate("HelpWindow", "Corvane Help"));
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        m_pages = Named(new QTextBrowser(this), QStringLiteral("txtHelp"));
        // Links are followed here, so that a page of the help never goes to the browser that would not show it.
        m_pages->setOpenLinks(false);
        layout->addWidget(m_pages);
        connect(m_pages, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) { Follow(link); });
        auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
        connect(escape, &QShortcut::activated, this, &QWidget::close);
        // About ninety characters across and forty lines down, as far as the screen has room.
        const QFontMetrics metrics = m_pages->fontMetrics();
        QSize size(metrics.averageCharWidth() * 100, metrics.lineSpacing() * 40);
        if (const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen()) {
            size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
        }
        resize(size);
    }

    void Show(const QString& path)
    {
        if (QFileInfo::exists(path)) {
            m_pages->setSource(QUrl::fromLocalFile(path));
        } else {
            m_pages->setPlainText(QCoreApplication::translate("HelpWindow",
                                                              "The help pages are missing: %1 was not found. "
                                                              "Reinstalling Corvane brings them back.")
                                      .arg(path));
        }
        show();
        raise();
        activateWindow();
    }

private:
    void Follow(const QUrl& link)
    {
        const QUrl target = m_pages->source().resolved(link);
        if (target.isLocalFile()) {
            m_pages->setSource(target);
        } else {
            platform::shell().Open(link.toString(QUrl::FullyEncoded));
        }
    }

    QTextBrowser* m_pages;
};

QPointer<HelpWindow> g_window;

} // namespace

void OpenHelp(const QString& page)
{
    const QString path = HelpPage(page);
    if (platform::shell().Open(path).outcome == platform::ShellOutcome::Started) {
        return;
    }
    if (!g_window) {
        // Owned by the main window, so that it goes when the program does.
        g_window = new HelpWindow(MainWindow());
    }
    g_window->Show(path);
}

} // namespace corvane
