// The pictures compiled into the program: their sizes, their @2x variants,
// and that each highlight shows something on the art it covers.
#include "window/artwork.hpp"

#include <QImage>
#include <QTest>

using namespace gasfill;

class ArtworkTest : public QObject {
    Q_OBJECT

  private slots:
    void sizes_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::newRow("background") << "background" << QSize(316, 444);
        QTest::newRow("icon") << "icon" << QSize(32, 32);
        QTest::newRow("Image1") << "Image1" << QSize(70, 46);
        QTest::newRow("Image2") << "Image2" << QSize(70, 47);
        QTest::newRow("Image3") << "Image3" << QSize(70, 46);
        QTest::newRow("Image4") << "Image4" << QSize(51, 48);
        QTest::newRow("Image7") << "Image7" << QSize(42, 36);
        QTest::newRow("Image8") << "Image8" << QSize(43, 36);
        QTest::newRow("Image9") << "Image9" << QSize(42, 36);
        QTest::newRow("Image13") << "Image13" << QSize(28, 23);
        QTest::newRow("Image14") << "Image14" << QSize(47, 50);
        QTest::newRow("Image15") << "Image15" << QSize(77, 62);
        QTest::newRow("Image16") << "Image16" << QSize(67, 62);
    }
    // A picture of another size is drawn unscaled and so out of register.
    void sizes() {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        const QImage picture(QString(":/assets/%1.png").arg(name));
        QCOMPARE(picture.size(), size);
        const QImage twice(QString(":/assets/%1@2x.png").arg(name));
        QCOMPARE(twice.size(), size * 2);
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
        QCOMPARE(picture.deviceIndependentSize().toSize(), QSize(77, 62));
    }

    void highlightChangesTheArtItCovers_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPoint>("place");
        QTest::newRow("Image1") << "Image1" << QPoint(24, 48);
        QTest::newRow("Image2") << "Image2" << QPoint(24, 48);
        QTest::newRow("Image3") << "Image3" << QPoint(24, 48);
        QTest::newRow("Image4") << "Image4" << QPoint(216, 392);
        QTest::newRow("Image7") << "Image7" << QPoint(128, 48);
        QTest::newRow("Image8") << "Image8" << QPoint(187, 48);
        QTest::newRow("Image9") << "Image9" << QPoint(240, 48);
        QTest::newRow("Image13") << "Image13" << QPoint(283, 3);
        QTest::newRow("Image14") << "Image14" << QPoint(266, 392);
        QTest::newRow("Image15") << "Image15" << QPoint(120, 377);
        QTest::newRow("Image16") << "Image16" << QPoint(120, 377);
    }
    // A highlight equal to the background under it would never be seen.
    void highlightChangesTheArtItCovers() {
        QFETCH(QString, name);
        QFETCH(QPoint, place);
        const QImage highlight =
            QImage(QString(":/assets/%1.png").arg(name)).convertToFormat(QImage::Format_ARGB32);
        const QImage under = QImage(":/assets/background.png")
                                 .copy(QRect(place, highlight.size()))
                                 .convertToFormat(QImage::Format_ARGB32);
        QVERIFY(highlight != under);
    }

    void hoverAndPressedLooksDiffer() {
        const QImage hover = QImage(":/assets/Image15.png").copy(0, 0, 67, 62);
        const QImage pressed = QImage(":/assets/Image16.png");
        QVERIFY(hover.convertToFormat(QImage::Format_ARGB32) !=
                pressed.convertToFormat(QImage::Format_ARGB32));
    }
};

QTEST_MAIN(ArtworkTest)
#include "artwork_test.moc"
