// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGroupBox>

namespace corvane {

// The About section (fraAbout): the program, its licence and where to find more.
class AboutSection : public QGroupBox
{
    Q_OBJECT

public:
    explicit AboutSection(QWidget* parent);
};

} // namespace corvane
