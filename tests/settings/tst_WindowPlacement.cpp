// SPDX-License-Identifier: GPL-3.0-or-later
// Where a window opens, from its stored edges in twips, on a screen and for a window of given sizes.
#include "settings/WindowPlacement.h"
#include "shell/Windows.h"

#include "TestEnvironment.h"

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

using namespace corvane;

class tst_WindowPlacement : public QObject
{
    Q_OBJECT

private slots:
    void Restored_data();
    void Restored();
    void CenterForm_data();
    void CenterForm();
};

void tst_WindowPlacement::Restored_data()
{
    // A 1920 x 1080 screen beside another one (its left edge at 1920) and a 468 x 402 window: the highest left edge
    // that keeps it whole is 1452 pixels, 21780 twips; the lowest top edge 678 pixels, 10170 twips.
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("top");
    QTest::addColumn<QPoint>("expected"); // on the screen, in pixels
    const QPoint centre((1920 - 468) / 2, (1080 - 402) / 2);
    const int aboveTheLowest = (10170 - 1000) / 15;
    QTest::newRow("both empty: centred") << ""
                                         << "" << centre;
    QTest::newRow("top empty: centred both ways") << "1500"
                                                  << "" << centre;
    QTest::newRow("left empty: centred") << ""
                                         << "1500" << centre;
    QTest::newRow("kept as stored") << "1500"
                                    << "3000" << QPoint(100, 200);
    QTest::newRow("-150 used unchanged") << "-150"
                                         << "0" << QPoint(-10, 0);
    QTest::newRow("-200 used unchanged") << "-200"
                                         << "0" << QPoint(-13, 0);
    QTest::newRow("-201 to the screen's edge") << "-201"
                                               << "0" << QPoint(0, 0);
    QTest::newRow("past the right edge ends at it") << "30000"
                                                    << "0" << QPoint(1452, 0);
    QTest::newRow("top -200: above the lowest place") << "0"
                                                      << "-200" << QPoint(0, aboveTheLowest);
    QTest::newRow("top at the lowest place: above it") << "0"
                                                       << "10170" << QPoint(0, aboveTheLowest);
    QTest::newRow("top just above the lowest place kept") << "0"
                                                          << "10155" << QPoint(0, 677);
    QTest::newRow("a minimized window's edges far off") << "-48000"
                                                        << "-48000" << QPoint(0, aboveTheLowest);
    QTest::newRow("numbers with trailing text") << "1500 twips"
                                                << "3000x" << QPoint(100, 200);
}

void tst_WindowPlacement::Restored()
{
    QFETCH(QString, left);
    QFETCH(QString, top);
    QFETCH(QPoint, expected);
    const QRect screen(1920, 0, 1920, 1080);
    QCOMPARE(RestoredPosition(screen, QSize(468, 402), left, top) - screen.topLeft(), expected);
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

CORVANE_TEST_MAIN(tst_WindowPlacement)
#include "tst_WindowPlacement.moc"
