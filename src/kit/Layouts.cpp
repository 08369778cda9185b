// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/Layouts.h"

#include "kit/Windows.h"

#include "kit/Look.h"
#include "kit/Twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QStandardItemModel>
#include <QEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <QWindow>

namespace corvane {

namespace {

// Colours for the title's front and shadow labels, the message shadow and notes; SetTextColour
// puts each one into a label's WindowText role.
const QColor kTitleColour(35, 126, 209);
const QColor kTitleShadowColour(200, 200, 200);
const QColor kMessageShadowColour(220, 220, 220);
const QColor kNoteColour(96, 96, 96);

// Only the WindowText role of the widget's own palette changes, and labels draw their text in that
// role; the widget's other roles are kept.
void SetTextColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

// Both labels and the grid belong to box, which the caller places in its layout; the caller keeps
// text and shadow so that Shadowed::SetText can reach them.
Shadowed NewPair(QWidget* parent, const QString& name, const QString& shadowName)
{
    auto* box = new QWidget(parent);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    // One cell for both: the same room, so the same line breaks; the margins shift the shadow's text only.
    auto* shadow = Named(new QLabel(box), shadowName);
    auto* text = Named(new QLabel(box), name);
    // Twips(30) is (30 + 7) / 15 = 2 pixels. The shadow's text moves 2 right and 2 down, and the
    // front label's right and bottom margins of 2 keep both text areas equally wide, so both
    // labels wrap alike.
    const int offset = Twips(30);
    shadow->setContentsMargins(offset, offset, 0, 0);
    text->setContentsMargins(0, 0, offset, offset);
    grid->addWidget(shadow, 0, 0);
    grid->addWidget(text, 0, 0);
    // raise puts the front label above its sibling in the same cell, so the shadow shows only
    // beside the front text.
    text->raise();
    return {box, text, shadow};
}

// Fit calls this on each LayoutRequest, Show and Move, and a size that is already fixed is not set
// again.
void SetFixedSize(QWidget* widget, QSize size)
{
    if (widget->minimumSize() != size || widget->maximumSize() != size) {
        widget->setFixedSize(size);
    }
}

// The size a window may have on its screen: the room panels leave, less the window manager's frame (known once the
// window has been shown).
QSize RoomOnScreen(const QWidget* window)
{
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) {
        // With no screen there is no room to measure, so the window may take the largest size Qt
        // allows.
        return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
    }
    // Frame size less client size is the decoration's thickness. For example, with a frame of
    // 804x632 around 800x600 and 1920x1040 available, the room is 1916x1008.
    return screen->availableGeometry().size() - (window->frameGeometry().size() - window->size());
}

// Keeps a window at max(designed size, what its layout asks for). With a page, that size is the page's, and the
// window shows as much of the page as its screen has room for.
class FixedSizeKeeper : public QObject
{
public:
    // Parented to the window, so the keeper is deleted with it; m_page is null when the window has
    // no scrolling page.
    FixedSizeKeeper(QWidget* window, QSize designed, QWidget* page)
        : QObject(window), m_window(window), m_designed(designed), m_page(page)
    {
    }

    // Width is the larger of the designed width and the layout's hint, where the hint is at least
    // the layout's minimum. For a height-for-width layout, the height is worked out at that final
    // width, so a wider window needs fewer wrapped lines. Designed 300x200 with a hint of 350x180
    // gives 350x200.
    void Fit() const
    {
        QWidget* sized = m_page ? m_page : m_window;
        QSize size = m_designed;
        if (const QLayout* layout = sized->layout()) {
            const QSize hint = layout->totalSizeHint().expandedTo(layout->totalMinimumSize());
            size.setWidth(qMax(size.width(), hint.width()));
            size.setHeight(qMax(size.height(), layout->hasHeightForWidth() ? layout->totalHeightForWidth(size.width())
                                                                           : hint.height()));
        }
        SetFixedSize(sized, size);
        // The window then takes the part of the page that fits on its screen.
        if (m_page) {
            SetFixedSize(m_window, Shown(size));
        }
    }

protected:
    // Returns false every time, so each event still reaches the window or page it was sent to.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        // A new caption asks for a new layout; Show comes before a dialog centres itself on its owner.
        case QEvent::LayoutRequest:
        case QEvent::Show:
            Fit();
            // The filter also sees the page's Show, so only the window's own Show leads to
            // unmaximizing and centring.
            if (event->type() == QEvent::Show && watched == m_window) {
                KeepUnmaximized();
            }
            if (event->type() == QEvent::Show && watched == m_window &&
                m_window->property("corvaneCentreOnScreen").toBool()) {
                CenterFormHorizontally(m_window);
                CenterFormVertically(m_window);
            }
            break;
        // The window manager's frame comes after the window is shown, and another screen has other room.
        case QEvent::Move:
        case QEvent::ScreenChangeInternal:
            // Screen room only limits a window that has a page, and only the window's own move or
            // screen change can alter it.
            if (m_page && watched == m_window) {
                Fit();
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    // Qt's own Wayland decoration (Qt 6.4) draws a maximize button on every window, whatever its flags and sizes
    // say, and its click marks the window maximized before any compositor answers. One that honours the fixed size
    // (min == max) refuses, and the window stayed marked so, its button showing "restore": the state is taken back
    // at once.
    void KeepUnmaximized()
    {
        // m_watched remembers the connected handle, so each QWindow is connected only once. If Qt
        // replaces the handle, the pointers differ and the new handle is connected.
        QWindow* handle = m_window->windowHandle();
        if (!handle || handle == m_watched) {
            return;
        }
        m_watched = handle;
        connect(handle, &QWindow::windowStateChanged, this, [handle](Qt::WindowState state) {
            if (state == Qt::WindowMaximized) {
                // Clears only the maximized bit and keeps any other state bits.
                handle->setWindowStates(handle->windowStates() & ~Qt::WindowMaximized);
            }
        });
    }

    // The part of the page the window shows; where one way is cut short, the other makes room for its scroll bar.
    QSize Shown(QSize page) const
    {
        // Example: a page of 800x1200, room of 1000x900 and a bar of 16 give 800x900. The height
        // is cut short, so the width becomes min(1000, 816) = 816. That is not less than 800, so
        // the height stays 900.
        const QSize room = RoomOnScreen(m_window);
        const int bar = m_window->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_window);
        QSize shown = page.boundedTo(room);
        if (shown.height() < page.height()) {
            shown.setWidth(qMin(room.width(), page.width() + bar));
        }
        // The width is checked after it may have been widened. A width the screen cuts short adds
        // the bar's height below, up to the room there is.
        if (shown.width() < page.width()) {
            shown.setHeight(qMin(room.height(), shown.height() + bar));
        }
        return shown;
    }

    QWidget* m_window;
    // Already in pixels: FixSizeToLayout converts the designed twips before building the keeper.
    QSize m_designed;
    QWidget* m_page;
    // The window handle whose maximized state is already being taken back.
    QPointer<QWindow> m_watched;
};

} // namespace

QFont DesignFont(const QString& family, double pointSize, bool bold)
{
    // Starting from the application font carries its other attributes over; only the families,
    // size and boldness change.
    QFont font = QApplication::font();
    font.setFamilies({family, font.family()});
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

QFont DisplayFont(double pointSize)
{
    QFont font = DesignFont(QStringLiteral("Courier New"), pointSize, true);
    // A proportional stand-in would make a ticking clock's text shift: the stand-in is fixed-width too.
    font.setFamilies({QStringLiteral("Courier New"), QFontDatabase::systemFont(QFontDatabase::FixedFont).family()});
    // Steers Qt's font matching toward fixed-width faces too.
    font.setStyleHint(QFont::Monospace);
    return font;
}

void Shadowed::SetText(const QString& caption) const
{
    text->setText(caption);
    shadow->setText(caption);
}

void SetMinimumTwips(QWidget* widget, int width, int height)
{
    // expandedTo only ever raises the minimum. A direction of 0 twips becomes 0 pixels and keeps
    // the current minimum; 1500 twips gives 100 pixels.
    widget->setMinimumSize(widget->minimumSize().expandedTo(QSize(Twips(width), Twips(height))));
}

QLabel* NewLabel(QWidget* parent, const QString& name, const QString& text)
{
    return Named(new QLabel(text, parent), name);
}

QLabel* NewPicture(QWidget* parent, const QString& name, const QIcon& icon, int size)
{
    auto* picture = NewLabel(parent, name, QString());
    // 480 twips gives (480 + 7) / 15 = 32 pixels for the pixmap and the minimum size alike.
    picture->setPixmap(icon.pixmap(Twips(size)));
    picture->setAlignment(Qt::AlignCenter);
    SetMinimumTwips(picture, size, size);
    return picture;
}

QLabel* NewNote(QWidget* parent, const QString& name, const QString& text)
{
    auto* note = NewLabel(parent, name, text);
    note->setWordWrap(true);
    SetTextColour(note, kNoteColour);
    return note;
}

QLabel* NewLink(QWidget* parent, const QString& name, const QString& text, const QString& address)
{
    auto* link = NewLabel(parent, name, text);
    QFont font = link->font();
    font.setUnderline(true);
    link->setFont(font);
    SetTextColour(link, QColor(0, 0, 204));
    link->setCursor(Qt::PointingHandCursor);
    link->setToolTip(address);
    return link;
}

void SetItemEnabled(QComboBox* list, int index, bool enabled, const QString& tooltip)
{
    // Only a QStandardItemModel, the combo box's default model, has items to change. With another
    // model, or an index out of range where item gives null, nothing happens.
    if (QStandardItem* item = qobject_cast<QStandardItemModel*>(list->model())
                                  ? static_cast<QStandardItemModel*>(list->model())->item(index)
                                  : nullptr) {
        item->setEnabled(enabled);
        item->setToolTip(tooltip);
    }
}

bool IsItemEnabled(const QComboBox* list, int index)
{
    // Another model or an index out of range counts as not enabled.
    const auto* model = qobject_cast<const QStandardItemModel*>(list->model());
    const QStandardItem* item = model ? model->item(index) : nullptr;
    return item && item->isEnabled();
}

QCheckBox* NewCheck(QWidget* parent, const QString& name, const QString& caption, const QString& tooltip)
{
    auto* box = Named(new QCheckBox(caption, parent), name);
    box->setToolTip(tooltip);
    return box;
}

QRadioButton* NewOption(QWidget* parent, const QString& name, const QString& caption, const QString& tooltip)
{
    auto* option = Named(new QRadioButton(caption, parent), name);
    option->setToolTip(tooltip);
    return option;
}

QComboBox* NewList(QWidget* parent, const QString& name, const QStringList& items, int width, const QString& tooltip)
{
    auto* list = Named(new QComboBox(parent), name);
    list->addItems(items);
    list->setToolTip(tooltip);
    list->setMaxVisibleItems(12);
    // A width of 0 leaves the list's width to its size hint.
    SetMinimumTwips(list, width);
    return list;
}

QPushButton* NewButton(QWidget* parent, const QString& name, const QString& caption, const QString& tooltip, int width,
                       int height)
{
    auto* button = Named(new QPushButton(caption, parent), name);
    button->setToolTip(tooltip);
    // Otherwise a focused button in a dialog would become the default and take the Enter key.
    button->setAutoDefault(false);
    // The default height of 375 twips is (375 + 7) / 15 = 25 pixels.
    SetMinimumTwips(button, width, height);
    return button;
}

QGroupBox* NewFrame(QWidget* parent, const QString& name, const QString& caption)
{
    return Named(new QGroupBox(caption, parent), name);
}

QFrame* NewLine(QWidget* parent, const QString& name)
{
    auto* line = Named(new QFrame(parent), name);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

QLabel* NewDisplay(QWidget* parent, const QString& name, const QString& text, const QString& longest, double pointSize)
{
    auto* label = NewLabel(parent, name, text);
    const QFont font = DisplayFont(pointSize);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, Qt::white);
    label->setPalette(palette);
    // Room for the longest text and a character's breathing space, whatever it shows now.
    const QFontMetrics metrics(font);
    // The frame is drawn on both sides, so its width counts twice in each direction.
    const int frame = 2 * label->frameWidth();
    label->setMinimumSize(metrics.horizontalAdvance(longest) + metrics.horizontalAdvance(QLatin1Char('0')) + frame,
                          metrics.height() + frame + 2);
    return label;
}

Shadowed NewTitle(QWidget* parent, const QString& name, const QString& text, int pointSize)
{
    Shadowed title = NewPair(parent, name, name + QStringLiteral("Shaddow"));
    const QFont font = DesignFont(QStringLiteral("Trebuchet MS"), pointSize, true);
    // The same font on both labels keeps their text measured alike, so the shadow wraps where the
    // front does.
    for (QLabel* label : {title.text, title.shadow}) {
        label->setFont(font);
    }
    SetTextColour(title.text, kTitleColour);
    SetTextColour(title.shadow, kTitleShadowColour);
    title.SetText(text);
    return title;
}

Shadowed NewShadowedText(QWidget* parent, const QString& name, const QString& shadowName)
{
    Shadowed message = NewPair(parent, name, shadowName);
    for (QLabel* label : {message.text, message.shadow}) {
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    SetTextColour(message.shadow, kMessageShadowColour);
    return message;
}

QHBoxLayout* Row(std::initializer_list<QWidget*> widgets)
{
    auto* row = new QHBoxLayout();
    for (QWidget* widget : widgets) {
        row->addWidget(widget);
    }
    // The trailing stretch takes the spare width, which keeps the controls packed to the left.
    row->addStretch(1);
    return row;
}

QHBoxLayout* ButtonRow(std::initializer_list<QWidget*> buttons, bool centred)
{
    auto* row = new QHBoxLayout();
    // The leading stretch pushes the buttons right; with centred, a second stretch shares the
    // spare width equally, which centres them.
    row->addStretch(1);
    for (QWidget* button : buttons) {
        row->addWidget(button);
    }
    if (centred) {
        row->addStretch(1);
    }
    return row;
}

QHBoxLayout* LabelledRow(QWidget* caption, QWidget* control)
{
    auto* row = new QHBoxLayout();
    row->addWidget(caption);
    // Stretch factor 1 gives the control all the width the caption leaves.
    row->addWidget(control, 1);
    return row;
}

QHBoxLayout* Heading(QWidget* picture, QWidget* heading)
{
    auto* row = new QHBoxLayout();
    row->addWidget(picture);
    row->addSpacing(Twips(180));
    row->addWidget(heading, 1);
    return row;
}

void SetTabOrder(std::initializer_list<QWidget*> order)
{
    QWidget* const* widgets = std::data(order);
    // i + 1 < size avoids unsigned underflow on an empty list. Fewer than two widgets set no
    // order; otherwise each widget is followed by the next.
    for (size_t i = 0; i + 1 < order.size(); ++i) {
        QWidget::setTabOrder(widgets[i], widgets[i + 1]);
    }
}

QWidget* ScrollingPage(QWidget* window)
{
    auto* scroller = Named(new QScrollArea(window), QStringLiteral("scrPage"));
    scroller->setFrameShape(QFrame::NoFrame);
    // The page's own controls take the keyboard; the scroll area follows the focus to show them.
    scroller->setFocusPolicy(Qt::NoFocus);
    // The window's layout holds only the scroll area; everything else goes on the page.
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroller);
    // widgetResizable stays off, so the page keeps the size the keeper fixes rather than the
    // viewport's, and scrolls when larger.
    scroller->setWidget(Named(new QWidget(), QStringLiteral("pagMain")));
    return scroller->widget();
}

void FixSizeToLayout(QWidget* window, int width, int height)
{
    // The page is found only through the direct child named "scrPage", so ScrollingPage must come
    // before this call for the page to be sized.
    const auto* scroller = window->findChild<QScrollArea*>(QStringLiteral("scrPage"), Qt::FindDirectChildrenOnly);
    QWidget* page = scroller ? scroller->widget() : nullptr;
    auto* keeper = new FixedSizeKeeper(window, QSize(Twips(width), Twips(height)), page);
    window->installEventFilter(keeper);
    if (page) {
        // Watching the page as well lets a caption change inside it refit both page and window.
        page->installEventFilter(keeper);
    }
    // Fitting at once gives the window its size before any event arrives.
    keeper->Fit();
}

} // namespace corvane
