// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace corvane::platform {

enum class MessageIcon
{
    None,
    Information,
    Exclamation,
    Question,
    Critical,
};

enum class MessageButtons
{
    Ok,
    OkCancel,
    YesNo,
    YesNoCancel,
    YesNoDefaultNo, // Enter, and a box nobody can see, answer No
};

enum class MessageAnswer
{
    Ok,
    Cancel,
    Yes,
    No,
};

// Modal message boxes: the one seam through which every message the user must read passes.
class MessageBoxes
{
public:
    virtual ~MessageBoxes() = default;

    virtual MessageAnswer Show(const QString& text, const QString& title, MessageIcon icon,
                               MessageButtons buttons = MessageButtons::Ok) = 0;
};

} // namespace corvane::platform
