// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/linux/LinuxMessageBoxes.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>

namespace corvane::platform {

namespace {

// None, and any value not listed, shows no icon.
QMessageBox::Icon ToQt(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Exclamation:
        return QMessageBox::Warning;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::Critical:
        return QMessageBox::Critical;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// YesNoDefaultNo has the same buttons as YesNo. Its default button is set in Show.
QMessageBox::StandardButtons ToQt(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageButtons::YesNo:
    case MessageButtons::YesNoDefaultNo:
        return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MessageButtons::Ok:
        break;
    }
    return QMessageBox::Ok;
}

// The answer that changes nothing, for a box nobody can see.
MessageAnswer CautiousAnswer(MessageButtons buttons)
{
    // The answer is Cancel where a Cancel button exists and No where Yes/No is the only choice. An
    // Ok box has no other answer.
    switch (buttons) {
    case MessageButtons::OkCancel:
    case MessageButtons::YesNoCancel:
        return MessageAnswer::Cancel;
    case MessageButtons::YesNo:
    case MessageButtons::YesNoDefaultNo:
        return MessageAnswer::No;
    case MessageButtons::Ok:
        break;
    }
    return MessageAnswer::Ok;
}

} // namespace

// The line goes to stderr before anything else, even when no box can be shown.
MessageAnswer LinuxMessageBoxes::Show(const QString& text, const QString& title, MessageIcon icon,
                                      MessageButtons buttons)
{
    // Echoed to the terminal as well: someone who started Corvane from a shell or a script sees why it stopped.
    const QByteArray line = (title + QStringLiteral(": ") + text + QLatin1Char('\n')).toUtf8();
    std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
    std::fflush(stderr);

    // Without a QApplication, for example under a plain QCoreApplication, no widget can be shown,
    // so the cautious answer comes back without asking.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        return CautiousAnswer(buttons);
    }
    QMessageBox box(ToQt(icon), title, text, ToQt(buttons));
    // Makes No the button Enter presses, so a hasty key press does not confirm.
    if (buttons == MessageButtons::YesNoDefaultNo) {
        box.setDefaultButton(QMessageBox::No);
    }
    // exec blocks in a local event loop and gives the standard button chosen, which is mapped back
    // to a MessageAnswer.
    switch (box.exec()) {
    case QMessageBox::Cancel:
        return MessageAnswer::Cancel;
    case QMessageBox::Yes:
        return MessageAnswer::Yes;
    case QMessageBox::No:
        return MessageAnswer::No;
    default:
        return buttons == MessageButtons::Ok ? MessageAnswer::Ok : CautiousAnswer(buttons);
    }
}

} // namespace corvane::platform
