// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Look.h"

#include "shell/Layouts.h"
#include "shell/Twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace corvane {

namespace {
// The front colour of MakeTitle's labels; the one below is for the shadow label behind it.
const QColor kTitleColour(35, 126, 209);
const QColor kShadowColour(200, 200, 200);

} // namespace

// Width and height are in twips, like every size passed to the functions here.
void SetUpDialog(QWidget* dialog, const QString& title, int width, int height)
{
    dialog->setWindowTitle(title);
    // Without CustomizeWindowHint the window manager decorates the window as it likes, a maximize button included.
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint |
                           Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The designed size is the least it gets: with a larger font or scale its layout grows it instead of clipping.
    FixSizeToLayout(dialog, width, height);
}

// Both ends count, so Numbers(0, 55, 5) gives "0", "5", … "55"; first above last gives an empty
// list, and step must be positive for the loop to end.
QStringList Numbers(int first, int last, int step)
{
    QStringList items;
    for (int i = first; i <= last; i += step) {
        items << QString::number(i);
    }
    return items;
}

// Place turns the twips into pixels with rounding: the default height of 255 gives (255 + 7) / 15
// = 17 pixels.
QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, int left, int top, int width, int height)
{
    auto* label = Named(new QLabel(text, parent), name);
    Place(label, left, top, width, height);
    return label;
}

QCheckBox* MakeCheck(QWidget* parent, const QString& name, const QString& caption, const QString& tooltip, int left,
                     int top, int width)
{
    auto* box = Named(new QCheckBox(caption, parent), name);
    box->setToolTip(tooltip);
    // Every check box has the same height of 285 twips, (285 + 7) / 15 = 19 pixels.
    Place(box, left, top, width, 285);
    return box;
}

QComboBox* MakeList(QWidget* parent, const QString& name, const QStringList& items, int left, int top, int width,
                    const QString& tooltip)
{
    auto* list = Named(new QComboBox(parent), name);
    list->addItems(items);
    list->setToolTip(tooltip);
    // A longer list scrolls instead of covering the window.
    list->setMaxVisibleItems(12);
    // Lists have a fixed height of 330 twips, 22 pixels.
    Place(list, left, top, width, 330);
    return list;
}

QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption, const QString& tooltip, int left,
                        int top, int width, int height)
{
    auto* button = Named(new QPushButton(caption, parent), name);
    button->setToolTip(tooltip);
    // With auto-default on, a button would become the default for Enter whenever it had focus.
    button->setAutoDefault(false);
    Place(button, left, top, width, height);
    return button;
}

QGroupBox* MakeFrame(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width,
                     int height)
{
    auto* frame = Named(new QGroupBox(caption, parent), name);
    // Frames lie on top of each other: the one in front must hide the others.
    frame->setAutoFillBackground(true);
    // The group box's children are placed in twips within it.
    Place(frame, left, top, width, height);
    return frame;
}

QFrame* MakeLine(QWidget* parent, const QString& name, int left, int top, int width)
{
    auto* line = Named(new QFrame(parent), name);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    // 30 twips give (30 + 7) / 15 = 2 pixels: room for the dark and light halves of a sunken line.
    Place(line, left, top, width, 30);
    return line;
}

// Titles are drawn twice: a coloured label over a lighter shadow label offset behind it.
void MakeTitle(QWidget* parent, const QString& name, const QString& text, int left, int top, int width, int pointSize)
{
    QFont font(QStringLiteral("Trebuchet MS"));
    font.setPointSize(pointSize);
    font.setBold(true);
    // Thirty twips to a point gives room for one line: a size of 22 makes 660 twips, 44 pixels.
    const int height = pointSize * 30;
    // Made first, so the title made after it lies above it; it sits 30 twips (2 pixels) right and
    // down, and its name is the title's with "Shaddow" added.
    auto* shadow = MakeLabel(parent, name + QStringLiteral("Shaddow"), text, left + 30, top + 30, width, height);
    shadow->setFont(font);
    // A style sheet sets the colour, so it holds whatever the palette says.
    shadow->setStyleSheet(QStringLiteral("color: rgb(%1, %2, %3);")
                              .arg(kShadowColour.red())
                              .arg(kShadowColour.green())
                              .arg(kShadowColour.blue()));
    auto* title = MakeLabel(parent, name, text, left, top, width, height);
    title->setFont(font);
    title->setStyleSheet(QStringLiteral("color: rgb(%1, %2, %3);")
                             .arg(kTitleColour.red())
                             .arg(kTitleColour.green())
                             .arg(kTitleColour.blue()));
}

// Clock, date and volume displays: "Courier New" bold in a sunken box.
QLabel* MakeDisplay(QWidget* parent, const QString& name, const QString& text, int left, int top, int width, int height)
{
    auto* label = MakeLabel(parent, name, text, left, top, width, height);
    QFont font(QStringLiteral("Courier New"));
    // The hint picks a fixed-width font where Courier New is not installed, so digits keep their
    // places as the display changes.
    font.setStyleHint(QFont::Monospace);
    font.setBold(true);
    font.setPointSize(11);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    // Auto-fill together with the white style sheet keeps the box white under any palette.
    label->setAutoFillBackground(true);
    label->setStyleSheet(QStringLiteral("background: white;"));
    return label;
}

QLabel* MakeNote(QWidget* parent, const QString& text, int left, int top, int width, int height)
{
    // An empty name: notes are not looked up later.
    auto* note = MakeLabel(parent, QString(), text, left, top, width, height);
    note->setWordWrap(true);
    QPalette palette = note->palette();
    // The palette greys the text without a style sheet, so the label's font and other colours stay
    // as inherited.
    palette.setColor(QPalette::WindowText, QColor(96, 96, 96));
    note->setPalette(palette);
    return note;
}

QLabel* MakeLink(QWidget* parent, const QString& name, const QString& text, const QString& address, int left, int top,
                 int width)
{
    // The default height of 255 twips.
    auto* link = MakeLabel(parent, name, text, left, top, width);
    QFont font = link->font();
    font.setUnderline(true);
    link->setFont(font);
    link->setStyleSheet(QStringLiteral("color: rgb(0, 0, 204);"));
    link->setCursor(Qt::PointingHandCursor);
    // The address is only shown as the tip; opening it on a click is left to the caller.
    link->setToolTip(address);
    return link;
}

QLabel* MakeShadowedText(QWidget* parent, const QString& name, const QString& shadowName, int left, int top, int width,
                         int height, QLabel** shadow)
{
    // Both labels start empty and in a lighter grey than MakeTitle's shadow; the back one is made
    // first so the front one lies over it.
    auto* back = MakeLabel(parent, shadowName, QString(), left + 30, top + 30, width, height);
    back->setStyleSheet(QStringLiteral("color: rgb(220, 220, 220);"));
    auto* front = MakeLabel(parent, name, QString(), left, top, width, height);
    // Both get the same alignment, wrapping and bold font, so their lines break alike and the
    // shadow stays exactly offset behind the text.
    for (QLabel* label : {back, front}) {
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    // The shadow is optional: a null pointer just leaves it unreported.
    if (shadow) {
        *shadow = back;
    }
    return front;
}

} // namespace corvane
