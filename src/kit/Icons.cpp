// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/Icons.h"

#include <QIconEngine>
#include <QPainter>
#include <QSvgRenderer>

#include <map>
#include <memory>

namespace corvane {

namespace {

// Draws the scalable file at the sizes that are asked for, once each. Drawing every size for every picture up
// front took a fifth of the program's start. With no sizes of its own to offer, a window's icon is handed to the
// X11 window manager in the four sizes Qt picks for scalable icons.
class DrawnIconEngine : public QIconEngine
{
public:
    DrawnIconEngine() : m_renderer(std::make_shared<QSvgRenderer>(QStringLiteral(":/corvane/icon.svg"))) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override
    {
        // An empty room would make the renderer fill the whole device instead.
        if (!rect.isEmpty()) {
            m_renderer->render(painter, Square(rect));
        }
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        if (size.isEmpty()) {
            return {};
        }
        const auto key = std::make_pair(size.width(), size.height());
        auto found = m_drawn.find(key);
        if (found == m_drawn.end()) {
            QPixmap pixmap(size);
            pixmap.fill(Qt::transparent);
            QPainter painter(&pixmap);
            m_renderer->render(&painter, Square(QRect(QPoint(0, 0), size)));
            painter.end();
            found = m_drawn.emplace(key, pixmap).first;
        }
        return found->second;
    }

    QIconEngine* clone() const override { return new DrawnIconEngine(*this); }
    QString key() const override { return QStringLiteral("corvane-drawn"); }

private:
    // The drawing is round: a room that is not square, as a panel's tray slot may be, gets it in its middle.
    static QRectF Square(const QRect& room)
    {
        const int side = qMin(room.width(), room.height());
        // Whole pixels: a half-pixel offset would blur a small tray icon.
        return QRectF(room.x() + (room.width() - side) / 2, room.y() + (room.height() - side) / 2, side, side);
    }

    std::shared_ptr<QSvgRenderer> m_renderer;
    std::map<std::pair<int, int>, QPixmap> m_drawn;
};

} // namespace

QIcon CorvaneIcon()
{
    return QIcon(new DrawnIconEngine());
}

} // namespace corvane
