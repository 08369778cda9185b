// SPDX-License-Identifier: GPL-3.0-or-later
// Every window of the program, shown at the default font, at a larger one and (as tst_layout_scale2) at twice
// the scale, in English, German and Russian: no caption clips, no two controls collide. Also the check itself, on
// windows built to fail it.
#include "actions/ActionCatalogue.h"
#include "actions/frmConfirm.h"
#include "actions/frmInput.h"
#include "actions/frmMessagebox.h"
#include "actions/frmSelectFile.h"
#include "countdown/frmGetDate.h"
#include "countdown/frmMsg.h"
#include "countdown/frmPickProgram.h"
#include "scheduler/ScheduleSection.h"
#include "scheduler/frmAddTask.h"

#include "LayoutCheck.h"
#include "MainWindowFixture.h"
#include "TestEnvironment.h"
#include "TestLanguage.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>

#include <functional>

using namespace corvane;
using namespace corvane::test;

namespace {

// One window as the program opens it, given the longest texts it shows; the test shows it and checks it. The main
// window is a row for each of its sections, one that brings the section to the front and returns the window:
//     {"frmMain, Schedule", [](frmMain* main) -> QWidget* { main->optSchedule->click(); return main; }},
// allowedOverlaps names what is stacked on purpose there, as "lblCountdown/shpDesign_7".
struct Window
{
    // Row name, and the first part of every data tag built from it, so SaveShot's file names start
    // with it too.
    QString name;
    // Returns either a new window made for the row or the main window itself after a click; the
    // test shows and checks whatever comes back. frmMsg and frmMessagebox rows take no parent from
    // it.
    std::function<QWidget*(frmMain* main)> open;
    // Handed unchanged to LayoutProblems; every row below leaves it empty.
    QStringList allowedOverlaps = {};
};

// Brings a section of the main window, or a state of it, to the front as the user's click would.
QWidget* Click(frmMain* main, const char* control)
{
    // The control must exist under that object name: findChild returns null otherwise and the
    // click goes through it. The click runs the program's own handler, so the section changes as
    // it would for the user.
    main->findChild<QAbstractButton*>(QLatin1String(control))->click();
    return main;
}

// Options first, so the tab bar switched is the one on the page in front; index 0 is what Click on
// optOptions already shows, and the rows use 1 to 3.
QWidget* Tab(frmMain* main, int index)
{
    // Without this the tab would change on a page that is not shown, and the check would measure
    // another section.
    Click(main, "optOptions");
    main->findChild<QTabBar*>(QStringLiteral("tsOptions"))->setCurrentIndex(index);
    return main;
}

// The program's own sentences, in the language it speaks: a long one where it has a count.
QString Said(const char* context, const char* source, const char* comment, int count)
{
    // The count picks the plural form of each language, then %1 becomes the shutdown action's
    // notice. The third argument must match the program's own disambiguation, or a translation is
    // not found and the English source text is shown.
    return QCoreApplication::translate(context, source, comment, count).arg(ActionNotice(ActionShutdown));
}

// Built anew on each call: the data function keeps only indices and the test looks the row up
// again with at(index), so the order and number of rows must not depend on the call.
QList<Window> Windows()
{
    return {
        {"frmAddTask", [](frmMain* main) -> QWidget* { return new frmAddTask(&main->Schedule()); }},
        {"frmGetDate", [](frmMain* main) -> QWidget* { return new frmGetDate(main); }},
        {"frmPickProgram",
         [](frmMain* main) -> QWidget* {
             // Two entries with a long name and a long command line, so that the list holds the
             // widest text these columns would take.
             return new frmPickProgram(
                 main, {{4242, QStringLiteral("thunderbird-esr"), QStringLiteral("/usr/lib/thunderbird/thunderbird"), 9},
                        {17, QStringLiteral("bash"), QStringLiteral("/bin/bash --login"), 3}});
         }},
        {"frmMsg",
         [](frmMain*) -> QWidget* {
             // Load is called with no parent, unlike the dialogs above.
             frmMsg* bar = frmMsg::Load();
             // 86400 gives a five-digit count in the text and selects that count's plural form,
             // among the longest this bar shows.
             bar->lblMsg->setText(Said("corvane::frmMain", "%1 %n seconds.", "%1: the action's notice", 86400));
             return bar;
         }},
        {"frmConfirm",
         [](frmMain* main) -> QWidget* {
             auto* confirm = new frmConfirm(main);
             // 60 seconds picks the plural form for 60, the longest count the confirmation starts
             // from in these rows.
             confirm->lblMsg->setText(Said("corvane::frmConfirm", "%1 in %n seconds.", "%1: the action's notice", 60));
             // The shadow label gets the same text, so both need the room the program gives them
             // when it shows the confirmation.
             confirm->lblMsgShaddow->setText(confirm->lblMsg->text());
             return confirm;
         }},
        {"frmConfirm, held back",
         [](frmMain* main) -> QWidget* {
             auto* confirm = new frmConfirm(main);
             confirm->lblMsg->setText(Said("corvane::frmConfirm", "%1 in %n seconds.", "%1: the action's notice", 60));
             confirm->lblMsgShaddow->setText(confirm->lblMsg->text());
             // Built by the program's own BlockerLines from two entries, one 'block' and one
             // 'delay', so the window carries the text it would show.
             const QStringList held =
                 BlockerLines({{QStringLiteral("shutdown"), QStringLiteral("Firefox"),
                                QStringLiteral("Downloading files, 3 of 12 left"), QStringLiteral("block")},
                               {QStringLiteral("shutdown"), QStringLiteral("Unattended Upgrades Shutdown"),
                                QStringLiteral("Stop ongoing upgrades or perform upgrades before shutdown"),
                                QStringLiteral("delay")}},
                              true);
             // The same heading above and footer below the held-back lines as the confirmation
             // uses, each translated in the row's language.
             const QStringList lines =
                 QStringList{QCoreApplication::translate("corvane::frmConfirm", "Held back by:")} + held +
                 QStringList{QCoreApplication::translate("corvane::frmConfirm", "Forced: Corvane overrides them.")};
             // Joined with newlines, so the label gets one line for each entry plus the heading
             // and footer.
             confirm->lblBlockers->setText(lines.join(QLatin1Char('\n')));
             // setText does not make a hidden widget visible, so the label is shown here.
             confirm->lblBlockers->show();
             return confirm;
         }},
        {"frmInput", [](frmMain* main) -> QWidget* { return new frmInput(main); }},
        {"frmSelectFile", [](frmMain* main) -> QWidget* { return new frmSelectFile(main); }},
        {"frmMessagebox",
         [](frmMain*) -> QWidget* {
             // No parent: the message box is a window of its own.
             auto* box = new frmMessagebox();
             // A short translated message, the one the timer section shows.
             box->SetMessage(QCoreApplication::translate("corvane::TimerSection", "Alert!"));
             return box;
         }},
        {"frmMessagebox, a long message",
         [](frmMain*) -> QWidget* {
             auto* box = new frmMessagebox();
             // An English sentence in every language row: it is there to wrap across several
             // lines, not to be translated.
             box->SetMessage(QStringLiteral("The backup to the external disk has finished. Please check the log "
                                            "in the backup folder, unplug the disk and put it back in the drawer "
                                            "before you leave."));
             return box;
         }},
        {"frmMain, Timer", [](frmMain* main) -> QWidget* { return main; }},
        {"frmMain, Timer, absolute time",
         [](frmMain* main) -> QWidget* {
             // The absolute time choice shows other controls in the timer section.
             Click(main, "chkAbsolute");
             return main;
         }},
        // Running: "Activated" with the time left under it, the longest a countdown of days shows.
        {"frmMain, Timer, running",
         [](frmMain* main) -> QWidget* {
             // Starts the countdown; the next line then overwrites the label's text with the
             // widest value.
             Click(main, "cmdActivate");
             // Replaces whatever the first tick wrote, so the check measures the longest text and
             // not the one that came out of the clock.
             main->findChild<QLabel*>(QStringLiteral("lblTimeLeft"))->setText(QStringLiteral("999:59:59"));
             return main;
         }},
        {"frmMain, Timer, when a program ends",
         [](frmMain* main) -> QWidget* {
             // Index 1 is the trigger for a program's end; the long program name tests the text
             // box's width.
             main->findChild<QComboBox*>(QStringLiteral("cmbTrigger"))->setCurrentIndex(1);
             main->findChild<QLineEdit*>(QStringLiteral("txtProgram"))
                 ->setText(QStringLiteral("thunderbird-esr-with-a-long-name"));
             return main;
         }},
        {"frmMain, Timer, after inactivity",
         [](frmMain* main) -> QWidget* {
             // Index 2 is the inactivity trigger, which shows its own controls.
             main->findChild<QComboBox*>(QStringLiteral("cmbTrigger"))->setCurrentIndex(2);
             return main;
         }},
        // What a wait for inactivity shows under "Activated", the longest it reads.
        {"frmMain, Timer, waiting for inactivity",
         [](frmMain* main) -> QWidget* {
             // The installed activity source is taken to be the recording platform; zero idle time
             // means the user has just been active when the wait starts.
             static_cast<platform::RecordingPlatform*>(platform::Installed().activity)->idleMilliseconds = 0;
             main->findChild<QComboBox*>(QStringLiteral("cmbTrigger"))->setCurrentIndex(2);
             Click(main, "cmdActivate");
             // As for the running timer, the widest text is set by hand over what the countdown
             // wrote.
             main->findChild<QLabel*>(QStringLiteral("lblTimeLeft"))
                 ->setText(QStringLiteral("after 1440 min idle, idle now 1439:59"));
             return main;
         }},
        {"frmMain, Schedule", [](frmMain* main) -> QWidget* { return Click(main, "optSchedule"); }},
        {"frmMain, Atomic Clock", [](frmMain* main) -> QWidget* { return Click(main, "optAtomicClock"); }},
        {"frmMain, Options, Startup", [](frmMain* main) -> QWidget* { return Click(main, "optOptions"); }},
        {"frmMain, Options, Minimizing", [](frmMain* main) -> QWidget* { return Tab(main, 1); }},
        {"frmMain, Options, Shutdown", [](frmMain* main) -> QWidget* { return Tab(main, 2); }},
        {"frmMain, Options, Scheduling", [](frmMain* main) -> QWidget* { return Tab(main, 3); }},
        {"frmMain, About", [](frmMain* main) -> QWidget* { return Click(main, "optAbout"); }},
    };
}

// Where CORVANE_LAYOUT_SHOTS names a folder, every window checked is saved there as a picture to look at.
void SaveShot(QWidget* window, const QString& row)
{
    // No folder named: no pictures, and nothing else changes.
    const QString folder = qEnvironmentVariable("CORVANE_LAYOUT_SHOTS");
    if (folder.isEmpty()) {
        return;
    }
    // mkpath makes the folder and any parents; its result is not checked, nor is save's.
    QDir().mkpath(folder);
    // The ratio goes into the name, so runs at different scales keep separate files.
    QString file = row + QStringLiteral(" x%1.png").arg(window->devicePixelRatioF());
    // Anything outside letters, digits and _.+- becomes an underscore: "frmMain, Timer, default
    // font x1.png" is saved as "frmMain__Timer__default_font_x1.png".
    file.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_.+-]")), QStringLiteral("_"));
    // grab paints the widget into a pixmap at its current size and device pixel ratio.
    window->grab().save(folder + QLatin1Char('/') + file);
}

// How far a scroll bar moves the page: nothing where it is not shown.
int Reach(const QScrollBar* bar)
{
    // For a scroll area's bar the maximum is the page's length beyond the viewport, in pixels; a
    // hidden bar cannot be dragged, so it counts as zero.
    return bar->isVisible() ? bar->maximum() : 0;
}

// The main window fits the room its screen's panels leave, and what it cannot show at once its scroll bars reach:
// at twice the scale on a small screen, no section is out of reach below the screen's edge.
bool WithinReach(QWidget* window)
{
    // The available geometry leaves out the panels and taskbars of the screen the window is on.
    const QRect room = window->screen()->availableGeometry();
    // The frame's size includes the title bar and borders, so a window whose client area fits can
    // still fail here.
    const QSize frame = window->frameGeometry().size();
    if (frame.width() > room.width() || frame.height() > room.height()) {
        qWarning("the window, %dx%d, is larger than its screen's room, %dx%d", frame.width(), frame.height(),
                 room.width(), room.height());
        return false;
    }
    // A window without scrPage passes once its frame fits.
    const auto* scroller = window->findChild<QScrollArea*>(QStringLiteral("scrPage"));
    if (!scroller) {
        return true;
    }
    // The page widget's full size, against the part of it the viewport shows.
    const QSize page = scroller->widget()->size();
    const QSize shown = scroller->viewport()->size();
    const QSize reach(Reach(scroller->horizontalScrollBar()), Reach(scroller->verticalScrollBar()));
    // Each direction needs shown plus reach to cover the page: 600 high shown with a bar reaching
    // 200 covers an 800-high page, while the same page with its bar hidden leaves 200 out of
    // reach.
    if (shown.width() + reach.width() < page.width() || shown.height() + reach.height() < page.height()) {
        qWarning("%dx%d of the page are shown and %dx%d more are in the scroll bars' reach, of %dx%d", shown.width(),
                 shown.height(), reach.width(), reach.height(), page.width(), page.height());
        return false;
    }
    return true;
}

// A plain window with controls placed by hand, for the check's own cases.
QWidget* Place(QWidget* window, QWidget* control, const QRect& geometry)
{
    // The window is not shown yet when these cases are built; CheckFindsWhatClips shows it after
    // build has placed everything.
    control->setParent(window);
    control->setGeometry(geometry);
    // The control is returned, so a caller can name it or place children in it in the same
    // expression.
    return control;
}

} // namespace

// QtTest runs the slots in order: initTestCase once, then each test function once per data row,
// with cleanup after each row.
class tst_layout : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void NothingClipsOrCollides_data();
    void NothingClipsOrCollides();
    void CheckFindsWhatClips_data();
    void CheckFindsWhatClips();

private:
    // The application's font as it was before any row made it larger.
    QFont m_font;
};

void tst_layout::initTestCase()
{
    // Saved before any row changes the font.
    m_font = QApplication::font();
}

void tst_layout::cleanup()
{
    // After every row, so a larger font never carries over into the next row or test function.
    QApplication::setFont(m_font);
}

void tst_layout::NothingClipsOrCollides_data()
{
    // An index into Windows(), not the Window itself.
    QTest::addColumn<int>("index");
    QTest::addColumn<double>("larger"); // points added to the application's font
    // Language code handed to TestLanguage.
    QTest::addColumn<QString>("language");
    // The rows are ordered by language first, then window, with two font sizes each: 3 languages ×
    // 23 windows × 2 sizes make 138 rows.
    const QList<Window> windows = Windows();
    // German's long words, and Russian's longer ones in another script, beside the English source texts.
    for (const auto& [language, name] :
         {std::pair{"", ""}, std::pair{"de", ", German"}, std::pair{"ru", ", Russian"}}) {
        for (int i = 0; i < windows.size(); ++i) {
            // A tag reads like "frmGetDate, font 2 points larger, German"; the first language pair
            // adds no suffix.
            QTest::addRow("%s, default font%s", qPrintable(windows[i].name), name) << i << 0.0 << language;
            QTest::addRow("%s, font 2 points larger%s", qPrintable(windows[i].name), name) << i << 2.0 << language;
        }
    }
}

void tst_layout::NothingClipsOrCollides()
{
    QFETCH(int, index);
    QFETCH(double, larger);
    QFETCH(QString, language);
    // Lives for the whole row, so every window opened below speaks that language.
    const TestLanguage speaking(language);
    // A language that cannot be loaded fails the row instead of checking English texts under
    // another name.
    QVERIFY(speaking.Loaded());
    // The default-font rows leave the font alone; cleanup puts back m_font after the others.
    if (larger > 0) {
        QFont font = m_font;
        // Grows from the saved font, not the current one, so the size never adds up across rows.
        font.setPointSizeF(font.pointSizeF() + larger);
        QApplication::setFont(font);
    }
    // A fresh main window for each row, so the clicks of one row do not carry over into the next.
    MainWindowFixture f;
    frmMain* main = f.Start()->window;
    // The row is looked up again in a fresh list, by the index the data row carries.
    const Window row = Windows().at(index);
    QWidget* window = row.open(main);
    window->show();
    // Waiting for the window to be exposed lets it take its final size before it is measured.
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCoreApplication::processEvents(); // the layouts' last requests
    // The data tag names the picture, so each language and font size keeps a file of its own.
    SaveShot(window, QString::fromLatin1(QTest::currentDataTag()));
    // Each problem is a line of text; allowedOverlaps exempts the pairs the row names.
    const QStringList problems = LayoutProblems(window, row.allowedOverlaps);
    // One line each: a failure message of its own would cut a long list short.
    for (const QString& problem : problems) {
        qWarning("%s", qPrintable(problem));
    }
    // A single failure with the count, after every problem is already in the log.
    QVERIFY2(problems.isEmpty(), qPrintable(QStringLiteral("%1 layout problems, listed above").arg(problems.size())));
    // A window that asks for a fixed-size dialog must really be fixed: equal minimum and maximum,
    // and shown at that size.
    if (window->windowFlags() & Qt::MSWindowsFixedSizeDialogHint) {
        QCOMPARE(window->minimumSize(), window->maximumSize());
        QCOMPARE(window->size(), window->minimumSize());
    }
    // Only the main window has the scrolled page and the screen check; dialogs are judged by
    // LayoutProblems alone.
    if (window == main) {
        QVERIFY(WithinReach(main));
    }
}

void tst_layout::CheckFindsWhatClips_data()
{
    // Each case builds its controls into the 300x200 window that CheckFindsWhatClips makes.
    QTest::addColumn<std::function<void(QWidget*)>>("build");
    QTest::addColumn<QStringList>("allowed");
    // Compared in order, one regular expression per problem.
    QTest::addColumn<QStringList>("expected"); // patterns of the problems reported, in order

    using Build = std::function<void(QWidget*)>;
    // Controls with room to spare: the check must report nothing at all.
    QTest::newRow("everything with room to spare") << Build([](QWidget* w) {
        Place(w, new QLabel("Seconds:"), {10, 10, 200, 30});
        Place(w, new QPushButton("&Current Time"), {10, 50, 200, 40});
        Place(w, new QCheckBox("&Wednesday"), {10, 100, 200, 30});
        auto* list = new QComboBox();
        list->addItems({"0", "Display Message"});
        Place(w, list, {10, 140, 250, 30});
    }) << QStringList{} << QStringList{};
    // 20 px for "Seconds:": the report gives the width the text needs and the 20 px the label has.
    QTest::newRow("label narrower than its text") << Build([](QWidget* w) {
        Place(w, new QLabel("Seconds:"), {10, 10, 20, 30})->setObjectName("lblSeconds");
    }) << QStringList{} << QStringList{"^lblSeconds: text 'Seconds:' needs \\d+ px, has 20$"};
    QTest::newRow("button narrower than its caption") << Build([](QWidget* w) {
        Place(w, new QPushButton("&Current Time"), {10, 10, 40, 40})->setObjectName("cmdCurrentTime");
    }) << QStringList{} << QStringList{"^cmdCurrentTime: text '&Current Time' needs \\d+ px, has 40$"};
    // 8 px high is less than one line of the caption, so the report is about height.
    QTest::newRow("button lower than its caption") << Build([](QWidget* w) {
        Place(w, new QPushButton("&OK"), {10, 10, 200, 8})->setObjectName("cmdOK");
    }) << QStringList{} << QStringList{"^cmdOK: text '&OK' needs \\d+ px high, has 8$"};
    // The expected room is a pattern, not 40: part of the check box's width goes to its box, not
    // its caption.
    QTest::newRow("check box caption beside its box") << Build([](QWidget* w) {
        Place(w, new QCheckBox("&Wednesday"), {10, 10, 40, 30})->setObjectName("chkWednesday");
    }) << QStringList{} << QStringList{"^chkWednesday: text '&Wednesday' needs \\d+ px, has \\d+$"};
    // The widest entry counts, not the one shown: "0" fits in 70 px, "Display Message" does not.
    QTest::newRow("list entry wider than the list") << Build([](QWidget* w) {
        auto* list = new QComboBox();
        list->setObjectName("cmbActions");
        list->addItems({"0", "Display Message"});
        Place(w, list, {10, 10, 70, 30});
    }) << QStringList{} << QStringList{"^cmbActions: item 'Display Message' needs \\d+ px, has \\d+$"};
    // The group box's title is measured against the frame's own width.
    QTest::newRow("frame title wider than the frame") << Build([](QWidget* w) {
        Place(w, new QGroupBox("Current Time and Date"), {10, 10, 50, 100})->setObjectName("fraNow");
    }) << QStringList{} << QStringList{"^fraNow: title 'Current Time and Date' needs \\d+ px, has \\d+$"};
    // A word-wrapped label is measured by the height of its wrapped lines at 150 px, against its
    // 20.
    QTest::newRow("wrapped text lower than its lines") << Build([](QWidget* w) {
        auto* note = new QLabel("Note: If you are using firewall you must allow Corvane to connect.");
        note->setObjectName("lblNote");
        note->setWordWrap(true);
        Place(w, note, {10, 10, 150, 20});
    }) << QStringList{} << QStringList{"^lblNote: wrapped text '.*' needs \\d+ px high, has 20$"};
    // At y 0 the label sits over the title strip, which the check counts as outside the frame.
    QTest::newRow("control over its frame's title") << Build([](QWidget* w) {
        auto* frame = Place(w, new QGroupBox("Time"), {10, 10, 200, 100});
        frame->setObjectName("fraTime");
        Place(frame, new QLabel("Hours:"), {10, 0, 80, 20})->setObjectName("lblHours");
    }) << QStringList{} << QStringList{"^lblHours reaches outside fraTime$"};
    // 10 to 90 and 60 to 140 share 30 px; the pair is reported once, lblHours first.
    QTest::newRow("two labels on each other") << Build([](QWidget* w) {
        Place(w, new QLabel("Hours:"), {10, 10, 80, 30})->setObjectName("lblHours");
        Place(w, new QLabel("Minutes:"), {60, 10, 80, 30})->setObjectName("lblMinutes");
    }) << QStringList{} << QStringList{"^lblHours overlaps lblMinutes$"};
    // lblSeconds runs to 160 in a frame 150 wide, so it leaves its frame and reaches its
    // neighbour: two problems. shpBack covers the whole window and is exempt by name alone.
    QTest::newRow("a control reaching into the next frame")
        << Build([](QWidget* w) {
               auto* left = Place(w, new QWidget(), {0, 0, 150, 100});
               left->setObjectName("fraLeft");
               auto* right = Place(w, new QWidget(), {150, 0, 150, 100});
               right->setObjectName("fraRight");
               Place(left, new QLabel("Seconds:"), {70, 10, 90, 30})->setObjectName("lblSeconds");
               Place(right, new QLabel("Now"), {0, 10, 100, 30})->setObjectName("lblNow");
               Place(w, new QLabel("x"), {0, 0, 300, 100})->setObjectName("shpBack");
           })
        << QStringList{"shpBack"}
        << QStringList{"^lblSeconds reaches outside fraLeft$", "^lblSeconds overlaps fraRight$"};
    // The frames share 10 px and the labels inside them touch too, yet only the frames' overlap is
    // expected: one problem, not one per pair of children.
    QTest::newRow("frames on each other, told once") << Build([](QWidget* w) {
        auto* left = Place(w, new QWidget(), {0, 0, 160, 100});
        left->setObjectName("fraLeft");
        auto* right = Place(w, new QWidget(), {150, 0, 150, 100});
        right->setObjectName("fraRight");
        Place(left, new QLabel("Seconds:"), {70, 10, 90, 30});
        Place(right, new QLabel("Now"), {0, 10, 100, 30});
    }) << QStringList{} << QStringList{"^fraLeft overlaps fraRight$"};
    // The label and its Shaddow twin overlap without being in the allowed list and are not
    // reported; the label over the shape is only exempt because its pair is named.
    QTest::newRow("a title on its shadow, a label on its shape") << Build([](QWidget* w) {
        Place(w, new QLabel("Warning!"), {10, 10, 100, 30})->setObjectName("lblInfo");
        Place(w, new QLabel("Warning!"), {12, 12, 100, 30})->setObjectName("lblInfoShaddow");
        Place(w, new QLabel(), {10, 50, 200, 60})->setObjectName("shpDesign_7");
        Place(w, new QLabel("Deactivated"), {10, 50, 200, 60})->setObjectName("lblCountdown");
    }) << QStringList{"lblCountdown/shpDesign_7"} << QStringList{};
}

void tst_layout::CheckFindsWhatClips()
{
    QFETCH(std::function<void(QWidget*)>, build);
    QFETCH(QStringList, allowed);
    QFETCH(QStringList, expected);
    QWidget window;
    // A fixed size, the room each case's geometries are laid out for.
    window.resize(300, 200);
    // build runs before show, so every control is placed when the window first appears.
    build(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QStringList problems = LayoutProblems(&window, allowed);
    // Counts first, printing every problem found when they differ, because a missing or extra
    // problem would shift every comparison after it.
    QVERIFY2(problems.size() == expected.size(), qPrintable(problems.join(QLatin1Char('\n'))));
    for (int i = 0; i < problems.size(); ++i) {
        // Each pattern against the problem at the same place; a failure prints the problem that
        // did not match.
        QVERIFY2(QRegularExpression(expected[i]).match(problems[i]).hasMatch(), qPrintable(problems[i]));
    }
}

CORVANE_TEST_MAIN(tst_layout)
#include "tst_layout.moc"
