// SPDX-License-Identifier: GPL-3.0-or-later
// The help and the About section's links, opened through the recording shell.
#include "platform/recording/RecordingPlatform.h"
#include "shell/AboutLinks.h"
#include "shell/AboutSection.h"

#include "MainWindowFixture.h"
#include "TestEnvironment.h"
#include "TestFiles.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>

using namespace corvane;
using namespace corvane::test;

Q_DECLARE_METATYPE(corvane::WebAddresses)
Q_DECLARE_METATYPE(corvane::platform::ShellOutcome)

namespace {

// Data folder given to the fake platform in init. Expected help targets are built by appending to
// it, so it ends with a slash: kDataFolder + "help/index.html" gives one path with a single
// separator.
const QString kDataFolder = QStringLiteral("/usr/share/corvane/");
// Page that an About link opens when its own address is empty. The rows without an address expect
// this page as the click target.
const QString kLocalAbout = kDataFolder + QStringLiteral("help/about.html");
// Tool tip that those fallback links must show in place of an address.
const QString kLocalTip = QStringLiteral("Opens the local help: this copy of Corvane was built without this address");

// A full set of addresses. The mail address has no scheme here, and the e-mail rows expect the
// label to open it and show it with a "mailto:" prefix.
WebAddresses AllAddresses()
{
    return {QStringLiteral("https://corvane.example.org/"), QStringLiteral("https://corvane.example.org/support"),
            QStringLiteral("team@corvane.example.org"), QStringLiteral("https://example.org/programs")};
}

// Formats a target the way the fake platform records an open, e.g. "x" becomes "Open(x)". Tests
// filter the call list on "Open(" so that other recorded calls do not matter.
QString Opened(const QString& target)
{
    return QStringLiteral("Open(%1)").arg(target);
}

// The program's own help window, once it has been opened.
QWidget* HelpWindow()
{
    // Searches top-level widgets by object name, so the pointer can be compared across two
    // openings. Returns null until the help window exists.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QLatin1String("frmHelp")) {
            return window;
        }
    }
    return nullptr;
}

// Clicks the link to href where the page shows it, as a reader would.
bool ClickLink(QTextBrowser* pages, const QString& href)
{
    // Walks each fragment of each block and clicks the first one whose anchor matches. Returns
    // false when the page has no such link, so the caller's QVERIFY fails.
    for (QTextBlock block = pages->document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.charFormat().anchorHref() == href) {
                QTextCursor cursor(pages->document());
                // Aims at the middle of the fragment, so the click lands inside the link text
                // rather than on its edge with neighbouring text.
                cursor.setPosition(fragment.position() + fragment.length() / 2);
                pages->setTextCursor(cursor);
                // Scrolls the cursor into view first, because a point outside the viewport would
                // not reach the link.
                pages->ensureCursorVisible();
                // cursorRect is in viewport coordinates, the same widget the click is sent to.
                QTest::mouseClick(pages->viewport(), Qt::LeftButton, {}, pages->cursorRect(cursor).center());
                return true;
            }
        }
    }
    return false;
}

} // namespace

class tst_help : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void HelpOpensTheContents_data();
    void HelpOpensTheContents();
    void AboutLinks_data();
    void AboutLinks();
    void AboutLabelsWithoutAddresses();
    void ClicksOnOtherLabelsOpenNothing();
    void HelpWithoutABrowser_data();
    void HelpWithoutABrowser();
    void LinksInTheHelpWindow();

private:
    // Rebuilt for every test in init and destroyed in cleanup, so recorded calls and the fake's
    // settings never carry over between rows.
    std::unique_ptr<MainWindowFixture> m_f;
};

void tst_help::init()
{
    m_f = std::make_unique<MainWindowFixture>();
    // Set before any test calls Start, so every help path the program builds begins with
    // kDataFolder.
    m_f->fake.dataFolder = kDataFolder;
}

void tst_help::cleanup()
{
    m_f.reset();
}

void tst_help::HelpOpensTheContents_data()
{
    // "F1", "button", or anything else for the tray menu. focus is empty on rows that do not press
    // F1.
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("focus"); // the control that has the keyboard when F1 is pressed
    QTest::newRow("F1 in the minutes list") << "F1"
                                            << "cmbFromNow";
    QTest::newRow("F1 on the Start button") << "F1"
                                            << "cmdActivate";
    QTest::newRow("F1 in the task list") << "F1"
                                         << "ScheduledTasks";
    QTest::newRow("F1 on an option") << "F1"
                                     << "chkCloseMinimize";
    QTest::newRow("the Help button") << "button"
                                     << "";
    QTest::newRow("the tray menu's Help") << "tray"
                                          << "";
}

void tst_help::HelpOpensTheContents()
{
    QFETCH(QString, how);
    QFETCH(QString, focus);
    MainWindow* w = m_f->Start();
    if (how == "F1") {
        // A missing object name fails here rather than sending F1 to nothing.
        QWidget* control = w->window->findChild<QWidget*>(focus);
        QVERIFY(control);
        // The section that holds the control in front, so that it can take the keyboard.
        if (focus == "ScheduledTasks") {
            // The schedule section is brought in front before its list can take focus.
            QTest::mouseClick(w->optSchedule, Qt::LeftButton);
        } else if (focus == "chkCloseMinimize") {
            QTest::mouseClick(w->optOptions, Qt::LeftButton);
            // Also switches the options tabs to index 1, the page that the row expects
            // chkCloseMinimize to sit on; hasFocus below confirms it.
            w->tsOptions->setCurrentIndex(1);
        }
        w->window->activateWindow();
        // Waits until the window is active, since focus set in an inactive window does not reach
        // the key press.
        QVERIFY(QTest::qWaitForWindowActive(w->window));
        control->setFocus();
        // Focus may settle on a child of a composite control, such as a combo box's editor, hence
        // the ancestor check.
        QVERIFY(control->hasFocus() || control->isAncestorOf(QApplication::focusWidget()));
        // Through the window, as the window system delivers keys: to the control with the keyboard first.
        QTest::keyClick(w->window->windowHandle(), Qt::Key_F1);
    } else if (how == "button") {
        QTest::mouseClick(w->cmdHelp, Qt::LeftButton);
    } else {
        // The tray route is taken with the main window minimized; the one-millisecond wait lets
        // the minimize be processed before the menu action fires.
        w->window->showMinimized();
        QTest::qWait(1);
        w->mnuHelp->trigger();
    }
    // Whatever the route, exactly one open is recorded, and it targets the contents page.
    QCOMPARE(m_f->fake.calls.filter("Open("), QStringList{Opened(kDataFolder + "help/index.html")});
}

void tst_help::AboutLinks_data()
{
    QTest::addColumn<WebAddresses>("addresses");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("opens");
    QTest::addColumn<QString>("tip");
    const WebAddresses given = AllAddresses();
    const WebAddresses none;
    // The product page label and the homepage label both open the homepage, with the address as
    // their tip.
    QTest::newRow("product page") << given << "lblInfo_8" << given.homepage << given.homepage;
    QTest::newRow("support") << given << "lblInfo_10" << given.support << given.support;
    QTest::newRow("e-mail") << given << "lblInfo_9"
                            << "mailto:team@corvane.example.org"
                            << "mailto:team@corvane.example.org";
    QTest::newRow("other programs") << given << "lblInfo_1" << given.otherSoftware << given.otherSoftware;
    QTest::newRow("homepage") << given << "lblInfo_31" << given.homepage << given.homepage;
    // With no addresses, each of these labels falls back to the local about page and kLocalTip.
    QTest::newRow("product page without an address") << none << "lblInfo_8" << kLocalAbout << kLocalTip;
    QTest::newRow("e-mail without an address") << none << "lblInfo_9" << kLocalAbout << kLocalTip;
    QTest::newRow("homepage without an address") << none << "lblInfo_31" << kLocalAbout << kLocalTip;
    // Only the support field is set. Support works, while the e-mail link still falls back, so
    // each label depends on its own field alone.
    WebAddresses onlySupport;
    onlySupport.support = given.support;
    QTest::newRow("support alone given") << onlySupport << "lblInfo_10" << given.support << given.support;
    QTest::newRow("support alone given: the e-mail link") << onlySupport << "lblInfo_9" << kLocalAbout << kLocalTip;
}

void tst_help::AboutLinks()
{
    QFETCH(WebAddresses, addresses);
    QFETCH(QString, label);
    QFETCH(QString, opens);
    QFETCH(QString, tip);
    // Built without a main window, so the click's open is the only call expected in the fake's
    // list.
    AboutSection section(nullptr, addresses);
    // Sized at least 400x400 before the click, so the labels are laid out and the click's centre
    // point falls on the link.
    section.resize(section.sizeHint().expandedTo(QSize(400, 400)));
    auto* link = section.findChild<QLabel*>(label);
    QVERIFY(link);
    QCOMPARE(link->toolTip(), tip);
    QTest::mouseClick(link, Qt::LeftButton);
    // Compares the whole, unfiltered list: the click must record exactly one call and nothing
    // else.
    QCOMPARE(m_f->fake.calls, QStringList{Opened(opens)});
}

// The build without addresses, as the project's own is: no guessed address anywhere on the section.
void tst_help::AboutLabelsWithoutAddresses()
{
    AboutSection section(nullptr, WebAddresses{});
    // The shadow label must carry the same text as the label it sits under.
    QCOMPARE(section.findChild<QLabel*>("lblInfo_31")->text(), QStringLiteral("Local help"));
    QCOMPARE(section.findChild<QLabel*>("lblInfo_31Shaddow")->text(), QStringLiteral("Local help"));
    // Every label's text and tip is checked for signs of an address: a scheme separator, an "@",
    // or ".com". A failure prints the label's name and text.
    for (const QLabel* label : section.findChildren<QLabel*>()) {
        for (const QString& text : {label->text(), label->toolTip()}) {
            QVERIFY2(!text.contains("://") && !text.contains('@') && !text.contains(".com"),
                     qPrintable(label->objectName() + ": " + text));
        }
    }
    AboutSection given(nullptr, AllAddresses());
    // With addresses, the homepage label shows the host without its scheme or trailing slash.
    QCOMPARE(given.findChild<QLabel*>("lblInfo_31")->text(), QStringLiteral("corvane.example.org"));
}

void tst_help::ClicksOnOtherLabelsOpenNothing()
{
    MainWindow* w = m_f->Start();
    // Clicks on a plain label in the main section and on lblContact in the About section.
    QTest::mouseClick(w->lblInfo_48, Qt::LeftButton); // "Minimum:" beside the volume floor
    QTest::mouseClick(w->optAbout, Qt::LeftButton);
    QTest::mouseClick(w->window->findChild<QLabel*>("lblContact"), Qt::LeftButton);
    QCOMPARE(m_f->fake.calls.filter("Open("), QStringList{});
    // The control click shows that clicks do reach labels here, so the empty result above is not a
    // click that went nowhere.
    QTest::mouseClick(w->lblInfo_10, Qt::LeftButton); // beside them, a link does open
    QCOMPARE(m_f->fake.calls.filter("Open(").size(), 1);
}

void tst_help::HelpWithoutABrowser_data()
{
    QTest::addColumn<platform::ShellOutcome>("outcome");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("page");
    using enum platform::ShellOutcome;
    QTest::newRow("no application for pages: F1") << NoApplication << "F1"
                                                  << "index.html";
    QTest::newRow("the browser ends in failure: the Help button") << ApplicationFailed << "button"
                                                                  << "index.html";
    QTest::newRow("no application: the tray menu's Help") << NoApplication << "tray"
                                                          << "index.html";
    // The About section's local-help label asks for about.html, not the contents page.
    QTest::newRow("no application: the About section's local help") << NoApplication << "about"
                                                                    << "about.html";
}

// The pages as they come with the program, in a window of its own that stays open beside the main window.
void tst_help::HelpWithoutABrowser()
{
    QFETCH(platform::ShellOutcome, outcome);
    QFETCH(QString, how);
    QFETCH(QString, page);
    // Uses the real pages from the source tree so the help window has text to show.
    const QString data = QStringLiteral(CORVANE_SOURCE_DATA);
    m_f->fake.dataFolder = data;
    // The shell still records the open, then reports this outcome, and the test expects the
    // program's own window to show the page.
    m_f->fake.shellOutcome = outcome;
    MainWindow* w = m_f->Start();
    // Kept as a lambda so the same route can reopen the help after Escape.
    const auto open = [&] {
        if (how == "F1") {
            w->window->activateWindow();
            QTest::keyClick(w->window->windowHandle(), Qt::Key_F1);
        } else if (how == "button") {
            QTest::mouseClick(w->cmdHelp, Qt::LeftButton);
        } else if (how == "tray") {
            w->mnuHelp->trigger();
        } else {
            QTest::mouseClick(w->optAbout, Qt::LeftButton);
            QTest::mouseClick(w->lblInfo_31, Qt::LeftButton);
        }
    };
    open();
    // The desktop open is attempted once with the page's path before the window appears.
    QCOMPARE(m_f->fake.calls.filter("Open("), QStringList{Opened(data + "help/" + page)});
    QWidget* help = HelpWindow();
    QVERIFY(help);
    QVERIFY(help->isVisible());
    QCOMPARE(help->windowTitle(), QStringLiteral("Corvane Help"));
    // Neither the help window nor anything else is modal, so the main window stays usable.
    QVERIFY(!help->isModal() && !QApplication::activeModalWidget());
    auto* pages = help->findChild<QTextBrowser*>("txtHelp");
    QCOMPARE(pages->source(), QUrl::fromLocalFile(data + "help/" + page));
    // About pages must contain "About", contents pages "Corvane Help". On failure the first 200
    // characters are printed.
    QVERIFY2(pages->toPlainText().contains(page == "about.html" ? "About" : "Corvane Help"),
             qPrintable(pages->toPlainText().left(200)));
    // Room for the text, and never more than the screen has.
    const QSize room = help->screen()->availableGeometry().size();
    // At least 500x400, shrunk to what the screen offers: on 300 pixels of available height, the
    // height must be exactly 300 by the two checks together.
    QVERIFY(help->width() >= qMin(500, room.width()) && help->height() >= qMin(400, room.height()));
    QVERIFY(help->width() <= room.width() && help->height() <= room.height());

    // Escape closes it; opened again, it is the same window.
    help->activateWindow();
    // Escape only reaches the window once it is active.
    QVERIFY(QTest::qWaitForWindowActive(help));
    QTest::keyClick(help->windowHandle(), Qt::Key_Escape);
    QVERIFY(!help->isVisible());
    open();
    // The same pointer shows the closed window was shown again rather than built anew.
    QCOMPARE(HelpWindow(), help);
    QVERIFY(help->isVisible());
}

// Links between the pages are followed in the window; links that lead out of the help go to the desktop.
void tst_help::LinksInTheHelpWindow()
{
    // Pages written for this test only: the index links to an anchor on a second page, to a web
    // address and to a mail address, and the second page links back.
    QTemporaryDir data;
    QVERIFY(QDir().mkpath(data.filePath("help")));
    QVERIFY(WriteBytes(data.filePath("help/index.html"),
                       "<html><body><p><a href=\"second.html#part\">Second</a></p>"
                       "<p><a href=\"https://corvane.example.org/\">Site</a></p>"
                       "<p><a href=\"mailto:team@corvane.example.org\">Mail</a></p></body></html>"));
    QVERIFY(WriteBytes(data.filePath("help/second.html"),
                       "<html><body><p>Second page</p><p><a name=\"part\">Part</a></p>"
                       "<p><a href=\"index.html\">Contents</a></p></body></html>"));
    // Ends with a slash, as kDataFolder does.
    m_f->fake.dataFolder = data.path() + "/";
    // NoApplication makes the help open in its own window, where the links can be clicked.
    m_f->fake.shellOutcome = platform::ShellOutcome::NoApplication;
    m_f->Start()->cmdHelp->click();
    auto* pages = HelpWindow()->findChild<QTextBrowser*>("txtHelp");
    const QUrl index = QUrl::fromLocalFile(data.filePath("help/index.html"));
    QCOMPARE(pages->source(), index);
    // Drops the recorded open of the index, so the counts below include only link clicks.
    m_f->fake.ClearCalls();

    QVERIFY(ClickLink(pages, "https://corvane.example.org/"));
    QVERIFY(ClickLink(pages, "mailto:team@corvane.example.org"));
    QCOMPARE(m_f->fake.calls,
             (QStringList{Opened("https://corvane.example.org/"), Opened("mailto:team@corvane.example.org")}));
    // Following outside links leaves the page where it was.
    QCOMPARE(pages->source(), index);

    QVERIFY(ClickLink(pages, "second.html#part"));
    // The source keeps the fragment: resolving "#part" against the second page appends it.
    QCOMPARE(pages->source(), QUrl::fromLocalFile(data.filePath("help/second.html")).resolved(QUrl("#part")));
    QVERIFY(pages->toPlainText().contains("Second page"));
    QVERIFY(ClickLink(pages, "index.html"));
    QCOMPARE(pages->source(), index);
    // Still two: only the two outside links were recorded.
    QCOMPARE(m_f->fake.calls.size(), 2); // pages of the help never went to the desktop
}

CORVANE_TEST_MAIN(tst_help)
#include "tst_help.moc"
