// SPDX-License-Identifier: GPL-3.0-or-later
#include "LayoutCheck.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSet>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTextDocument>
#include <QToolButton>
#include <QtMath>

namespace corvane::test {

namespace {

// Far wider than any caption: the style's padding around it shows without its taste for a minimum width.
constexpr int kWide = 10000;

// Newlines show as a backslash and an n, so each problem stays on one line of the report: a
// caption "Start\nnow" shows as 'Start\nnow'.
QString Quoted(const QString& text)
{
    QString shown = text;
    shown.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    return QLatin1Char('\'') + shown + QLatin1Char('\'');
}

// The object name wins when there is one; otherwise the class name, the label's or button's
// caption, and the nearest named ancestor, such as QPushButton 'OK' in settingsPage.
QString Name(const QWidget* widget)
{
    if (!widget->objectName().isEmpty()) {
        return widget->objectName();
    }
    QString name = QString::fromLatin1(widget->metaObject()->className());
    QString text;
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        text = label->text();
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        text = button->text();
    }
    if (!text.isEmpty()) {
        name += QLatin1Char(' ') + Quoted(text);
    }
    // Unnamed ancestors are skipped; with no named one up to the top, the bare name is returned.
    for (const QWidget* up = widget->parentWidget(); up; up = up->parentWidget()) {
        if (!up->objectName().isEmpty()) {
            return name + QStringLiteral(" in ") + up->objectName();
        }
    }
    return name;
}

// The first arg() fills %1 to %3, then needed, unit and has fill %4, %5 and %6, giving "okButton:
// text 'OK' needs 80 px, has 64", or with the other unit "needs 40 px high, has 30".
QString Needs(const QWidget* widget, const QString& what, const QString& text, int needed, int has,
              const char* unit = " px")
{
    return QStringLiteral("%1: %2 %3 needs %4%5, has %6")
        .arg(Name(widget), what, Quoted(text))
        .arg(needed)
        .arg(QLatin1String(unit))
        .arg(has);
}

// Width and height are checked separately, so a caption that is both too wide and too tall gives
// two lines.
void Compare(QStringList& problems, const QWidget* widget, const QString& what, const QString& text, QSize needed,
             QSize room)
{
    if (needed.width() > room.width()) {
        problems << Needs(widget, what, text, needed.width(), room.width());
    }
    if (needed.height() > room.height()) {
        problems << Needs(widget, what, text, needed.height(), room.height(), " px high");
    }
}

// Controls Qt draws and arranges as one piece: what lies inside them is not the window's to lay out.
bool IsCompound(const QWidget* widget)
{
    // QScrollArea is left out, so the page it shows is still collected and checked; other scroll
    // areas, such as lists and text views, keep their viewports to themselves.
    return qobject_cast<const QComboBox*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget) ||
           qobject_cast<const QCalendarWidget*>(widget) || qobject_cast<const QTabBar*>(widget) ||
           (qobject_cast<const QAbstractScrollArea*>(widget) && !qobject_cast<const QScrollArea*>(widget));
}

// Depth first with each parent before its children, so the overlap loop in LayoutProblems meets a
// pair of containers before any pair of their contents.
void Collect(QWidget* parent, QList<QWidget*>& widgets)
{
    for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // A separate window or a hidden widget is skipped together with everything beneath it.
        if (child->isWindow() || !child->isVisible()) {
            continue;
        }
        widgets << child;
        if (!IsCompound(child)) {
            Collect(child, widgets);
        }
    }
}

void CheckLabel(QStringList& problems, const QLabel* label)
{
    const QString text = label->text();
    if (text.isEmpty()) {
        return;
    }
    const QFontMetrics metrics = label->fontMetrics();
    const int margin = label->margin();
    // The room starts as the contents rectangle less the label's margin on every side.
    QRect room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    int indent = label->indent();
    // A negative indent with a frame becomes half the width of an 'x' less the margin: an 'x' of 8
    // px and a margin of 1 give 3. Without a frame it stays negative and takes nothing off.
    if (indent < 0 && label->frameWidth() > 0) {
        indent = metrics.horizontalAdvance(QLatin1Char('x')) / 2 - margin;
    }
    if (indent > 0) {
        const Qt::Alignment align = label->alignment();
        // The indent only narrows the sides the text is aligned to; centred text loses nothing.
        room.adjust(align & Qt::AlignLeft ? indent : 0, align & Qt::AlignTop ? indent : 0,
                    align & Qt::AlignRight ? -indent : 0, align & Qt::AlignBottom ? -indent : 0);
    }
    // With AutoText the same string counts as rich whenever Qt::mightBeRichText finds markup in
    // it, which changes how it is measured below.
    const bool rich =
        label->textFormat() == Qt::RichText || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
    if (label->wordWrap()) {
        // heightForWidth at the current width is the height the wrapped lines take; a shorter
        // label cuts off its last lines.
        const int needed = label->heightForWidth(label->width());
        if (needed > label->height()) {
            problems << Needs(label, QStringLiteral("wrapped text"), text, needed, label->height(), " px high");
        }
        if (!rich) {
            // A single word cannot wrap, so one wider than the room gets clipped. Rich text is not
            // split, since its tags would count as words.
            for (const QString& word : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
                if (metrics.horizontalAdvance(word) > room.width()) {
                    problems << Needs(label, QStringLiteral("word"), word, metrics.horizontalAdvance(word),
                                      room.width());
                }
            }
        }
        // Wrapped labels end here; the one-line measure below would report the whole text as too
        // wide.
        return;
    }
    QSize needed;
    if (rich) {
        QTextDocument document;
        document.setDefaultFont(label->font());
        document.setDocumentMargin(0);
        // The HTML is laid out with the label's font and no document margin. idealWidth and the
        // height are rounded up, so a fraction of a pixel still counts as needed.
        document.setHtml(text);
        needed = QSize(qCeil(document.idealWidth()), qCeil(document.size().height()));
    } else {
        // A label shows its '&' unless it is the caption of a buddy.
        needed = metrics.size(label->buddy() ? Qt::TextShowMnemonic : 0, text);
    }
    Compare(problems, label, QStringLiteral("text"), text, needed, room.size());
}

QStyleOptionButton ButtonOption(const QAbstractButton* button)
{
    // The style needs the button's state, text and icon in this option to compute sizes and
    // rectangles.
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    return option;
}

// Text and icon side by side, as buttons lay them out.
QSize Contents(const QAbstractButton* button)
{
    // With Qt::TextShowMnemonic the '&' only marks the shortcut and takes no width. An icon adds
    // its width plus a 4 px gap, and the taller of the two sets the height: text 60x16 with a
    // 16x16 icon gives 80x16.
    QSize size = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
    if (!button->icon().isNull()) {
        size = QSize(size.width() + button->iconSize().width() + 4, qMax(size.height(), button->iconSize().height()));
    }
    return size;
}

void CheckButton(QStringList& problems, const QAbstractButton* button)
{
    const QString text = button->text();
    if (text.isEmpty()) {
        return;
    }
    QStyle* style = button->style();
    QStyleOptionButton option = ButtonOption(button);
    const QSize contents = Contents(button);
    if (const auto* push = qobject_cast<const QPushButton*>(button)) {
        if (push->isDefault()) {
            // Default and auto-default buttons can get extra padding from some styles, so the
            // option carries the same features the button has.
            option.features |= QStyleOptionButton::DefaultButton;
        }
        if (push->autoDefault()) {
            option.features |= QStyleOptionButton::AutoDefaultButton;
        }
        if (push->isFlat()) {
            option.features |= QStyleOptionButton::Flat;
        }
        // The style pads contents kWide wide; taking kWide off again leaves only the padding,
        // which is added to the real text width. A padded width of 10024 means 24 px of padding,
        // so text 60 px wide needs 84. The height is used as the style gives it.
        const QSize padded =
            style->sizeFromContents(QStyle::CT_PushButton, &option, QSize(kWide, contents.height()), button);
        const QSize needed(contents.width() + padded.width() - kWide, padded.height());
        Compare(problems, button, QStringLiteral("text"), text, needed, button->size());
        return;
    }
    if (qobject_cast<const QCheckBox*>(button) || qobject_cast<const QRadioButton*>(button)) {
        // For check boxes and radio buttons, the style gives the contents rectangle beside the
        // indicator within the button's own rectangle, and the caption must fit there.
        option.rect = button->rect();
        const auto element =
            qobject_cast<const QCheckBox*>(button) ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents;
        const QRect room = style->subElementRect(element, &option, button);
        Compare(problems, button, QStringLiteral("text"), text, contents, room.size());
        return;
    }
    if (const auto* tool = qobject_cast<const QToolButton*>(button)) {
        // An icon-only tool button shows no caption, so there is nothing to measure.
        if (tool->toolButtonStyle() == Qt::ToolButtonIconOnly) {
            return;
        }
        QStyleOptionToolButton toolOption;
        toolOption.initFrom(tool);
        toolOption.text = text;
        toolOption.icon = tool->icon();
        toolOption.iconSize = tool->iconSize();
        toolOption.toolButtonStyle = tool->toolButtonStyle();
        QSize textSize = tool->fontMetrics().size(Qt::TextShowMnemonic, text);
        // Text beside an icon adds the icon width plus 4 px, text under an icon adds the icon
        // height plus 4 px, and any other style measures the text alone.
        if (tool->toolButtonStyle() == Qt::ToolButtonTextBesideIcon && !tool->icon().isNull()) {
            textSize.rwidth() += tool->iconSize().width() + 4;
        } else if (tool->toolButtonStyle() == Qt::ToolButtonTextUnderIcon && !tool->icon().isNull()) {
            textSize.rheight() += tool->iconSize().height() + 4;
        }
        const QSize padded =
            style->sizeFromContents(QStyle::CT_ToolButton, &toolOption, QSize(kWide, textSize.height()), tool);
        // The same kWide subtraction as for push buttons leaves only the style's padding.
        const QSize needed(textSize.width() + padded.width() - kWide, padded.height());
        Compare(problems, tool, QStringLiteral("text"), text, needed, tool->size());
    }
}

void CheckList(QStringList& problems, const QComboBox* list)
{
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.editable = list->isEditable();
    option.frame = list->hasFrame();
    option.currentText = list->currentText();
    option.iconSize = list->iconSize();
    // With SC_All, the rectangle the style gives for the edit field leaves room for the other
    // parts of the control, such as the arrow.
    option.subControls = QStyle::SC_All;
    QRect room = list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
    if (const QLineEdit* edit = list->lineEdit()) {
        // A line edit keeps two pixels free on either side of its text.
        const QMargins margins = edit->textMargins();
        room = edit->contentsRect().adjusted(2 + margins.left(), 0, -2 - margins.right(), 0);
    } else {
        room.adjust(1, 0, -1, 0); // where the style draws the chosen entry
    }
    const QFontMetrics metrics = list->fontMetrics();
    // Every entry is measured, not only the current one, since any of them can be chosen and shown
    // in the same field.
    for (int i = 0; i < list->count(); ++i) {
        const QString text = list->itemText(i);
        // An entry needs its text width and the font height, plus the icon width and 4 px when it
        // has an icon.
        QSize needed(metrics.horizontalAdvance(text), metrics.height());
        if (!list->itemIcon(i).isNull()) {
            needed.rwidth() += list->iconSize().width() + 4;
        }
        Compare(problems, list, QStringLiteral("item"), text, needed, room.size());
    }
}

void CheckFrameTitle(QStringList& problems, const QGroupBox* frame)
{
    const QString title = frame->title();
    if (title.isEmpty()) {
        return;
    }
    QStyleOptionGroupBox option;
    option.initFrom(frame);
    option.text = title;
    option.textAlignment = frame->alignment();
    option.lineWidth = 1;
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    // The check box part goes into the option for a checkable frame, so the label rectangle the
    // style returns allows for it.
    if (frame->isCheckable()) {
        option.subControls |= QStyle::SC_GroupBoxCheckBox;
    }
    option.features = frame->isFlat() ? QStyleOptionFrame::Flat : QStyleOptionFrame::None;
    const QRect label = frame->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
    // The title keeps the frame's margin at either end.
    const int room = frame->width() - 2 * label.left();
    const int needed = frame->fontMetrics().size(Qt::TextShowMnemonic, title).width();
    // A frame 200 px wide whose label starts at x 8 leaves 184 px for the title.
    if (needed > room) {
        problems << Needs(frame, QStringLiteral("title"), title, needed, room);
    }
}

// The names match in either order, title with titleShaddow or titleShaddow with title; an unnamed
// a never pairs.
bool IsShadowPair(const QWidget* a, const QWidget* b)
{
    const QString shadow = QStringLiteral("Shaddow");
    return !a->objectName().isEmpty() &&
           (a->objectName() + shadow == b->objectName() || b->objectName() + shadow == a->objectName());
}

// A bare entry lets a named control overlap anything and may match either widget's name. "a/b"
// matches in either order; an entry with more than one '/' matches nothing.
bool Allowed(const QWidget* a, const QWidget* b, const QStringList& allowed)
{
    const QString first = a->objectName();
    const QString second = b->objectName();
    for (const QString& entry : allowed) {
        const QStringList names = entry.split(QLatin1Char('/'));
        if (names.size() == 1 && !first.isEmpty() && (names[0] == first || names[0] == second)) {
            return true;
        }
        if (names.size() == 2 &&
            ((names[0] == first && names[1] == second) || (names[0] == second && names[1] == first))) {
            return true;
        }
    }
    return false;
}

// The page a scroll area shows: larger than the view on purpose, when the window is smaller than the page.
bool IsScrolledPage(const QWidget* widget)
{
    // The page sits inside the scroll area's viewport, so its grandparent is the area. Checking
    // area->widget() keeps other children of the viewport out.
    const QWidget* view = widget->parentWidget();
    const auto* area = view ? qobject_cast<const QScrollArea*>(view->parentWidget()) : nullptr;
    return area && area->widget() == widget;
}

// Where the widget shows in the window: what a scroll area's view does not show cannot collide with anything.
QRect ShownPlace(const QWidget* widget, const QWidget* window)
{
    // The widget's full rectangle in window coordinates is cut down to each enclosing scroll
    // viewport, so a part scrolled out of view takes no room and a fully hidden widget has an
    // empty place.
    QRect place(widget->mapTo(window, QPoint(0, 0)), widget->size());
    for (const QWidget* up = widget; up && up != window; up = up->parentWidget()) {
        if (IsScrolledPage(up)) {
            const QWidget* view = up->parentWidget();
            place &= QRect(view->mapTo(window, QPoint(0, 0)), view->size());
        }
    }
    return place;
}

} // namespace

QStringList LayoutProblems(QWidget* window, const QStringList& allowedOverlaps)
{
    QStringList problems;
    QList<QWidget*> widgets;
    Collect(window, widgets);
    // Each widget first gets the caption check of its type, then the check that it stays inside
    // its parent; only then are all the pairs tested for overlap.
    for (const QWidget* widget : widgets) {
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            CheckLabel(problems, label);
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            CheckButton(problems, button);
        } else if (const auto* list = qobject_cast<const QComboBox*>(widget)) {
            CheckList(problems, list);
        } else if (const auto* frame = qobject_cast<const QGroupBox*>(widget)) {
            CheckFrameTitle(problems, frame);
        }
        const QWidget* parent = widget->parentWidget();
        // Inside a frame the room is below the title and within the frame's line.
        const QRect area = qobject_cast<const QGroupBox*>(parent) ? parent->contentsRect() : parent->rect();
        // A scrolled page is exempt because it may be larger than its viewport.
        if (!area.contains(widget->geometry()) && !IsScrolledPage(widget)) {
            problems << QStringLiteral("%1 reaches outside %2").arg(Name(widget), Name(parent));
        }
    }
    // places lines up with widgets index by index, so places[i] belongs to widgets[i].
    QList<QRect> places;
    for (const QWidget* widget : widgets) {
        places << ShownPlace(widget, window);
    }
    // Once two frames collide, what lies in them collides too: the first pair tells it.
    using Pair = QPair<const QWidget*, const QWidget*>;
    QSet<Pair> colliding;
    // True once any widget from a up to the window, paired with any widget from b up to the
    // window, is already reported. After frames F and G collide, a label in F against a button in
    // G is not reported again.
    const auto collidingAbove = [&](const QWidget* a, const QWidget* b) {
        for (const QWidget* x = a; x && x != window; x = x->parentWidget()) {
            for (const QWidget* y = b; y && y != window; y = y->parentWidget()) {
                if (colliding.contains(Pair(x, y)) || colliding.contains(Pair(y, x))) {
                    return true;
                }
            }
        }
        return false;
    };
    for (qsizetype i = 0; i < widgets.size(); ++i) {
        for (qsizetype j = i + 1; j < widgets.size(); ++j) {
            const QWidget* a = widgets[i];
            const QWidget* b = widgets[j];
            // The pair is passed over when its shown places miss each other, when one holds the
            // other, or when it is a shadow pair, allowed, or already covered by colliding
            // containers.
            if (!places[i].intersects(places[j]) || a->isAncestorOf(b) || b->isAncestorOf(a) || IsShadowPair(a, b) ||
                Allowed(a, b, allowedOverlaps) || collidingAbove(a, b)) {
                continue;
            }
            // The pair goes into colliding so that pairs of the widgets inside these two are left
            // out later.
            colliding.insert(Pair(a, b));
            problems << QStringLiteral("%1 overlaps %2").arg(Name(a), Name(b));
        }
    }
    return problems;
}

} // namespace corvane::test
