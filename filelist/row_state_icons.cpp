/*
 * Paints the row state icons in code: each state's lambda draws into a fresh 16-pixel transparent
 * pixmap through Draw, which wraps the result as an icon. A new picture is drawn on every call;
 * nothing is kept between calls.
 */
#include "filelist/row_state_icons.h"

#include <functional>

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace marrowlake {

namespace {

constexpr int kSide = 16;

// The transparent fill leaves only the strokes visible on any row colour, and the painter is ended
// before the pixmap is wrapped so all drawing is finished.
QIcon Draw(const std::function<void(QPainter&)>& draw) {
    QPixmap picture(kSide, kSide);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter);
    painter.end();
    return QIcon(picture);
}

}  // namespace

QIcon RowStateIcon(FileState state) {
    switch (state) {
        case FileState::None:
            return {};
        case FileState::Waiting:  // an empty ring: in the batch, not begun
            return Draw([](QPainter& painter) {
                painter.setPen(QPen(QColor(0x80, 0x80, 0x80), 1.5));
                // A 9-pixel square from 3.5 centres the ring on 8,8, the middle of the 16-pixel
                // side.
                painter.drawEllipse(QRectF(3.5, 3.5, 9, 9));
            });
        case FileState::Converting:  // a half-filled ring: under way
            return Draw([](QPainter& painter) {
                const QRectF ring(3.5, 3.5, 9, 9);
                painter.setPen(QPen(QColor(0x20, 0x60, 0xc0), 1.5));
                painter.drawEllipse(ring);
                painter.setBrush(QColor(0x20, 0x60, 0xc0));
                // Qt counts these angles in sixteenths of a degree: the pie starts at 90 degrees,
                // the top, and sweeps -180, clockwise, so the right half is filled.
                painter.drawPie(ring, 90 * 16, -180 * 16);
            });
        case FileState::Converted:  // a green tick
            return Draw([](QPainter& painter) {
                painter.setPen(QPen(QColor(0x1a, 0x8a, 0x2e), 2.2, Qt::SolidLine, Qt::RoundCap,
                                    Qt::RoundJoin));
                QPainterPath tick;
                tick.moveTo(3, 8.5);
                tick.lineTo(6.5, 12);
                tick.lineTo(13, 4);
                painter.drawPath(tick);
            });
        case FileState::UpToDate:  // a grey tick in a ring: done before, left as it was
            return Draw([](QPainter& painter) {
                const QColor grey(0x70, 0x80, 0x70);
                painter.setPen(QPen(grey, 1.2));
                // A wider ring, from 1.5 to 14.5 and still centred on 8,8, frames the smaller
                // tick.
                painter.drawEllipse(QRectF(1.5, 1.5, 13, 13));
                painter.setPen(QPen(grey, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                QPainterPath tick;
                tick.moveTo(4.5, 8.5);
                tick.lineTo(7, 11);
                tick.lineTo(11.5, 5.5);
                painter.drawPath(tick);
            });
        case FileState::NotConverted:  // a red cross
            return Draw([](QPainter& painter) {
                painter.setPen(QPen(QColor(0xc0, 0x20, 0x20), 2.2, Qt::SolidLine, Qt::RoundCap));
                painter.drawLine(QPointF(4, 4), QPointF(12, 12));
                painter.drawLine(QPointF(12, 4), QPointF(4, 12));
            });
    }
    // Reached only by a value outside the listed states; it yields an empty icon like None.
    return {};
}

}  // namespace marrowlake
