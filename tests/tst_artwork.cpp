// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

// Checks the exported pictures byte by byte: the player loads them with
// stock readers on every platform, so the containers must stay in the plain
// shapes they were drawn for (GIF87a without extensions, 24-bit icons, a
// 16-colour cursor, a baseline JPEG). The 2x set must be the same drawings at
// twice the size.

#include "Timetable.h"

#include <QtTest>

#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QString>

#include <cstdint>
#include <optional>

#ifndef KAVARDASHKA_ASSETS_DIR
#error "KAVARDASHKA_ASSETS_DIR must name the assets/ folder of the source tree"
#endif
#ifndef KAVARDASHKA_FILE_ICON
#error "KAVARDASHKA_FILE_ICON must name the Windows program file's icon"
#endif

namespace {

constexpr int kFrameCount = Timetable::kFrameCount;
constexpr QSize kFrameSize = Timetable::kFrameSize;

QString assetPath(const QString &name)
{
    return QString::fromUtf8(KAVARDASHKA_ASSETS_DIR) + QLatin1Char('/') + name;
}

QString frameName(int index)
{
    return QStringLiteral("frames/frame%1.gif").arg(index, 2, 10, QLatin1Char('0'));
}

// The 2x twin of a 1x picture: the frames, the banner and the icons are PNG there.
QString twoXName(const QString &oneX)
{
    QString name = QStringLiteral("2x/") + oneX;
    if (name.endsWith(QLatin1String(".gif")) || name.endsWith(QLatin1String(".ico")))
        name = name.left(name.size() - 4) + QStringLiteral(".png");
    return name;
}

QByteArray readAsset(const QString &name)
{
    QFile file(assetPath(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Bounds-checked little/big-endian reads; a read past the end leaves ok false
// so a truncated file fails the test instead of reading garbage.
class Bytes
{
public:
    explicit Bytes(const QByteArray &data)
        : m_data(data)
    {
    }

    bool ok() const { return m_ok; }
    qsizetype pos() const { return m_pos; }
    qsizetype size() const { return m_data.size(); }
    bool atEnd() const { return m_pos >= m_data.size(); }
    void seek(qsizetype pos) { m_pos = pos; }

    std::uint8_t u8()
    {
        if (m_pos >= m_data.size()) {
            m_ok = false;
            return 0;
        }
        return static_cast<std::uint8_t>(m_data[m_pos++]);
    }
    std::uint16_t le16()
    {
        const std::uint16_t lo = u8();
        return std::uint16_t(lo | (u8() << 8));
    }
    std::uint32_t le32()
    {
        const std::uint32_t lo = le16();
        return lo | (std::uint32_t(le16()) << 16);
    }
    std::uint16_t be16()
    {
        const std::uint16_t hi = u8();
        return std::uint16_t((hi << 8) | u8());
    }
    void skip(qsizetype n)
    {
        if (n < 0 || m_pos + n > m_data.size()) {
            m_ok = false;
            m_pos = m_data.size();
        } else {
            m_pos += n;
        }
    }

private:
    const QByteArray &m_data;
    qsizetype m_pos = 0;
    bool m_ok = true;
};

struct GifImage
{
    int left = 0, top = 0, width = 0, height = 0;
    bool localTable = false;
    bool interlaced = false;
};

struct GifLayout
{
    QString error; // empty when the block stream walked cleanly to the trailer
    QByteArray signature;
    int width = 0, height = 0;
    bool globalTable = false;
    int globalTableSize = 0;
    QList<GifImage> images;
    int extensions = 0;
    bool trailerIsLastByte = false;
};

// Skips a chain of data sub-blocks up to and including the zero terminator.
bool skipSubBlocks(Bytes &in)
{
    for (;;) {
        const int length = in.u8();
        if (!in.ok())
            return false;
        if (length == 0)
            return true;
        in.skip(length);
    }
}

GifLayout walkGif(const QByteArray &data)
{
    GifLayout gif;
    Bytes in(data);
    gif.signature = data.left(6);
    in.skip(6);
    gif.width = in.le16();
    gif.height = in.le16();
    const int packed = in.u8();
    in.skip(2); // background colour index, pixel aspect ratio
    gif.globalTable = packed & 0x80;
    if (gif.globalTable) {
        gif.globalTableSize = 1 << ((packed & 0x07) + 1);
        in.skip(3 * gif.globalTableSize);
    }
    if (!in.ok()) {
        gif.error = QStringLiteral("truncated header");
        return gif;
    }
    for (;;) {
        const qsizetype at = in.pos();
        const int introducer = in.u8();
        if (!in.ok()) {
            gif.error = QStringLiteral("no trailer before the end of the file");
            return gif;
        }
        if (introducer == 0x3B) {
            gif.trailerIsLastByte = in.atEnd();
            return gif;
        }
        if (introducer == 0x21) {
            ++gif.extensions;
            in.u8(); // label
            if (!skipSubBlocks(in)) {
                gif.error = QStringLiteral("truncated extension at %1").arg(at);
                return gif;
            }
        } else if (introducer == 0x2C) {
            GifImage image;
            image.left = in.le16();
            image.top = in.le16();
            image.width = in.le16();
            image.height = in.le16();
            const int flags = in.u8();
            image.localTable = flags & 0x80;
            image.interlaced = flags & 0x40;
            if (image.localTable)
                in.skip(3 * (1 << ((flags & 0x07) + 1)));
            in.u8(); // LZW minimum code size
            if (!in.ok() || !skipSubBlocks(in)) {
                gif.error = QStringLiteral("truncated image data at %1").arg(at);
                return gif;
            }
            gif.images.append(image);
        } else {
            gif.error = QStringLiteral("unknown block 0x%1 at %2")
                            .arg(introducer, 2, 16, QLatin1Char('0'))
                            .arg(at);
            return gif;
        }
    }
}

struct BitmapHeader
{
    std::uint32_t size = 0;
    std::int32_t width = 0, height = 0;
    std::uint16_t planes = 0, bitCount = 0;
    std::uint32_t compression = 0, colorsUsed = 0;
};

BitmapHeader readBitmapHeader(Bytes &in)
{
    BitmapHeader h;
    h.size = in.le32();
    h.width = std::int32_t(in.le32());
    h.height = std::int32_t(in.le32());
    h.planes = in.le16();
    h.bitCount = in.le16();
    h.compression = in.le32();
    in.skip(4 + 4 + 4); // image size, resolution
    h.colorsUsed = in.le32();
    in.skip(4); // important colours
    return h;
}

// Shared by .ico and .cur: the one-entry directory and the bitmap it points to.
struct IconFile
{
    std::uint16_t reserved = 0, type = 0, count = 0;
    int width = 0, height = 0, colorCount = 0;
    std::uint16_t planesOrHotX = 0, bitCountOrHotY = 0;
    std::uint32_t bytesInRes = 0, offset = 0;
    BitmapHeader bitmap;
    qsizetype fileSize = 0;
    bool ok = false;
};

IconFile readIconFile(const QByteArray &data)
{
    IconFile f;
    Bytes in(data);
    f.fileSize = data.size();
    f.reserved = in.le16();
    f.type = in.le16();
    f.count = in.le16();
    // A width or height byte of 0 means 256.
    f.width = in.u8();
    f.height = in.u8();
    if (f.width == 0)
        f.width = 256;
    if (f.height == 0)
        f.height = 256;
    f.colorCount = in.u8();
    in.u8(); // reserved
    f.planesOrHotX = in.le16();
    f.bitCountOrHotY = in.le16();
    f.bytesInRes = in.le32();
    f.offset = in.le32();
    in.seek(f.offset);
    f.bitmap = readBitmapHeader(in);
    f.ok = in.ok();
    return f;
}

// Row stride of a bottom-up DIB, padded to 32 bits.
int dibStride(int width, int bpp)
{
    return ((width * bpp + 31) / 32) * 4;
}

} // namespace

class TestArtwork : public QObject
{
    Q_OBJECT

private slots:
    void gifContainer_data();
    void gifContainer();
    void iconContainer_data();
    void iconContainer();
    void fileIconHasEverySize();
    void cursorContainer_data();
    void cursorContainer();
    void jpegIsBaseline_data();
    void jpegIsBaseline();
    void decodesWithQt_data();
    void decodesWithQt();
    void cursorTipIsAtHotSpot_data();
    void cursorTipIsAtHotSpot();
    void firstFrameIsBlankWhite_data();
    void firstFrameIsBlankWhite();
    void frameDiffersFromPrevious_data();
    void frameDiffersFromPrevious();
    void twoXIsTheSameDrawing_data();
    void twoXIsTheSameDrawing();
};

void TestArtwork::gifContainer_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    for (int i = 0; i < kFrameCount; ++i) {
        const QString name = frameName(i);
        QTest::addRow("%s is a plain GIF87a", qPrintable(name))
            << name << kFrameSize.width() << kFrameSize.height();
    }
    QTest::addRow("banner.gif is a plain 224x42 GIF87a")
        << QStringLiteral("banner.gif") << 224 << 42;
}

void TestArtwork::gifContainer()
{
    QFETCH(QString, file);
    QFETCH(int, width);
    QFETCH(int, height);

    const QByteArray data = readAsset(file);
    QVERIFY2(!data.isEmpty(), qPrintable(assetPath(file) + QStringLiteral(" is missing or empty")));
    const GifLayout gif = walkGif(data);

    QCOMPARE(gif.signature, QByteArray("GIF87a"));
    QVERIFY2(gif.error.isEmpty(), qPrintable(gif.error));
    QCOMPARE(gif.width, width);
    QCOMPARE(gif.height, height);
    QVERIFY(gif.globalTable);
    QCOMPARE(gif.globalTableSize, 256);
    QCOMPARE(gif.extensions, 0);
    QCOMPARE(gif.images.size(), 1);
    const GifImage &image = gif.images.first();
    QCOMPARE(image.left, 0);
    QCOMPARE(image.top, 0);
    QCOMPARE(image.width, width);
    QCOMPARE(image.height, height);
    QVERIFY(!image.localTable);
    QVERIFY(!image.interlaced);
    QVERIFY2(gif.trailerIsLastByte, "the 0x3B trailer must end the file");
}

void TestArtwork::iconContainer_data()
{
    QTest::addColumn<QString>("file");
    QTest::addRow("play.ico: one opaque 32x32 24-bit image") << QStringLiteral("play.ico");
    QTest::addRow("pause.ico: one opaque 32x32 24-bit image") << QStringLiteral("pause.ico");
    QTest::addRow("stop.ico: one opaque 32x32 24-bit image") << QStringLiteral("stop.ico");
    QTest::addRow("tv.ico: one opaque 32x32 24-bit image") << QStringLiteral("tv.ico");
}

void TestArtwork::iconContainer()
{
    QFETCH(QString, file);
    const QByteArray data = readAsset(file);
    QVERIFY2(!data.isEmpty(), qPrintable(assetPath(file) + QStringLiteral(" is missing or empty")));
    const IconFile ico = readIconFile(data);
    QVERIFY2(ico.ok, "truncated icon");

    QCOMPARE(ico.reserved, 0);
    QCOMPARE(ico.type, 1); // icon
    QCOMPARE(ico.count, 1);
    QCOMPARE(ico.width, 32);
    QCOMPARE(ico.height, 32);
    QCOMPARE(ico.colorCount, 0); // no palette at 24 bpp
    QCOMPARE(ico.bitCountOrHotY, 24);
    QCOMPARE(ico.bitmap.size, 40u);
    QCOMPARE(ico.bitmap.width, 32);
    QCOMPARE(ico.bitmap.height, 64); // colour bitmap and AND mask stacked
    QCOMPARE(ico.bitmap.planes, 1);
    QCOMPARE(ico.bitmap.bitCount, 24);
    QCOMPARE(ico.bitmap.compression, 0u); // BI_RGB

    const int xorSize = dibStride(32, 24) * 32;
    const int maskSize = dibStride(32, 1) * 32;
    QCOMPARE(ico.bytesInRes, std::uint32_t(40 + xorSize + maskSize));
    QCOMPARE(qsizetype(ico.offset) + ico.bytesInRes, ico.fileSize);

    // Buttons draw the icon as their face: any see-through pixel would show
    // the button behind it.
    const QByteArray mask = data.right(maskSize);
    QVERIFY2(mask.count('\0') == maskSize, "the AND mask must be all opaque");
}

void TestArtwork::fileIconHasEverySize()
{
    // What Explorer, the Start menu and the task bar pick from at 100 % to 200 %; the largest
    // is PNG, the rest plain opaque 24-bit bitmaps.
    const QList<int> sides{16, 20, 24, 32, 40, 48, 64, 256};
    QFile file(QString::fromUtf8(KAVARDASHKA_FILE_ICON));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    const QByteArray data = file.readAll();
    const QByteArray windowIcon = readAsset(QStringLiteral("tv.ico"));
    Bytes in(data);
    QCOMPARE(in.le16(), 0);
    QCOMPARE(in.le16(), 1); // icon
    QCOMPARE(int(in.le16()), int(sides.size()));
    QImageReader reader(file.fileName(), "ico");
    const QImage largest = [&] {
        QImageReader last(file.fileName(), "ico");
        last.jumpToImage(int(sides.size()) - 1);
        return last.read().convertToFormat(QImage::Format_RGB32);
    }();
    QCOMPARE(largest.size(), QSize(256, 256));
    qsizetype end = 6 + 16 * sides.size();
    for (int index = 0; index < sides.size(); ++index) {
        const int side = sides.at(index);
        in.seek(6 + 16 * index);
        const int width = in.u8(), height = in.u8();
        QCOMPARE(width == 0 ? 256 : width, side);
        QCOMPARE(height == 0 ? 256 : height, side);
        in.skip(2); // colour count, reserved
        QCOMPARE(in.le16(), 1); // planes
        QCOMPARE(in.le16(), 24);
        const std::uint32_t size = in.le32();
        const std::uint32_t offset = in.le32();
        QVERIFY(in.ok());
        QCOMPARE(qsizetype(offset), end); // one after the other, nothing between
        end = offset + size;
        QVERIFY2(end <= data.size(), "an entry runs past the end of the file");
        const QByteArray body = data.mid(offset, size);
        if (side == 256) {
            QVERIFY2(body.startsWith("\x89PNG\r\n\x1a\n"), "the 256 x 256 entry is not PNG");
        } else {
            Bytes bitmap(body);
            const BitmapHeader header = readBitmapHeader(bitmap);
            QCOMPARE(header.width, side);
            QCOMPARE(header.height, 2 * side);
            QCOMPARE(header.bitCount, 24);
            const int maskSize = dibStride(side, 1) * side;
            QCOMPARE(qsizetype(size), 40 + dibStride(side, 24) * side + maskSize);
            QVERIFY2(body.right(maskSize).count('\0') == maskSize, "a see-through pixel");
        }
        // The window's own icon is the 32 x 32 picture, bit for bit.
        if (side == 32)
            QVERIFY2(body == windowIcon.mid(6 + 16), "the 32 x 32 entry is not tv.ico's picture");

        // Each one the same drawing: close to the largest made as small.
        QVERIFY(reader.jumpToImage(index));
        const QImage image = reader.read().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(image.size(), QSize(side, side));
        const QImage reference
            = largest.scaled(image.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        double difference = 0;
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                const QRgb a = image.pixel(x, y);
                const QRgb b = reference.pixel(x, y);
                difference += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b))
                              + std::abs(qBlue(a) - qBlue(b));
            }
        }
        const double perChannel = difference / (3.0 * side * side);
        QVERIFY2(
            perChannel < 8.0,
            qPrintable(QStringLiteral("%1 x %1: mean difference %2").arg(side).arg(perChannel)));
    }
    QCOMPARE(end, data.size());
}

void TestArtwork::cursorContainer_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("side");
    QTest::addColumn<QPoint>("hotSpot");
    QTest::newRow("hand.cur: 32x32, hot spot (11, 4)")
        << QStringLiteral("hand.cur") << 32 << QPoint(11, 4);
    QTest::newRow("2x/hand.cur: 64x64, hot spot (22, 8)")
        << QStringLiteral("2x/hand.cur") << 64 << QPoint(22, 8);
}

void TestArtwork::cursorContainer()
{
    QFETCH(QString, file);
    QFETCH(int, side);
    QFETCH(QPoint, hotSpot);
    const QByteArray data = readAsset(file);
    QVERIFY2(!data.isEmpty(), "the cursor is missing or empty");
    const IconFile cur = readIconFile(data);
    QVERIFY2(cur.ok, "truncated cursor");

    QCOMPARE(cur.reserved, 0);
    QCOMPARE(cur.type, 2); // cursor
    QCOMPARE(cur.count, 1);
    QCOMPARE(cur.width, side);
    QCOMPARE(cur.height, side);
    QCOMPARE(cur.colorCount, 16);
    QCOMPARE(cur.planesOrHotX, hotSpot.x());
    QCOMPARE(cur.bitCountOrHotY, hotSpot.y());
    QCOMPARE(cur.bitmap.size, 40u);
    QCOMPARE(cur.bitmap.width, side);
    QCOMPARE(cur.bitmap.height, 2 * side);
    QCOMPARE(cur.bitmap.planes, 1);
    QCOMPARE(cur.bitmap.bitCount, 4);
    QCOMPARE(cur.bitmap.compression, 0u);
    QVERIFY(cur.bitmap.colorsUsed == 0 || cur.bitmap.colorsUsed == 16);

    const int paletteSize = 16 * 4;
    const int xorSize = dibStride(side, 4) * side;
    const int maskSize = dibStride(side, 1) * side;
    QCOMPARE(cur.bytesInRes, std::uint32_t(40 + paletteSize + xorSize + maskSize));
    QCOMPARE(qsizetype(cur.offset) + cur.bytesInRes, cur.fileSize);
}

void TestArtwork::jpegIsBaseline_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("size");
    QTest::newRow("about.jpg") << QStringLiteral("about.jpg") << QSize(426, 466);
    QTest::newRow("2x/about.jpg") << QStringLiteral("2x/about.jpg") << QSize(852, 932);
}

void TestArtwork::jpegIsBaseline()
{
    QFETCH(QString, file);
    QFETCH(QSize, size);
    const QByteArray data = readAsset(file);
    QVERIFY2(!data.isEmpty(), "the About background is missing or empty");
    Bytes in(data);
    QCOMPARE(in.be16(), 0xFFD8); // SOI

    std::optional<int> firstFrameMarker;
    int width = 0, height = 0;
    // Header segments up to the first scan; SOFn markers are C0..CF except
    // C4 (DHT), C8 (reserved) and CC (DAC).
    for (;;) {
        const int ff = in.u8();
        const int marker = in.u8();
        QVERIFY2(in.ok(), "no scan before the end of the file");
        QCOMPARE(ff, 0xFF);
        if (marker == 0xFF) { // fill byte
            in.seek(in.pos() - 1);
            continue;
        }
        if (marker == 0xDA) // SOS: entropy-coded data follows
            break;
        const qsizetype start = in.pos();
        const int length = in.be16();
        QVERIFY2(marker != 0xE1, "EXIF/XMP (APP1) must not be written");
        QVERIFY2(marker != 0xFE, "comments must not be written");
        const bool isFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8
                             && marker != 0xCC;
        if (isFrame && !firstFrameMarker) {
            firstFrameMarker = marker;
            in.u8(); // sample precision
            height = in.be16();
            width = in.be16();
        }
        in.seek(start);
        in.skip(length);
        QVERIFY2(in.ok(), "segment runs past the end of the file");
    }
    QVERIFY2(firstFrameMarker.has_value(), "no SOF marker before the scan");
    QCOMPARE(*firstFrameMarker, 0xC0); // baseline sequential
    QCOMPARE(QSize(width, height), size);
    QCOMPARE(data.right(2), QByteArray("\xFF\xD9", 2)); // EOI
}

void TestArtwork::decodesWithQt_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QSize>("size");
    for (int i = 0; i < kFrameCount; ++i) {
        const QString name = frameName(i);
        QTest::addRow("%s decodes as gif", qPrintable(name))
            << name << QByteArray("gif") << kFrameSize;
        QTest::addRow("%s decodes as png", qPrintable(twoXName(name)))
            << twoXName(name) << QByteArray("png") << kFrameSize * 2;
    }
    QTest::addRow("2x/banner.png decodes as png")
        << QStringLiteral("2x/banner.png") << QByteArray("png") << QSize(448, 84);
    QTest::addRow("banner.gif decodes as gif")
        << QStringLiteral("banner.gif") << QByteArray("gif") << QSize(224, 42);
    for (const char *icon : {"play", "pause", "stop", "tv"}) {
        QTest::addRow("%s.ico decodes as ico", icon)
            << QStringLiteral("%1.ico").arg(QLatin1String(icon)) << QByteArray("ico")
            << QSize(32, 32);
        QTest::addRow("2x/%s.png decodes as png", icon)
            << QStringLiteral("2x/%1.png").arg(QLatin1String(icon)) << QByteArray("png")
            << QSize(64, 64);
    }
    QTest::addRow("2x/hand.cur decodes as cur")
        << QStringLiteral("2x/hand.cur") << QByteArray("cur") << QSize(64, 64);
    QTest::addRow("2x/about.jpg decodes as jpeg")
        << QStringLiteral("2x/about.jpg") << QByteArray("jpeg") << QSize(852, 932);
    QTest::addRow("hand.cur decodes as cur")
        << QStringLiteral("hand.cur") << QByteArray("cur") << QSize(32, 32);
    QTest::addRow("about.jpg decodes as jpeg")
        << QStringLiteral("about.jpg") << QByteArray("jpeg") << QSize(426, 466);
}

void TestArtwork::decodesWithQt()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, format);
    QFETCH(QSize, size);

    QImageReader reader(assetPath(file), format);
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(file + QStringLiteral(": ") + reader.errorString()));
    QCOMPARE(image.size(), size);
}

void TestArtwork::cursorTipIsAtHotSpot_data()
{
    cursorContainer_data();
}

void TestArtwork::cursorTipIsAtHotSpot()
{
    // The hot spot only works if the fingertip's top pixel sits on it: solid
    // and dark (outline), with nothing drawn above it in that column.
    QFETCH(QString, file);
    QFETCH(QPoint, hotSpot);
    QImageReader reader(assetPath(file), "cur");
    const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32);
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    const QColor tip = image.pixelColor(hotSpot);
    QCOMPARE(tip.alpha(), 255);
    QVERIFY2(tip.lightness() < 64, "the fingertip outline should be dark");
    for (int y = 0; y < hotSpot.y(); ++y)
        QVERIFY2(image.pixelColor(hotSpot.x(), y).alpha() == 0,
                 qPrintable(QStringLiteral("(%1, %2) should be clear").arg(hotSpot.x()).arg(y)));
    QVERIFY2(image.pixelColor(0, 0).alpha() == 0, "the cursor needs a see-through background");
}

void TestArtwork::firstFrameIsBlankWhite_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("1x") << frameName(0);
    QTest::newRow("2x") << twoXName(frameName(0));
}

void TestArtwork::firstFrameIsBlankWhite()
{
    QFETCH(QString, file);
    QImageReader reader(assetPath(file));
    const QImage image = reader.read().convertToFormat(QImage::Format_RGB32);
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qRgb(qRed(line[x]), qGreen(line[x]), qBlue(line[x])) != qRgb(255, 255, 255))
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) is not white").arg(x).arg(y)));
        }
    }
}

void TestArtwork::frameDiffersFromPrevious_data()
{
    QTest::addColumn<int>("index");
    for (int i = 1; i < kFrameCount; ++i)
        QTest::addRow("frame%02d differs from frame%02d", i, i - 1) << i;
}

void TestArtwork::frameDiffersFromPrevious()
{
    QFETCH(int, index);
    const auto decode = [](int i) {
        return QImageReader(assetPath(frameName(i)), "gif")
            .read()
            .convertToFormat(QImage::Format_RGB32);
    };
    const QImage previous = decode(index - 1);
    const QImage current = decode(index);
    QVERIFY(!previous.isNull());
    QVERIFY(!current.isNull());
    QVERIFY2(current != previous, "a repeated frame adds nothing to the cartoon");
}

void TestArtwork::twoXIsTheSameDrawing_data()
{
    QTest::addColumn<QString>("file");
    for (int i = 0; i < kFrameCount; ++i)
        QTest::newRow(qPrintable(frameName(i))) << frameName(i);
    for (const char *name :
         {"banner.gif", "play.ico", "pause.ico", "stop.ico", "tv.ico", "hand.cur", "about.jpg"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestArtwork::twoXIsTheSameDrawing()
{
    // Halved, the 2x picture must come close to the 1x one everywhere: a twin drawn from
    // another source, shifted or cropped differs by far more than the rendering's own detail.
    QFETCH(QString, file);
    const QString twin = twoXName(file);
    const QImage oneX = QImage(assetPath(file)).convertToFormat(QImage::Format_ARGB32);
    const QImage twoX = QImage(assetPath(twin)).convertToFormat(QImage::Format_ARGB32);
    QVERIFY2(!oneX.isNull() && !twoX.isNull(), qPrintable(twin));
    QCOMPARE(twoX.size(), oneX.size() * 2);
    const QImage halved = twoX.scaled(oneX.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    double difference = 0;
    for (int y = 0; y < oneX.height(); ++y) {
        for (int x = 0; x < oneX.width(); ++x) {
            const QRgb a = oneX.pixel(x, y);
            const QRgb b = halved.pixel(x, y);
            difference += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b))
                          + std::abs(qBlue(a) - qBlue(b)) + std::abs(qAlpha(a) - qAlpha(b));
        }
    }
    const double perChannel = difference / (4.0 * oneX.width() * oneX.height());
    QVERIFY2(perChannel < 2.0, qPrintable(QStringLiteral("mean difference %1").arg(perChannel)));
}

QTEST_GUILESS_MAIN(TestArtwork)
#include "tst_artwork.moc"
