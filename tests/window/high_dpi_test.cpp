// At a device pixel ratio of 2 (run with QT_SCALE_FACTOR=2) the window draws
// the @2x pictures, while its geometry stays in device-independent pixels.
#include <QLabel>
#include <QTest>

#include "form1_driver.hpp"
#include "window/application_setup.hpp"

using namespace gasfill;
using namespace gasfill::test;

class HighDpiTest : public Form1Fixture {
    Q_OBJECT

  private slots:
    void initTestCase() {
        Form1Fixture::initTestCase();
        QCOMPARE(qApp->devicePixelRatio(), 2.0);
    }

    // The layout must not double with the screen's pixels.
    void geometryStaysInDeviceIndependentPixels() {
        QCOMPARE(form->devicePixelRatio(), 2.0);
        QCOMPARE(form->size(), QSize(316, 443));
        QCOMPARE(element(*form, "Label12")->geometry(), QRect(128, 384, 49, 49));
        QCOMPARE(element(*form, "Image15")->geometry(), QRect(120, 377, 77, 62));
    }

    void picturesCarryRatioTwo_data() { addPictureRows(); }
    // A 1x picture scaled up by the screen looks blurred.
    void picturesCarryRatioTwo() {
        QFETCH(QString, name);
        // A highlight's artwork is loaded when it is first shown. The pointer
        // goes back to the background, where the next test expects it.
        showAllHighlights(*form);
        movePointer(*form, kBackgroundPoint);
        const auto* picture = element<QLabel>(*form, name);
        QCOMPARE(picture->pixmap().devicePixelRatio(), 2.0);
        QCOMPARE(picture->pixmap().size(), picture->size() * 2);
    }

    // The window's pixels are the @2x picture's pixels, not a scaled 1x one.
    void shownPictureIsDrawnPixelForPixel() {
        movePointer(*form, centreOf(*form, "Label12"));
        const auto* hover = element<QLabel>(*form, "Image15");
        QVERIFY(hover->isVisible());
        const QPixmap seen = form->grab(hover->geometry());
        QCOMPARE(seen.devicePixelRatio(), 2.0);
        const QImage seenImage = seen.toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage twice =
            QImage(":/assets/Image15@2x.png").convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(seenImage.size(), twice.size());
        for (int y = 0; y < twice.height(); ++y)
            for (int x = 0; x < twice.width(); ++x)
                if (qAlpha(twice.pixel(x, y)) == 255 && seenImage.pixel(x, y) != twice.pixel(x, y))
                    QFAIL(qPrintable(QString("device pixel %1, %2 differs").arg(x).arg(y)));
    }

    void windowIconHasItsDoubleSize() {
        QVERIFY(form->windowIcon().availableSizes().contains(QSize(64, 64)));
    }
};

QTEST_MAIN(HighDpiTest)
#include "high_dpi_test.moc"
