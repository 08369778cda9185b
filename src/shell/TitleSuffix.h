// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

class QWidget;

namespace corvane {

// Ends the title of every window of the program with a suffix, whenever a title is set or a window is shown, so that
// no window needs to know of it. Installed on the application; removed again when destroyed.
class TitleSuffix final : public QObject
{
public:
    explicit TitleSuffix(QString suffix, QObject* parent = nullptr);
    ~TitleSuffix() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Mark(QWidget* window) const;

    QString m_suffix;
};

} // namespace corvane
