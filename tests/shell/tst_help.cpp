// SPDX-License-Identifier: GPL-3.0-or-later
// The help and the About section's links, opened through the recording shell.
#include "platform/recording/RecordingPlatform.h"
#include "shell/AboutLinks.h"
#include "shell/AboutSection.h"

#include "MainWindowFixture.h"
#include "TestEnvironment.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

using namespace corvane;
using namespace corvane::test;

Q_DECLARE_METATYPE(corvane::WebAddresses)

namespace {

const QString kDataFolder = QStringLiteral("/usr/share/corvane/");
const QString kLocalAbout = kDataFolder + QStringLiteral("help/about.html");
const QString kLocalTip = QStringLiteral("Opens the local help: this copy of Corvane was built without this address");

WebAddresses AllAddresses()
{
    return {QStringLiteral("https://corvane.example.org/"), QStringLiteral("https://corvane.example.org/support"),
            QStringLiteral("team@corvane.example.org"), QStringLiteral("https://example.org/programs")};
}

QString Opened(const QString& target)
{
    return QStringLiteral("Open(%1)").arg(target);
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

private:
    std::unique_ptr<MainWindowFixture> m_f;
};

void tst_help::init()
{
    m_f = std::make_unique<MainWindowFixture>();
    m_f->fake.dataFolder = kDataFolder;
}

void tst_help::cleanup()
{
    m_f.reset();
}

void tst_help::HelpOpensTheContents_data()
{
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
        QWidget* control = w->window->findChild<QWidget*>(focus);
        QVERIFY(control);
        // The section that holds the control in front, so that it can take the keyboard.
        if (focus == "ScheduledTasks") {
            QTest::mouseClick(w->optSchedule, Qt::LeftButton);
        } else if (focus == "chkCloseMinimize") {
            QTest::mouseClick(w->optOptions, Qt::LeftButton);
            w->tsOptions->setCurrentIndex(1);
        }
        w->window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w->window));
        control->setFocus();
        QVERIFY(control->hasFocus() || control->isAncestorOf(QApplication::focusWidget()));
        // Through the window, as the window system delivers keys: to the control with the keyboard first.
        QTest::keyClick(w->window->windowHandle(), Qt::Key_F1);
    } else if (how == "button") {
        QTest::mouseClick(w->cmdHelp, Qt::LeftButton);
    } else {
        w->window->showMinimized();
        QTest::qWait(1);
        w->mnuHelp->trigger();
    }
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
    QTest::newRow("product page") << given << "lblInfo_8" << given.homepage << given.homepage;
    QTest::newRow("support") << given << "lblInfo_10" << given.support << given.support;
    QTest::newRow("e-mail") << given << "lblInfo_9"
                            << "mailto:team@corvane.example.org"
                            << "mailto:team@corvane.example.org";
    QTest::newRow("other programs") << given << "lblInfo_1" << given.otherSoftware << given.otherSoftware;
    QTest::newRow("homepage") << given << "lblInfo_31" << given.homepage << given.homepage;
    QTest::newRow("product page without an address") << none << "lblInfo_8" << kLocalAbout << kLocalTip;
    QTest::newRow("e-mail without an address") << none << "lblInfo_9" << kLocalAbout << kLocalTip;
    QTest::newRow("homepage without an address") << none << "lblInfo_31" << kLocalAbout << kLocalTip;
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
    AboutSection section(nullptr, addresses);
    section.resize(section.sizeHint().expandedTo(QSize(400, 400)));
    auto* link = section.findChild<QLabel*>(label);
    QVERIFY(link);
    QCOMPARE(link->toolTip(), tip);
    QTest::mouseClick(link, Qt::LeftButton);
    QCOMPARE(m_f->fake.calls, QStringList{Opened(opens)});
}

// The build without addresses, as the project's own is: no guessed address anywhere on the section.
void tst_help::AboutLabelsWithoutAddresses()
{
    AboutSection section(nullptr, WebAddresses{});
    QCOMPARE(section.findChild<QLabel*>("lblInfo_31")->text(), QStringLiteral("Local help"));
    QCOMPARE(section.findChild<QLabel*>("lblInfo_31Shaddow")->text(), QStringLiteral("Local help"));
    for (const QLabel* label : section.findChildren<QLabel*>()) {
        for (const QString& text : {label->text(), label->toolTip()}) {
            QVERIFY2(!text.contains("://") && !text.contains('@') && !text.contains(".com"),
                     qPrintable(label->objectName() + ": " + text));
        }
    }
    AboutSection given(nullptr, AllAddresses());
    QCOMPARE(given.findChild<QLabel*>("lblInfo_31")->text(), QStringLiteral("corvane.example.org"));
}

void tst_help::ClicksOnOtherLabelsOpenNothing()
{
    MainWindow* w = m_f->Start();
    QTest::mouseClick(w->lblInfo_48, Qt::LeftButton); // "Minimum:" beside the volume floor
    QTest::mouseClick(w->optAbout, Qt::LeftButton);
    QTest::mouseClick(w->window->findChild<QLabel*>("lblContact"), Qt::LeftButton);
    QCOMPARE(m_f->fake.calls.filter("Open("), QStringList{});
    QTest::mouseClick(w->lblInfo_10, Qt::LeftButton); // beside them, a link does open
    QCOMPARE(m_f->fake.calls.filter("Open(").size(), 1);
}

CORVANE_TEST_MAIN(tst_help)
#include "tst_help.moc"
