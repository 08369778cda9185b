// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <initializer_list>

class QCheckBox;
class QComboBox;
class QFont;
class QFrame;
class QGroupBox;
class QHBoxLayout;
class QIcon;
class QLabel;
class QPushButton;
class QRadioButton;
class QWidget;

// Building blocks of windows laid out by Qt layouts in the design's arrangement. The design's sizes, in twips,
// are minimums: a larger font, scale factor or language grows a control instead of clipping its text.
// Each control is created with its parent and object name; adding it to a layout places it.
namespace corvane {

// The design's face first; where the machine lacks it, the desktop's own face rather than whatever the font
// configuration would put in its place.
QFont DesignFont(const QString& family, double pointSize, bool bold = false);
// The displays' "Courier New" bold; the desktop's fixed-width face where it is missing.
QFont DisplayFont(double pointSize);

// Raises the widget's minimum size to the design's; 0 leaves that direction to the widget's own size hint.
void SetMinimumTwips(QWidget* widget, int width, int height = 0);

QLabel* NewLabel(QWidget* parent, const QString& name, const QString& text);
// A picture of the icon, size twips square.
QLabel* NewPicture(QWidget* parent, const QString& name, const QIcon& icon, int size);
// Grey explanatory text, wrapped to the width it is given.
QLabel* NewNote(QWidget* parent, const QString& name, const QString& text);
// Underlined blue text with a pointing-hand cursor; the address it leads to is its tooltip.
QLabel* NewLink(QWidget* parent, const QString& name, const QString& text, const QString& address);
QCheckBox* NewCheck(QWidget* parent, const QString& name, const QString& caption, const QString& tooltip = {});
QRadioButton* NewOption(QWidget* parent, const QString& name, const QString& caption, const QString& tooltip = {});
QComboBox* NewList(QWidget* parent, const QString& name, const QStringList& items, int width = 0,
                   const QString& tooltip = {});
// An item of a list offered or not, with the tooltip that says why.
void SetItemEnabled(QComboBox* list, int index, bool enabled, const QString& tooltip);
bool IsItemEnabled(const QComboBox* list, int index);
QPushButton* NewButton(QWidget* parent, const QString& name, const QString& caption, const QString& tooltip = {},
                       int width = 0, int height = 375);
// A frame with a caption; give it a layout (new QGridLayout(frame)) for its controls.
QGroupBox* NewFrame(QWidget* parent, const QString& name, const QString& caption);
QFrame* NewLine(QWidget* parent, const QString& name);

// Clock, date and volume displays: "Courier New" bold, centred in a sunken white box never narrower than the
// longest text it will show ("00:00:00", "30.12.2026", "100%").
QLabel* NewDisplay(QWidget* parent, const QString& name, const QString& text, const QString& longest,
                   double pointSize = 11);

// Text drawn twice: the front label over a lighter shadow label of the same size whose text sits a little lower
// and to the right. box holds both and goes into the layout.
struct Shadowed
{
    QWidget* box;
    QLabel* text;
    QLabel* shadow;

    // Both labels always show the same text.
    void SetText(const QString& text) const;
};

// A heading: name and name + "Shaddow", "Trebuchet MS" bold at pointSize, blue over light grey.
Shadowed NewTitle(QWidget* parent, const QString& name, const QString& text, int pointSize);
// A message: bold, centred and wrapped, black over a very light grey.
Shadowed NewShadowedText(QWidget* parent, const QString& name, const QString& shadowName);

// Controls side by side at their own widths, left to right; the room left over stays at the right.
QHBoxLayout* Row(std::initializer_list<QWidget*> widgets);
// Buttons at the right edge, in the given order (OK, Cancel), or in the middle.
QHBoxLayout* ButtonRow(std::initializer_list<QWidget*> buttons, bool centred = false);
// A caption and its control; the control takes the width the caption leaves.
QHBoxLayout* LabelledRow(QWidget* caption, QWidget* control);
// A picture with its heading beside it, as the message windows open.
QHBoxLayout* Heading(QWidget* picture, QWidget* heading);
// The tab order of the design, first to last.
void SetTabOrder(std::initializer_list<QWidget*> order);

// A page for all of the window's contents, which scrolls where the window's screen has no room for all of it (a
// large scale or font on a small screen). Lay the window out on the page returned, then fix its size.
QWidget* ScrollingPage(QWidget* window);

// A window of fixed size: the designed size, or what its layout needs when that is more. It follows the
// layout as captions change (a message set before it is shown), so the text never clips. Once per window. A window
// with a scrolling page gives that size to the page, and takes as much of it as fits beside the screen's panels,
// frame included.
void FixSizeToLayout(QWidget* window, int width, int height);

} // namespace corvane
