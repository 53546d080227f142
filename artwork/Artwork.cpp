// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

#include "Artwork.h"

#include "CursorPicture.h"
#include "FrameSchedule.h"
#include "PictureIconEngine.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageIOPlugin>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonObject>
#include <QPixmap>
#include <QPluginLoader>
#include <QtEndian>

#include <cmath>

namespace Artwork {

namespace {

ScaledPicture picture(const char *oneX, const char *twoX)
{
    return {QStringLiteral(":/artwork/") + QLatin1String(oneX),
            QStringLiteral(":/artwork/2x/") + QLatin1String(twoX)};
}

// A .cur file's first directory entry keeps the hot spot where an icon keeps planes and depth.
QPoint cursorHotSpot(const QString &path)
{
    constexpr qsizetype kHotSpotOffset = 6 + 4;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray head = file.read(kHotSpotOffset + 4);
    if (head.size() < kHotSpotOffset + 4)
        return {};
    const auto *bytes = reinterpret_cast<const uchar *>(head.constData());
    return {qFromLittleEndian<quint16>(bytes + kHotSpotOffset),
            qFromLittleEndian<quint16>(bytes + kHotSpotOffset + 2)};
}

// The formats that Qt's image plugins name, from their metadata: reading it loads none of them,
// where QImageReader::supportedImageFormats() loads them all.
QByteArrayList pluginFormats()
{
    QByteArrayList formats;
    const auto take = [&formats](const QJsonObject &meta) {
        if (meta.value(QLatin1String("IID")).toString()
            != QLatin1String(QImageIOHandlerFactoryInterface_iid))
            return;
        const QJsonArray keys = meta.value(QLatin1String("MetaData"))
                                    .toObject()
                                    .value(QLatin1String("Keys"))
                                    .toArray();
        for (const QJsonValue &key : keys)
            formats << key.toString().toLower().toLatin1();
    };
    for (const QStaticPlugin &plugin : QPluginLoader::staticPlugins())
        take(plugin.metaData());
    for (const QString &path : QCoreApplication::libraryPaths()) {
        const QDir dir(path + QLatin1String("/imageformats"));
        for (const QString &file : dir.entryList(QDir::Files))
            take(QPluginLoader(dir.filePath(file)).metaData());
    }
    return formats;
}

} // namespace

ScaledPicture frame(int frame)
{
    const QString name = QStringLiteral("frames/frame%1").arg(frame, 2, 10, QLatin1Char('0'));
    return {QStringLiteral(":/artwork/%1.gif").arg(name),
            QStringLiteral(":/artwork/2x/%1.png").arg(name)};
}

ScaledPicture banner()
{
    return picture("banner.gif", "banner.png");
}
ScaledPicture play()
{
    return picture("play.ico", "play.png");
}
ScaledPicture pause()
{
    return picture("pause.ico", "pause.png");
}
ScaledPicture stop()
{
    return picture("stop.ico", "stop.png");
}
ScaledPicture icon()
{
    return picture("tv.ico", "tv.png");
}
ScaledPicture handCursorPicture()
{
    return picture("hand.cur", "hand.cur");
}
ScaledPicture aboutBackground()
{
    return picture("about.jpg", "about.jpg");
}

QStringList allPaths()
{
    QStringList paths;
    for (int index = 0; index < FrameSchedule::kFrameCount; ++index)
        paths << frame(index).paths();
    for (const ScaledPicture &each :
         {banner(), play(), pause(), stop(), icon(), handCursorPicture(), aboutBackground()})
        paths << each.paths();
    return paths;
}

QByteArrayList missingReaders()
{
    QByteArrayList needed;
    for (const QString &path : allPaths()) {
        const QByteArray format = path.section(QLatin1Char('.'), -1).toLatin1();
        if (!needed.contains(format))
            needed << format;
    }
    QByteArrayList readable = pluginFormats();
    // What QtGui reads by itself, as it was built.
#if QT_CONFIG(imageformat_png)
    readable << "png";
#endif
    QByteArrayList missing;
    for (const QByteArray &format : needed) {
        if (!readable.contains(format))
            missing << format;
    }
    return missing;
}

QIcon windowIcon()
{
    return QIcon(new PictureIconEngine(icon(), kIconSize,
                                       PictureIconEngine::OneX | PictureIconEngine::TwoX));
}

QIcon windowIcon(qreal ratio)
{
    return QIcon(new PictureIconEngine(
        icon(), kIconSize, ratio > 1.0 ? PictureIconEngine::TwoX : PictureIconEngine::OneX));
}

QCursor handCursor(qreal ratio)
{
    const ScaledPicture hand = handCursorPicture();
    const QString &path = hand.path(ratio);
    const QSize drawn = QImageReader(path).size();
    // The file's own size and hot spot, scaled to the ratio where it falls between the two.
    const qreal scale = ratio / (ratio > 1.0 ? 2.0 : 1.0);
    const QSize size(static_cast<int>(std::lround(drawn.width() * scale)),
                     static_cast<int>(std::lround(drawn.height() * scale)));
    QPixmap pixmap = QPixmap::fromImage(hand.image(size, ratio));
    if (CursorPicture::carriesRatio()) {
        pixmap.setDevicePixelRatio(ratio);
        const QPoint hotSpot = cursorHotSpot(path) / (ratio > 1.0 ? 2.0 : 1.0);
        return QCursor(pixmap, hotSpot.x(), hotSpot.y());
    }
    const QPoint hotSpot = cursorHotSpot(path) * scale;
    return QCursor(pixmap, hotSpot.x(), hotSpot.y());
}

} // namespace Artwork
