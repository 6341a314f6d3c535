// Test support: small pictures made in the test itself (colour, grayscale, damaged, not a
// picture), written to real files.
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QPair>
#include <QString>
#include <QtEndian>

#include "tests/support/files.h"

namespace marrowlake {

// A JPEG segment: its marker, its length (the payload's and its own two bytes, big-endian) and
// the payload.
inline QByteArray Segment(int marker, const QByteArray& payload) {
    const qsizetype length = payload.size() + 2;
    QByteArray segment("\xFF");
    segment.append(static_cast<char>(marker));
    segment.append(static_cast<char>((length >> 8) & 0xFF))
        .append(static_cast<char>(length & 0xFF));
    return segment + payload;
}

// The JPEG with segments put right after its start-of-image marker.
inline QByteArray WithSegments(const QByteArray& jpeg, const QByteArray& segments) {
    return jpeg.left(2) + segments + jpeg.mid(2);
}

// The text of the JPEG's first comment segment (what a tool copies from one file into another);
// empty when it has none.
inline QByteArray FirstComment(const QByteArray& jpeg) {
    const qsizetype at = jpeg.indexOf(QByteArray("\xFF\xFE", 2));
    if (at < 0 || at + 4 > jpeg.size()) {
        return {};
    }
    const int length = qFromBigEndian<quint16>(jpeg.constData() + at + 2);
    return jpeg.mid(at + 4, length - 2);
}

// The segments of a JPEG before its first scan, as (marker, payload), in file order.
inline QList<QPair<int, QByteArray>> SegmentsBeforeScan(const QByteArray& jpeg) {
    QList<QPair<int, QByteArray>> segments;
    int at = 2;
    while (at + 4 <= jpeg.size() && static_cast<uchar>(jpeg[at]) == 0xFF) {
        const int marker = static_cast<uchar>(jpeg[at + 1]);
        const int length = qFromBigEndian<quint16>(jpeg.constData() + at + 2);
        if (marker == 0xDA) {
            break;
        }
        segments.append({marker, jpeg.mid(at + 4, length - 2)});
        at += 2 + length;
    }
    return segments;
}

// A JPEG of the given size with some structure in it (a gradient and a disc), so that it is not
// trivially compressible. Grayscale pictures are written as one-component JPEGs.
inline QByteArray MakeJpeg(int width, int height, bool grayscale = false, int quality = 90) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.setPixelColor(x, y, QColor((x * 255) / width, (y * 255) / height, (x ^ y) & 255));
        }
    }
    {
        QPainter painter(&image);
        painter.setBrush(Qt::yellow);
        painter.drawEllipse(QPoint(width / 2, height / 2), width / 4, height / 4);
    }
    if (grayscale) {
        image = image.convertToFormat(QImage::Format_Grayscale8);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", quality);
    return bytes;
}

// The JPEG with a comment segment holding text put right after its start-of-image marker: with
// the mark's text, a thumbnail of ours as far as the run can tell.
inline QByteArray WithComment(const QByteArray& jpeg, const QByteArray& text) {
    return WithSegments(jpeg, Segment(0xFE, text));
}

// The JPEG with three stray bytes before its first quantisation table, which the decoder skips
// with a warning ("extraneous bytes before marker").
inline QByteArray WithStrayBytes(const QByteArray& jpeg) {
    const qsizetype tables = jpeg.indexOf("\xFF\xDB");
    return tables < 0 ? QByteArray() : jpeg.left(tables) + "\x01\x02\x03" + jpeg.mid(tables);
}

// The JPEG with `count` metadata segments (APP1, not EXIF) of `length` bytes each, length field
// included, right after its start-of-image marker.
inline QByteArray WithMetadataSegments(const QByteArray& jpeg, int count, int length) {
    const QByteArray name("http://ns.example/filler/");
    const QByteArray segment = Segment(0xE1, name + QByteArray(length - 2 - name.size(), 'm'));
    return WithSegments(jpeg, segment.repeated(count));
}

}  // namespace marrowlake
