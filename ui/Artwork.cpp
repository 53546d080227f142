// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#include "Artwork.h"

#include "FrameSchedule.h"

#include <QFile>
#include <QImageReader>
#include <QPixmap>
#include <QtEndian>

namespace Artwork {

namespace {

// `name` is read as Latin-1, which suits the plain ASCII file names passed below; a name with
// other letters would give a wrong path.
QString resource(const char *name)
{
    return QStringLiteral(":/artwork/") + QLatin1String(name);
}

// A .cur file's first directory entry keeps the hot spot where an icon keeps planes and depth.
QPoint cursorHotSpot(const QString &path)
{
    // The directory header takes 6 bytes and the entry's width, height, colour count and reserved
    // byte 4 more, so x sits in bytes 10-11 and y in 12-13.
    constexpr qsizetype kHotSpotOffset = 6 + 4;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray head = file.read(kHotSpotOffset + 4);
    // A missing or short file gives (0, 0), the picture's top-left corner, rather than an error.
    if (head.size() < kHotSpotOffset + 4)
        return {};
    const auto *bytes = reinterpret_cast<const uchar *>(head.constData());
    return {qFromLittleEndian<quint16>(bytes + kHotSpotOffset),
            qFromLittleEndian<quint16>(bytes + kHotSpotOffset + 2)};
}

} // namespace

QString framePath(int frame)
{
    // Pads to at least two digits: 7 gives frame07.gif, 12 gives frame12.gif. The number isn't
    // checked against the frame count.
    return QStringLiteral(":/artwork/frames/frame%1.gif").arg(frame, 2, 10, QLatin1Char('0'));
}

QString bannerPath()
{
    return resource("banner.gif");
}
QString playPath()
{
    return resource("play.ico");
}
QString pausePath()
{
    return resource("pause.ico");
}
QString stopPath()
{
    return resource("stop.ico");
}
QString iconPath()
{
    return resource("tv.ico");
}
QString handCursorPath()
{
    return resource("hand.cur");
}
QString aboutBackgroundPath()
{
    return resource("about.jpg");
}

QStringList allPaths()
{
    QStringList paths;
    // Frames count from zero, so the last is kFrameCount - 1. A picture added to the getters above
    // must be added here too, or unreadable() will not check it.
    for (int frame = 0; frame < FrameSchedule::kFrameCount; ++frame)
        paths << framePath(frame);
    paths << bannerPath() << playPath() << pausePath() << stopPath() << iconPath()
          << handCursorPath() << aboutBackgroundPath();
    return paths;
}

QStringList unreadable()
{
    QStringList bad;
    for (const QString &path : allPaths()) {
        QImageReader reader(path);
        // A missing file fails here as well; damage beyond the header goes unnoticed.
        if (!reader.canRead() || !reader.size().isValid())
            bad << path;
    }
    return bad;
}

QCursor handCursor()
{
    const QString path = handCursorPath();
    const QPoint hotSpot = cursorHotSpot(path);
    // The hot spot is passed separately because a QPixmap holds only pixels. QPixmap needs the GUI
    // application object to exist first.
    return QCursor(QPixmap(path), hotSpot.x(), hotSpot.y());
}

} // namespace Artwork
