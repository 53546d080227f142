// SPDX-FileCopyrightText: 2026 Kavardashka developers
// SPDX-License-Identifier: MIT

// The windows drawn at every scale from 1 to 3: borders, the progress bar and the separator on
// whole device pixels and even on all sides, and the pictures, icon and cursor of each scale.

#include "Artwork.h"
#include "PictureBox.h"
#include "PlayerDriver.h"
#include "ProgressBarLayout.h"
#include "ProgressShape.h"
#include "Timetable.h"
#include "frmAbout.h"
#include "frmMain.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPluginLoader>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <memory>

namespace {

// The widget drawn as on a screen of the given scale, over a colour that none of it uses.
QImage renderAt(QWidget &widget, qreal scale)
{
    QImage image(QSize(qCeil(widget.width() * scale), qCeil(widget.height() * scale)),
                 QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(QColor(0, 255, 0));
    widget.render(&image);
    return image;
}

int device(double logical, qreal scale)
{
    return static_cast<int>(std::lround(logical * scale));
}

// How many pixels of `colour` follow one another from `from`, stepping by `step`.
int run(const QImage &image, QPoint from, QPoint step, const QColor &colour)
{
    int count = 0;
    for (QPoint at = from; image.rect().contains(at) && image.pixel(at) == colour.rgb(); at += step)
        ++count;
    return count;
}

void addScales()
{
    QTest::addColumn<qreal>("scale");
    for (int quarter = 4; quarter <= 12; ++quarter)
        QTest::addRow("%.2f", quarter / 4.0) << quarter / 4.0;
}

} // namespace

class TestScale : public QObject
{
    Q_OBJECT

private slots:
    void everyPictureIsBuiltInAtBothScales();
    void picturesDecodeAsQtReadsThem();
    void readersMissingFromThePluginsAreNamed();
    void init();
    void cleanup();

    void buttonBordersAreEven_data();
    void buttonBordersAreEven();
    void progressBarAndSeparatorSitOnDevicePixels_data();
    void progressBarAndSeparatorSitOnDevicePixels();
    void cursorAndIconFollowTheScale_data();
    void cursorAndIconFollowTheScale();
    void windowIconServesEverySize_data();
    void windowIconServesEverySize();

private:
    std::unique_ptr<frmMain> m_window;
};

void TestScale::everyPictureIsBuiltInAtBothScales()
{
    QVERIFY(Artwork::missingReaders().isEmpty());
    const QStringList paths = Artwork::allPaths();
    QCOMPARE(paths.size(), 2 * (Timetable::kFrameCount + 7));
    for (const QString &path : paths) {
        QImageReader reader(path);
        QVERIFY2(reader.canRead(), qPrintable(path));
    }
    // The 2x pictures are the 1x ones at twice the size.
    for (const ScaledPicture &picture :
         {Artwork::frame(0), Artwork::banner(), Artwork::play(), Artwork::icon(),
          Artwork::handCursorPicture(), Artwork::aboutBackground()})
        QCOMPARE(QImageReader(picture.path(2.0)).size(),
                 QImageReader(picture.path(1.0)).size() * 2);
}

void TestScale::picturesDecodeAsQtReadsThem()
{
    for (const QString &path : Artwork::allPaths()) {
        QImage qt(path);
        QVERIFY2(!qt.isNull(), qPrintable(path));
        qt = qt.convertToFormat(qt.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                     : QImage::Format_RGB32);
        QCOMPARE(ScaledPicture(path, path).image(qt.size(), 1.0), qt);
    }
}

void TestScale::readersMissingFromThePluginsAreNamed()
{
    if (!QPluginLoader::staticPlugins().isEmpty())
        QSKIP("the image readers are built into this program");
    const QStringList paths = QCoreApplication::libraryPaths();
    const QTemporaryDir empty;
    QCoreApplication::setLibraryPaths({empty.path()});
    const QByteArrayList missing = Artwork::missingReaders();
    QCoreApplication::setLibraryPaths(paths);
    QCOMPARE(missing, QByteArrayList({"gif", "ico", "cur", "jpg"}));
}

void TestScale::init()
{
    m_window = std::make_unique<frmMain>();
}

void TestScale::cleanup()
{
    m_window.reset();
}

void TestScale::buttonBordersAreEven_data()
{
    addScales();
}

void TestScale::buttonBordersAreEven()
{
    QFETCH(qreal, scale);
    PlayerDriver driver(*m_window);
    // Play sunken, beside the flat Pause: both looks, and the place where two borders meet.
    driver.play()->setBorder(PictureBox::Border::Sunken);
    const QImage image = renderAt(*m_window, scale);
    const int line = std::max(1, device(1, scale));

    for (PictureBox *button : {driver.play(), driver.pause(), driver.stop()}) {
        const QRect place = button->geometry();
        const QPoint topLeft(device(place.left(), scale), device(place.top(), scale));
        const QPoint bottomRight(device(place.left() + place.width(), scale) - 1,
                                 device(place.top() + place.height(), scale) - 1);
        const QPoint middle = (topLeft + bottomRight) / 2;
        const bool sunken = button->border() == PictureBox::Border::Sunken;
        const QColor topLeftColour
            = sunken ? button->palette().dark().color() : button->palette().windowText().color();
        const QColor bottomRightColour
            = sunken ? button->palette().light().color() : button->palette().windowText().color();
        const QByteArray name = button->objectName().toLatin1();
        QVERIFY2(run(image, {middle.x(), topLeft.y()}, {0, 1}, topLeftColour) == line, name);
        QVERIFY2(run(image, {topLeft.x(), middle.y()}, {1, 0}, topLeftColour) == line, name);
        QVERIFY2(run(image, {middle.x(), bottomRight.y()}, {0, -1}, bottomRightColour) == line,
                 name);
        QVERIFY2(run(image, {bottomRight.x(), middle.y()}, {-1, 0}, bottomRightColour) == line,
                 name);
        // The line ends where the button does: nothing of it spills outside.
        QVERIFY2(image.pixelColor(topLeft.x(), topLeft.y() - 1) != topLeftColour, name);
        QVERIFY2(image.pixelColor(middle.x(), bottomRight.y() + 1) != bottomRightColour, name);
    }
    // Play and Pause touch: the sunken light edge and the flat line side by side, neither over
    // the other.
    const int y = device(237, scale);
    const int meet = device(36, scale);
    QCOMPARE(run(image, {meet - 1, y}, {-1, 0}, driver.play()->palette().light().color()), line);
    QCOMPARE(run(image, {meet, y}, {1, 0}, QColor(Qt::black)), line);
}

void TestScale::progressBarAndSeparatorSitOnDevicePixels_data()
{
    addScales();
}

void TestScale::progressBarAndSeparatorSitOnDevicePixels()
{
    QFETCH(qreal, scale);
    PlayerDriver driver(*m_window);
    // Past halfway, 111.87 px: a fraction of a device pixel at every scale.
    constexpr float kTwips = 1678.0F;
    driver.progress()->setWidthTwips(kTwips);
    const QImage main = renderAt(*m_window, scale);
    const QColor blue = ProgressBarLayout::kColour;
    const int top = device(ProgressBarLayout::kTop, scale);
    const int height = device(ProgressBarLayout::kTop + ProgressBarLayout::kHeight, scale) - top;
    const int width = device(kTwips / 15.0, scale);
    // The same solid rectangle at every column: no row or column half drawn.
    for (int x : {0, width / 2, width - 1}) {
        QCOMPARE(run(main, {x, top}, {0, 1}, blue), height);
        QVERIFY(main.pixelColor(x, top - 1) != blue);
    }
    QCOMPARE(run(main, {0, top + height / 2}, {1, 0}, blue), width);

    frmAbout about(m_window.get());
    const QImage dialog = renderAt(about, scale);
    const QColor grey(128, 128, 128);
    const QColor white(255, 255, 255);
    const int lineTop = device(400, scale);
    const int greyRows = device(401, scale) - lineTop;
    const int whiteRows = device(402, scale) - lineTop - greyRows;
    for (int x : {10, 200, 410}) {
        const int at = device(x, scale);
        QCOMPARE(run(dialog, {at, lineTop}, {0, 1}, grey), greyRows);
        QCOMPARE(run(dialog, {at, lineTop + greyRows}, {0, 1}, white), whiteRows);
    }
    QVERIFY(greyRows >= 1);
    QVERIFY(whiteRows >= 1);
}

void TestScale::cursorAndIconFollowTheScale_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("side");
    QTest::addColumn<QPoint>("hotSpot");
    QTest::newRow("1: the 1x hand") << 1.0 << 32 << QPoint(11, 4);
    QTest::newRow("1.5: the 2x hand made smaller") << 1.5 << 48 << QPoint(17, 6);
    QTest::newRow("2: the 2x hand") << 2.0 << 64 << QPoint(22, 8);
}

void TestScale::cursorAndIconFollowTheScale()
{
    QFETCH(qreal, ratio);
    QFETCH(int, side);
    QFETCH(QPoint, hotSpot);
    const QCursor cursor = Artwork::handCursor(ratio);
    QCOMPARE(cursor.pixmap().size(), QSize(side, side));
    // Qt's Windows and Wayland plugins scale a cursor by its picture's ratio, and take its hot
    // spot in device-independent pixels; xcb (and offscreen) take both in the picture's pixels.
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("windows") || platform.startsWith(QLatin1String("wayland"))) {
        QCOMPARE(cursor.pixmap().devicePixelRatio(), ratio);
        QCOMPARE(cursor.hotSpot(), QPoint(11, 4));
    } else {
        QCOMPARE(cursor.pixmap().devicePixelRatio(), 1.0);
        QCOMPARE(cursor.hotSpot(), hotSpot);
    }

    // The window icon at the same ratio comes from the drawing of that size, not an enlargement.
    const QIcon icon = Artwork::windowIcon();
    const QImage shown = icon.pixmap(QSize(32, 32), ratio).toImage();
    QCOMPARE(shown.size(), QSize(32, 32) * ratio);
    QImage drawn = QImage(Artwork::icon().path(ratio))
                       .convertToFormat(shown.format())
                       .scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    drawn.setDevicePixelRatio(ratio);
    QCOMPARE(shown, drawn);
}

void TestScale::windowIconServesEverySize_data()
{
    QTest::addColumn<QString>("drawings"); // the window icon's: both, or the one for a ratio
    QTest::addColumn<int>("asked");
    QTest::addColumn<int>("side");
    QTest::addColumn<int>("from"); // which drawing it is made from: 1x or 2x
    QTest::addColumn<QList<QSize>>("offered");

    const QList<QSize> both{{32, 32}, {64, 64}};
    // The smallest drawing that covers the size, made smaller; the largest as it is.
    QTest::newRow("both, 16: the 1x made smaller") << "both" << 16 << 16 << 1 << both;
    QTest::newRow("both, 32: the 1x") << "both" << 32 << 32 << 1 << both;
    QTest::newRow("both, 33: the 2x made smaller") << "both" << 33 << 33 << 2 << both;
    QTest::newRow("both, 64: the 2x") << "both" << 64 << 64 << 2 << both;
    QTest::newRow("both, 256: the 2x as it is") << "both" << 256 << 64 << 2 << both;
    // The first window's icon: only the drawing its scale takes.
    QTest::newRow("1x only, 64: the 1x as it is")
        << "1x" << 64 << 32 << 1 << QList<QSize>{{32, 32}};
    QTest::newRow("2x only, 32: the 2x made smaller")
        << "2x" << 32 << 32 << 2 << QList<QSize>{{64, 64}};
}

void TestScale::windowIconServesEverySize()
{
    QFETCH(QString, drawings);
    QFETCH(int, asked);
    QFETCH(int, side);
    QFETCH(int, from);
    QFETCH(QList<QSize>, offered);

    const QIcon icon = drawings == QLatin1String("both") ? Artwork::windowIcon()
                       : drawings == QLatin1String("1x") ? Artwork::windowIcon(1.0)
                                                         : Artwork::windowIcon(2.0);
    // What xcb sets as the window's icons, one picture for each size offered.
    QCOMPARE(icon.availableSizes(), offered);
    QCOMPARE(icon.actualSize(QSize(asked, asked)), QSize(side, side));
    const QImage shown = icon.pixmap(QSize(asked, asked), 1.0).toImage();
    QCOMPARE(shown.size(), QSize(side, side));
    QImage drawn = QImage(Artwork::icon().path(from)).convertToFormat(shown.format());
    if (drawn.size() != shown.size())
        drawn = drawn.scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QCOMPARE(shown, drawn);

    // Painted where a window of ratio 2 paints it, the 2x drawing is its pixels as they are.
    if (drawings == QLatin1String("1x"))
        return;
    QImage canvas(QSize(64, 64), QImage::Format_ARGB32_Premultiplied);
    canvas.setDevicePixelRatio(2.0);
    canvas.fill(Qt::transparent);
    {
        QPainter painter(&canvas);
        icon.paint(&painter, QRect(0, 0, 32, 32));
    }
    canvas.setDevicePixelRatio(1.0);
    QCOMPARE(canvas, QImage(Artwork::icon().path(2.0)).convertToFormat(canvas.format()));
}

QTEST_MAIN(TestScale)
#include "tst_scale.moc"
