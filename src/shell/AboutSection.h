// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/AboutLinks.h"

#include <QGroupBox>

namespace corvane {

// The About section (fraAbout): the program, its licence and where to find more.
class AboutSection : public QGroupBox
{
    Q_OBJECT

public:
    explicit AboutSection(QWidget* parent, const WebAddresses& addresses = WebAddresses::OfThisBuild());

    // A click on the link label lblInfo_<index>: its address opens through the shell.
    void lblInfo_Click(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Captions and tooltips from the addresses, and the clicks connected.
    void SetUpLinks();

    WebAddresses m_addresses;
};

} // namespace corvane
