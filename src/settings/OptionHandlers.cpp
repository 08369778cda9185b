// SPDX-License-Identifier: GPL-3.0-or-later
// The settings in the main window's controls: loading them, and the option handlers that write each change.
#include "shell/frmMain.h"

#include "common/Escaping.h"
#include "common/Globals.h"
#include "common/Guard.h"
#include "common/Numbers.h"
#include "platform/Platform.h"
#include "settings/modRegistry.h"
#include "settings/modSettings.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QScreen>

namespace corvane {

namespace {
// Writes a box's state as "1" or "0", the form LoadSettings reads back, where only a number equal
// to 1 counts as on.
QString Flag(const QCheckBox* box)
{
    return box->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
}
} // namespace

void frmMain::chkDecreaseVolume_Click()
{
    WriteSetting(QStringLiteral("General"), QStringLiteral("DecreaseVolume"),
                 chkDecreaseVolume->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

void frmMain::cmbMinVolume_Click()
{
    // The list's text is stored as shown; LoadSettings turns it back into an index by dividing by
    // 5.
    WriteSetting(QStringLiteral("General"), QStringLiteral("MinVolume"), cmbMinVolume->currentText());
}

void frmMain::chkAutoStart_Click()
{
    const bool on = chkAutoStart->isChecked();
    // While the settings load, nothing is written and the autostart entry is left alone; a box
    // that loads unchecked leaves the dependent boxes as they were.
    if (IsStarting) {
        // Loading only brings the dependent boxes to life; the stored entry stays as it is.
        if (on) {
            chkRunMinimized->setEnabled(true);
            chkAutoTimer->setEnabled(true);
            chkNoMsg->setEnabled(true);
        }
        return;
    }
    // The flag is stored before the dependent boxes follow the box, and this step and the
    // autostart step each run in their own Guarded call.
    Guarded([this] { WriteSetting(QStringLiteral("General"), QStringLiteral("RunOnStartup"), Flag(chkAutoStart)); });
    chkRunMinimized->setEnabled(on);
    chkAutoTimer->setEnabled(on);
    chkNoMsg->setEnabled(on);
    // EnableAutostart takes the current checks of the two dependent boxes, so turning autostart on
    // makes the entry with whatever they show.
    Guarded([this, on] {
        if (on) {
            EnableAutostart(chkRunMinimized->isChecked(), chkAutoTimer->isChecked());
        } else {
            DisableAutostart();
        }
    });
}

// Ignored while loading and while the box is itself disabled because autostart is off; otherwise
// stores the flag and remakes the autostart entry with both dependent checks.
void frmMain::chkRunMinimized_Click()
{
    // Its own enabled state, whatever the tab it lies on.
    if (IsStarting || !chkRunMinimized->isEnabledTo(chkRunMinimized->parentWidget())) {
        return;
    }
    WriteSetting(QStringLiteral("General"), QStringLiteral("RunMinimized"), Flag(chkRunMinimized));
    EnableAutostart(chkRunMinimized->isChecked(), chkAutoTimer->isChecked());
}

void frmMain::chkAutoTimer_Click()
{
    // Both current checks go to EnableAutostart, as in chkRunMinimized_Click, so a change to
    // either box carries the other's state along.
    if (IsStarting || !chkAutoTimer->isEnabledTo(chkAutoTimer->parentWidget())) {
        return;
    }
    WriteSetting(QStringLiteral("General"), QStringLiteral("AutoTimer"), Flag(chkAutoTimer));
    EnableAutostart(chkRunMinimized->isChecked(), chkAutoTimer->isChecked());
}

void frmMain::chkNoMsg_Click()
{
    WriteSetting(QStringLiteral("General"), QStringLiteral("NoNoticeOnStartup"), Flag(chkNoMsg));
}

// Both minimize options write one key, 0 here and 1 for the tray; LoadSettings selects the tray
// only for a stored 1.
void frmMain::optMinimizeNormally_Click()
{
    WriteSetting(QStringLiteral("General"), QStringLiteral("MinimizeToTray"), QStringLiteral("0"));
}

void frmMain::optMinimizeToTray_Click()
{
    WriteSetting(QStringLiteral("General"), QStringLiteral("MinimizeToTray"), QStringLiteral("1"));
}

void frmMain::chkCloseMinimize_Click()
{
    if (IsStarting) {
        return;
    }
    WriteSetting(QStringLiteral("General"), QStringLiteral("CloseMinimize"), Flag(chkCloseMinimize));
}

void frmMain::chkForceShutdown_Click()
{
    if (IsStarting) {
        return;
    }
    WriteSetting(QStringLiteral("General"), QStringLiteral("ForceShutdown"), Flag(chkForceShutdown));
    // After the key is written, the system setting follows the box: on calls EnableAutoEndTasks,
    // off calls DisableAutoEndTasks.
    if (chkForceShutdown->isChecked()) {
        EnableAutoEndTasks();
    } else {
        DisableAutoEndTasks();
    }
}

void frmMain::chkOptLaunchProgram_Click()
{
    if (IsStarting) {
        return;
    }
    WriteSetting(QStringLiteral("General"), QStringLiteral("StartProgram"), Flag(chkOptLaunchProgram));
}

void frmMain::cmbWaitAfterLaunch_Click()
{
    if (IsStarting) {
        return;
    }
    WriteSetting(QStringLiteral("General"), QStringLiteral("StartProgramTime"), cmbWaitAfterLaunch->currentText());
}

void frmMain::chkShutdownConfirmation_Click()
{
    WriteSetting(QStringLiteral("General"), QStringLiteral("ShutDownConfirmation"), Flag(chkShutdownConfirmation));
    // ConfirmShutdown is kept in step with the box, here and in LoadSettings.
    ConfirmShutdown = chkShutdownConfirmation->isChecked();
}

void frmMain::cmbConfirmTimeout_Click()
{
    if (IsStarting) {
        return;
    }
    WriteSetting(QStringLiteral("General"), QStringLiteral("ShutdownConfirmationTimeout"),
                 cmbConfirmTimeout->currentText());
}

void frmMain::chkEnableScheduling_Click()
{
    WriteSetting(QStringLiteral("General"), QStringLiteral("EnableScheduling"), Flag(chkEnableScheduling));
}

void frmMain::cmbTimeDeflection_Click()
{
    WriteSetting(QStringLiteral("General"), QStringLiteral("MaxDeflection"), cmbTimeDeflection->currentText());
}

void frmMain::LoadSettings()
{
    // number reads a key as its leading decimal number, 0 when empty or not numeric; flag treats
    // only a number equal to 1 as on.
    const auto number = [](const char* section, const char* key) {
        return SettingNumber(ReadSetting(QLatin1String(section), QLatin1String(key)));
    };
    const auto flag = [&number](const char* section, const char* key) { return number(section, key) == 1; };
    // A std::exception from any step stops the load there: controls already set keep their new
    // values, the rest keep theirs, and one error box is shown.
    try {
        chkAutoStart->setChecked(flag("General", "RunOnStartup"));
        chkAutoTimer->setChecked(flag("General", "AutoTimer"));
        chkRunMinimized->setChecked(flag("General", "RunMinimized"));
        chkNoMsg->setChecked(flag("General", "NoNoticeOnStartup"));
        // Any value but 1, an empty or missing one included, selects minimizing to the taskbar.
        if (number("General", "MinimizeToTray") == 1) {
            optMinimizeToTray->setChecked(true);
        } else {
            optMinimizeNormally->setChecked(true);
        }
        chkAbsolute->setChecked(flag("Time", "UseAbsoluteTime"));
        // Only multiples of 5 up to 95 are ours; anything beyond the list stays at its top.
        const double floorIndex = std::trunc(number("General", "MinVolume") / 5);
        // Example: 37 gives trunc(7.4) = 7 and index 7; -3 gives -0 and is bounded to 0; 500 gives
        // 100 and is bounded to the last index.
        cmbMinVolume->setCurrentIndex(int(qBound(0.0, floorIndex, double(cmbMinVolume->count() - 1))));
        chkDecreaseVolume->setChecked(flag("General", "DecreaseVolume"));
        chkShutdownConfirmation->setChecked(flag("General", "ShutDownConfirmation"));
        ConfirmShutdown = chkShutdownConfirmation->isChecked();
        {
            const double timeout = number("General", "ShutdownConfirmationTimeout");
            // An entry whose text matches the stored timeout wins; otherwise the timeout is
            // rounded half-to-even and bounded to 0..60, so 75 selects index 60 and -4 index 0.
            const int exact = cmbConfirmTimeout->findText(NumberText(timeout));
            // A timeout that names no entry takes the nearest one the window can wait.
            cmbConfirmTimeout->setCurrentIndex(exact >= 0 ? exact : int(qBound(0.0, RoundHalfEven(timeout), 60.0)));
        }
        // Hour, minute and second each change their list only when in range; the default -1 or any
        // value out of range leaves the list's current index.
        if (const double hour = number("Time", "AbsoluteHour"); hour >= 0 && hour < 24) {
            cmbHour->setCurrentIndex(int(hour));
        }
        if (const double minute = number("Time", "AbsoluteMin"); minute >= 0 && minute < 60) {
            cmbMinute->setCurrentIndex(int(minute));
        }
        chkCloseMinimize->setChecked(flag("General", "CloseMinimize"));
        if (const double second = number("Time", "AbsoluteSec"); second >= 0 && second < 60) {
            cmbSecond->setCurrentIndex(int(second));
        }
        // Only a positive count reaches the edit text; 0, a negative value or unreadable text
        // leaves it as it is.
        if (const double minutes = number("Time", "RelativeMinutes"); minutes > 0) {
            cmbFromNow->setEditText(NumberText(minutes));
        }
        {
            // Values outside 0..7 fall back to 0; inside, half-to-even rounding picks the index,
            // so 6.5 gives 6 and 2.5 gives 2.
            double action = number("General", "DefaultAction");
            if (action < 0 || action > 7) {
                action = 0;
            }
            cmbActions->setCurrentIndex(int(RoundHalfEven(action)));
        }
        chkEnableScheduling->setChecked(flag("General", "EnableScheduling"));
        {
            const double delay = number("General", "MaxDeflection");
            // Index 1 is kept when no entry matches; otherwise the loop ends on the last entry
            // whose leading number equals the stored delay.
            cmbTimeDeflection->setCurrentIndex(1);
            for (int i = 0; i < cmbTimeDeflection->count(); ++i) {
                if (LeadingNumber(cmbTimeDeflection->itemText(i)) == delay) {
                    cmbTimeDeflection->setCurrentIndex(i);
                }
            }
        }
        // Off also calls DisableAutoEndTasks during loading; on leaves the system setting as
        // found.
        if (flag("General", "ForceShutdown")) {
            chkForceShutdown->setChecked(true);
        } else {
            chkForceShutdown->setChecked(false);
            DisableAutoEndTasks();
        }
        chkOptLaunchProgram->setChecked(flag("General", "StartProgram"));
        {
            // A negative wait becomes 0 and anything above 60 becomes 60, except 300, which
            // selects index 61; 45.5 rounds half-to-even to 46 and selects index 46.
            double wait = number("General", "StartProgramTime");
            if (wait < 0) {
                wait = 0;
            }
            if (wait > 60 && wait != 300) {
                wait = 60;
            }
            cmbWaitAfterLaunch->setCurrentIndex(wait == 300 ? 61 : int(RoundHalfEven(wait)));
        }
        // These texts go into the globals as stored, with no check; only Message passes through
        // DecodeValue.
        PreShutdownProgram = ReadSetting(QStringLiteral("General"), QStringLiteral("StartProgramFile"));
        PreShutdownParameters = ReadSetting(QStringLiteral("General"), QStringLiteral("StartProgramParams"));
        ActionFile = ReadSetting(QStringLiteral("General"), QStringLiteral("FileName"));
        ActionFileParameters = ReadSetting(QStringLiteral("General"), QStringLiteral("FileParameters"));
        ActionMessage = DecodeValue(ReadSetting(QStringLiteral("General"), QStringLiteral("Message")));
    } catch (const std::exception&) {
        platform::messageBoxes().Show(QStringLiteral("Error while loading settings!"), QStringLiteral("Corvane"),
                                      platform::MessageIcon::Critical);
    }
}

void frmMain::RestoreWindowPosition()
{
    // The keys are the object name plus X or Y under WindowPos, as SaveWindowPosition writes them.
    const QString leftText = ReadSetting(QStringLiteral("WindowPos"), objectName() + QStringLiteral("X"));
    const QString topText = ReadSetting(QStringLiteral("WindowPos"), objectName() + QStringLiteral("Y"));
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen the window stays where it is.
    if (!screen) {
        return;
    }
    const QRect area = screen->geometry();
    const QSize size = frameGeometry().size();
    const auto centre = [&] {
        move(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2);
    };
    // If either edge is missing or empty, the window is centred on the primary screen's geometry
    // by its frame size.
    if (leftText.isEmpty() || topText.isEmpty()) {
        centre();
        return;
    }
    // The stored edges are twips; the rules keep the window reachable on this screen.
    const double left = LeadingNumber(leftText);
    // A pixel is 15 twips. Example: a 1920-pixel screen and an 800-pixel frame give maxLeft 16800;
    // a stored 20000 becomes 16800, or x = 1120 pixels, and anything below -200 becomes 0.
    const double maxLeft = double(area.width() - size.width()) * 15;
    const double x = left < -200 ? 0 : (left > maxLeft ? maxLeft : left);
    const double top = LeadingNumber(topText);
    const double maxTop = double(area.height() - size.height()) * 15;
    // Top keeps its value only when strictly between -200 and maxTop; otherwise it becomes maxTop
    // - 1000. Example: a 1080-pixel screen and a 600-pixel frame give maxTop 7200, so y is 6200
    // twips, or 413 pixels.
    const double y = (top < maxTop && top > -200) ? top : maxTop - 1000;
    move(area.x() + int(std::lround(x / 15)), area.y() + int(std::lround(y / 15)));
}

void frmMain::SaveWindowPosition()
{
    // Pixels times 15 give the twips that RestoreWindowPosition divides back.
    WriteSetting(QStringLiteral("WindowPos"), objectName() + QStringLiteral("X"), QString::number(x() * 15));
    WriteSetting(QStringLiteral("WindowPos"), objectName() + QStringLiteral("Y"), QString::number(y() * 15));
}

} // namespace corvane
