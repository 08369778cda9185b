// SPDX-License-Identifier: GPL-3.0-or-later
// Where a window opens, from its stored edges in twips, on a screen and for a window of given sizes.
#include "kit/Windows.h"
#include "platform/recording/RecordingPlatform.h"
#include "settings/WindowPlacement.h"

#include "TestEnvironment.h"

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

using namespace corvane;

Q_DECLARE_METATYPE(QList<corvane::ScreenRoom>)

class tst_WindowPlacement : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void Restored_data();
    void Restored();
    void AmongScreens_data();
    void AmongScreens();
    void CenterForm_data();
    void CenterForm();
    void KeepOnScreen_data();
    void KeepOnScreen();
    void WaylandPlacesNothing();

private:
    platform::RecordingPlatform m_fake;
};

void tst_WindowPlacement::initTestCase()
{
    m_fake.Install();
}

void tst_WindowPlacement::Restored_data()
{
    // Stored edges are where the window stood on the desktop, in twips; the area is a screen's room without panels
    // and the size the window's frame, in pixels.
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("top");
    QTest::addColumn<QPoint>("expected");

    // A 1920 x 1080 screen beside another one (its left edge at 1920 pixels, 28800 twips) and a 468 x 402 window:
    // the highest left edge that keeps it whole is 3372 pixels; the lowest top edge 678 pixels, 10170 twips.
    const QRect beside(1920, 0, 1920, 1080);
    const QSize window(468, 402);
    const QPoint centre(1920 + (1920 - 468) / 2, (1080 - 402) / 2);
    const int aboveTheLowest = (10170 - 1000) / 15;
    QTest::newRow("both empty: centred") << beside << window << ""
                                         << "" << centre;
    QTest::newRow("top empty: centred both ways") << beside << window << "30300"
                                                  << "" << centre;
    QTest::newRow("left empty: centred") << beside << window << ""
                                         << "1500" << centre;
    QTest::newRow("kept as stored") << beside << window << "30300"
                                    << "3000" << QPoint(2020, 200);
    QTest::newRow("numbers with trailing text") << beside << window << "30300 twips"
                                                << "3000x" << QPoint(2020, 200);
    QTest::newRow("150 twips past the left edge: at it") << beside << window << "28650"
                                                         << "0" << QPoint(1920, 0);
    QTest::newRow("200 twips past the left edge: at it") << beside << window << "28600"
                                                         << "0" << QPoint(1920, 0);
    QTest::newRow("201 twips past the left edge: at it") << beside << window << "28599"
                                                         << "0" << QPoint(1920, 0);
    QTest::newRow("past the right edge ends at it") << beside << window << "60000"
                                                    << "0" << QPoint(3372, 0);
    QTest::newRow("top -150: at the top edge") << beside << window << "28800"
                                               << "-150" << QPoint(1920, 0);
    QTest::newRow("top -200: above the lowest place") << beside << window << "28800"
                                                      << "-200" << QPoint(1920, aboveTheLowest);
    QTest::newRow("top at the lowest place: above it") << beside << window << "28800"
                                                       << "10170" << QPoint(1920, aboveTheLowest);
    QTest::newRow("top just above the lowest place kept") << beside << window << "28800"
                                                          << "10155" << QPoint(1920, 677);
    QTest::newRow("a minimized window's edges far off") << beside << window << "-48000"
                                                        << "-48000" << QPoint(1920, aboveTheLowest);

    // 1366 x 768 with a panel of 28 pixels, at the top or at the bottom.
    const QRect underTopPanel(0, 28, 1366, 740);
    const QRect overBottomPanel(0, 0, 1366, 740);
    QTest::newRow("top panel: a top edge under it comes below it") << underTopPanel << window << "1500"
                                                                   << "300" << QPoint(100, 28);
    QTest::newRow("top panel: a stored place below it kept") << underTopPanel << window << "1500"
                                                             << "3000" << QPoint(100, 200);
    QTest::newRow("bottom panel: the lowest place is above it")
        << overBottomPanel << window << "1500"
        << "10000" << QPoint(100, 338 - 67); // 1000 twips over 338
    QTest::newRow("centred in the room the panels leave") << underTopPanel << window << ""
                                                          << "" << QPoint((1366 - 468) / 2, 28 + (740 - 402) / 2);
    // The frame, not the window's inside, is kept whole: its border counts at the right edge.
    QTest::newRow("ending at the right edge by its inside: the border comes in too")
        << overBottomPanel << QSize(476, 430) << "13380"
        << "1500" << QPoint(1366 - 476, 100);
    // At larger fonts the window outgrows the screen: its title bar and left side stay on it.
    QTest::newRow("taller than the room: the title bar at its top") << overBottomPanel << QSize(760, 790) << "9000"
                                                                    << "1500" << QPoint(600, 0);
    QTest::newRow("taller, its stored top above the room: at its top") << underTopPanel << QSize(760, 790) << "9000"
                                                                       << "-3000" << QPoint(600, 28);
    QTest::newRow("wider than the room: at its left edge") << overBottomPanel << QSize(1500, 400) << "3000"
                                                           << "1500" << QPoint(0, 100);
    QTest::newRow("larger both ways, centred: at the top-left corner") << underTopPanel << QSize(1500, 900) << ""
                                                                       << "" << QPoint(0, 28);
}

void tst_WindowPlacement::Restored()
{
    QFETCH(QRect, area);
    QFETCH(QSize, frame);
    QFETCH(QString, left);
    QFETCH(QString, top);
    QFETCH(QPoint, expected);
    QCOMPARE(RestoredPosition(area, frame, left, top), expected);
}

void tst_WindowPlacement::AmongScreens_data()
{
    QTest::addColumn<QList<ScreenRoom>>("screens"); // the primary first
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("top");
    QTest::addColumn<QPoint>("expected");

    // A 1920 x 1080 primary with a panel at its bottom, and a 1280 x 1024 screen to its right; a 468 x 402 window.
    const ScreenRoom primary{QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040)};
    const ScreenRoom right{QRect(1920, 0, 1280, 1024), QRect(1920, 0, 1280, 1024)};
    const QPoint centred((1920 - 468) / 2, (1040 - 402) / 2);
    const QList<ScreenRoom> both{primary, right};
    const QList<ScreenRoom> primaryAlone{primary};
    QTest::newRow("on the primary: kept") << both << "1500"
                                          << "3000" << QPoint(100, 200);
    QTest::newRow("on the other screen: kept there") << both << "37500"
                                                     << "3000" << QPoint(2500, 200);
    // Its lowest top edge, 622 pixels (9330 twips), is out of reach there, not on the primary.
    QTest::newRow("at the other screen's lowest place: by its rules") << both << "37500"
                                                                      << "9330" << QPoint(2500, (9330 - 1000) / 15);
    QTest::newRow("across both, mostly on the other: brought within it") << both << "27000"
                                                                         << "3000" << QPoint(1920, 200);
    QTest::newRow("across both, mostly on the primary: brought within it") << both << "24000"
                                                                           << "3000" << QPoint(1920 - 468, 200);
    QTest::newRow("the other screen since unplugged: centred on the primary") << primaryAlone << "37500"
                                                                              << "3000" << centred;
    QTest::newRow("a little off the primary's left edge: at it") << primaryAlone << "-45"
                                                                 << "3000" << QPoint(0, 200);
    QTest::newRow("a decoration's offset on the primary: on it")
        << primaryAlone << "-45"
        << "-450" << QPoint(0, ((1040 - 402) * 15 - 1000) / 15);
    QTest::newRow("far off to the left: centred") << both << "-48000"
                                                  << "-48000" << centred;
    QTest::newRow("past every screen's right edge: centred") << both << "60000"
                                                             << "0" << centred;
    QTest::newRow("below every screen: centred") << both << "1500"
                                                 << "30000" << centred;
    QTest::newRow("nothing stored: centred") << both << ""
                                             << "" << centred;
    QTest::newRow("no screen: the origin") << QList<ScreenRoom>{} << "1500"
                                           << "3000" << QPoint();
}

void tst_WindowPlacement::AmongScreens()
{
    QFETCH(QList<ScreenRoom>, screens);
    QFETCH(QString, left);
    QFETCH(QString, top);
    QFETCH(QPoint, expected);
    QCOMPARE(RestoredPosition(screens, QSize(468, 402), left, top), expected);
}

void tst_WindowPlacement::CenterForm_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("shown"); // a shown window is measured by its frame
    QTest::newRow("the main window, not yet shown") << QSize(468, 402) << false;
    QTest::newRow("the notice bar, shown") << QSize(580, 27) << true;
    QTest::newRow("larger than the screen") << QSize(4000, 3000) << false;
}

// Each routine moves one edge only; together they centre the window on its screen.
void tst_WindowPlacement::CenterForm()
{
    QFETCH(QSize, size);
    QFETCH(bool, shown);
    QWidget window;
    window.setFixedSize(size);
    window.move(7, 9);
    if (shown) {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    const QRect screen = window.screen()->geometry();
    const QSize frame = window.frameGeometry().size();
    CenterFormHorizontally(&window);
    QCOMPARE(window.pos(), QPoint(screen.x() + (screen.width() - frame.width()) / 2, 9));
    CenterFormVertically(&window);
    QCOMPARE(window.pos(), QPoint(screen.x() + (screen.width() - frame.width()) / 2,
                                  screen.y() + (screen.height() - frame.height()) / 2));
}

void tst_WindowPlacement::KeepOnScreen_data()
{
    // Where a shown window stands, relative to its screen's bottom-right corner where negative, and its size.
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("expected"); // "kept", "right and bottom edges at the screen's", "top-left corner"
    QTest::newRow("wholly on the screen: stays") << QPoint(40, 30) << QSize(300, 200) << "kept";
    QTest::newRow("its frame's border past the corner: comes in")
        << QPoint(-300, -200) << QSize(300, 200) << "right and bottom edges at the screen's";
    QTest::newRow("larger than the screen: its title bar at the top-left corner")
        << QPoint(-200, -100) << QSize(4000, 3000) << "top-left corner";
}

// Once shown, the window's frame counts: it is the frame, title bar and border, that is kept on the screen.
void tst_WindowPlacement::KeepOnScreen()
{
    QFETCH(QPoint, at);
    QFETCH(QSize, size);
    QFETCH(QString, expected);
    QWidget window;
    window.setFixedSize(size);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect room = window.screen()->availableGeometry();
    const QPoint from(at.x() < 0 ? room.right() + 1 + at.x() : at.x(),
                      at.y() < 0 ? room.bottom() + 1 + at.y() : at.y());
    window.move(from);
    corvane::KeepOnScreen(&window);
    const QRect frame = window.frameGeometry();
    if (expected == QLatin1String("kept")) {
        QCOMPARE(window.pos(), from);
    } else if (expected == QLatin1String("top-left corner")) {
        QCOMPARE(frame.topLeft(), room.topLeft());
    } else {
        QCOMPARE(frame.bottomRight(), room.bottomRight());
    }
}

// The compositor places windows on Wayland, and a client cannot tell where they stand: nothing is moved.
void tst_WindowPlacement::WaylandPlacesNothing()
{
    m_fake.windowSystem = platform::WindowSystem::Wayland;
    QWidget window;
    window.setFixedSize(300, 200);
    RestoreStoredPlace(&window, QStringLiteral("1500"), QStringLiteral("3000"));
    QVERIFY(!window.testAttribute(Qt::WA_Moved));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect room = window.screen()->availableGeometry();
    window.move(room.right() - 100, room.bottom() - 100);
    const QPoint at = window.pos();
    corvane::KeepOnScreen(&window);
    QCOMPARE(window.pos(), at);
    m_fake.windowSystem = platform::WindowSystem::X11;
    corvane::KeepOnScreen(&window);
    QVERIFY(window.pos() != at);
}

CORVANE_TEST_MAIN(tst_WindowPlacement)
#include "tst_WindowPlacement.moc"
