// The pictures compiled into the program against the boxes the window shows
// them in (the layout test pins those boxes): their sizes, their @2x variants,
// and that each highlight shows something on the art it covers.
#include "window/artwork.hpp"

#include <QImage>
#include <QLabel>
#include <QTest>

#include "form1_driver.hpp"

using namespace gasfill;
using namespace gasfill::test;

namespace {

QImage resource(const QString& name, const char* suffix = "") {
    return QImage(QStringLiteral(":/assets/%1%2.png").arg(name, suffix))
        .convertToFormat(QImage::Format_ARGB32);
}

// Where the window shows the picture `name`.
QRect placeOf(const Form1& form, const QString& name) {
    const QWidget* picture = element(form, name);
    return picture != nullptr ? picture->geometry() : QRect();
}

}  // namespace

class ArtworkTest : public Form1Fixture {
    Q_OBJECT

  private slots:
    void sizes_data() { addPictureRows(); }
    // A picture of another size than its box is drawn unscaled and so out of
    // register; an @2x picture of another size is blurred or shifted.
    void sizes() {
        QFETCH(QString, name);
        const QRect place = placeOf(*form, name);
        QVERIFY(place.isValid());
        QCOMPARE(resource(name).size(), place.size());
        QCOMPARE(resource(name, "@2x").size(), place.size() * 2);
    }

    // The window icon is offered at 32 x 32, and twice that for dense screens.
    void iconSizes() {
        QCOMPARE(resource("icon").size(), QSize(32, 32));
        QCOMPARE(resource("icon", "@2x").size(), QSize(64, 64));
    }

    void loadedForTheScreen_data() {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<qreal>("pictureRatio");
        QTest::newRow("1") << 1.0 << 1.0;
        QTest::newRow("1.25") << 1.25 << 2.0;
        QTest::newRow("2") << 2.0 << 2.0;
        QTest::newRow("3") << 3.0 << 2.0;
    }
    // Whatever the screen, a picture covers its natural size in
    // device-independent pixels.
    void loadedForTheScreen() {
        QFETCH(qreal, ratio);
        QFETCH(qreal, pictureRatio);
        const QPixmap picture = loadArtwork(u"Image15", ratio);
        QCOMPARE(picture.devicePixelRatio(), pictureRatio);
        QCOMPARE(picture.deviceIndependentSize().toSize(), placeOf(*form, "Image15").size());
    }

    void highlightChangesTheArtItCovers_data() {
        QTest::addColumn<QString>("name");
        for (const QString& name : highlightNames()) QTest::newRow(qPrintable(name)) << name;
    }
    // A highlight equal to the background under it would never be seen.
    void highlightChangesTheArtItCovers() {
        QFETCH(QString, name);
        const QImage under = resource("background").copy(placeOf(*form, name));
        QVERIFY(resource(name) != under);
    }

    void hoverAndPressedLooksDiffer() {
        const QImage pressed = resource("Image16");
        const QImage hover = resource("Image15").copy(QRect(QPoint(0, 0), pressed.size()));
        QVERIFY(hover != pressed);
    }
};

QTEST_MAIN(ArtworkTest)
#include "artwork_test.moc"
