// Pointer feedback and the calculate command, driven by pointer events that
// Qt's own hit testing delivers to the element under the pointer.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "form1_driver.hpp"
#include "window/application_setup.hpp"

using namespace gasfill;
using namespace gasfill::test;

class Form1PointerTest : public Form1Fixture {
    Q_OBJECT

  private slots:
    void hitAreaShowsItsPictures_data() {
        QTest::addColumn<QString>("hitArea");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("Label4") << "Label4" << QStringList{"Image1", "Image7"};
        QTest::newRow("Label5") << "Label5" << QStringList{"Image2", "Image8"};
        QTest::newRow("Label6") << "Label6" << QStringList{"Image3", "Image9"};
        QTest::newRow("Label7") << "Label7" << QStringList{"Image4"};
        QTest::newRow("Label10") << "Label10" << QStringList{"Image13"};
        QTest::newRow("Label11") << "Label11" << QStringList{"Image14"};
        QTest::newRow("Label12") << "Label12" << QStringList{"Image15"};
        QTest::newRow("Label13") << "Label13" << QStringList{};
    }
    // A hit area wired to the wrong picture lights up another button.
    void hitAreaShowsItsPictures() {
        QFETCH(QString, hitArea);
        QFETCH(QStringList, shown);
        movePointer(*form, kBackgroundPoint);
        movePointer(*form, centreOf(*form, hitArea));
        QCOMPARE(shownHighlights(*form), shown);
        // Moving within the area keeps the highlight.
        movePointer(*form, centreOf(*form, hitArea) + QPoint(1, 1));
        QCOMPARE(shownHighlights(*form), shown);
    }

    void backgroundClearsEveryHighlight_data() {
        QTest::addColumn<QPoint>("point");
        QTest::newRow("left margin") << kBackgroundPoint;
        QTest::newRow("title band right of Label13") << QPoint(270, 20);
        QTest::newRow("between the range boxes") << QPoint(160, 254);
        QTest::newRow("next to the calculate glyph") << QPoint(110, 420);
        QTest::newRow("bottom row") << QPoint(315, 442);
    }
    // A highlight that stays behind marks a button the pointer has left.
    void backgroundClearsEveryHighlight() {
        QFETCH(QPoint, point);
        showAllHighlights(*form);
        QCOMPARE(shownHighlights(*form), highlightNames());
        movePointer(*form, point);
        QCOMPARE(shownHighlights(*form), QStringList());
    }

    // The background is moved over with a button held too.
    void backgroundClearsWithAButtonHeld() {
        showAllHighlights(*form);
        press(*form, kBackgroundPoint, Qt::RightButton);
        movePointer(*form, kBackgroundPoint + QPoint(3, 3));
        release(*form, kBackgroundPoint + QPoint(3, 3), Qt::RightButton);
        QCOMPARE(shownHighlights(*form), QStringList());
    }

    // Leaving the calculate glyph for the background hides hover and pressed look.
    void leavingCalculateHidesBothLooks() {
        movePointer(*form, centreOf(*form, "Label12"));
        click(*form, centreOf(*form, "Label12"));
        QCOMPARE(shownHighlights(*form), QStringList({"Image15", "Image16"}));
        movePointer(*form, QPoint(110, 420));
        QCOMPARE(shownHighlights(*form), QStringList());
    }

    void movementElsewhereLeavesHighlightsAlone_data() {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<bool>("buttonHeld");
        QTest::newRow("Combo1 text") << QPoint(30, 162) << false;
        QTest::newRow("Combo1 arrow") << QPoint(115, 162) << false;
        QTest::newRow("Text1") << QPoint(170, 162) << false;
        QTest::newRow("Combo2 arrow") << QPoint(298, 162) << false;
        QTest::newRow("Label1") << QPoint(97, 255) << false;
        QTest::newRow("Label2") << QPoint(224, 252) << false;
        QTest::newRow("Label3") << QPoint(92, 348) << false;
        QTest::newRow("Label27") << QPoint(236, 348) << false;
        QTest::newRow("Label13 title band") << QPoint(100, 16) << false;
        QTest::newRow("Image1-3 showcase") << QPoint(30, 90) << false;
        QTest::newRow("Image7 outside Label4") << QPoint(130, 50) << false;
        QTest::newRow("Image8 outside Label5") << QPoint(228, 82) << false;
        QTest::newRow("Image9 outside Label6") << QPoint(280, 82) << false;
        QTest::newRow("Image4 outside Label7") << QPoint(218, 394) << false;
        QTest::newRow("Image13 outside Label10") << QPoint(284, 4) << false;
        QTest::newRow("Image14 outside Label11") << QPoint(268, 394) << false;
        QTest::newRow("Image15 outside Label12") << QPoint(194, 380) << false;
        QTest::newRow("Image16 outside Label12") << QPoint(122, 380) << false;
        // An event a child ignores would reach the window as background movement.
        QTest::newRow("Label3, button held") << QPoint(92, 348) << true;
        QTest::newRow("Label1, button held") << QPoint(97, 255) << true;
        QTest::newRow("Image15 outside Label12, button held") << QPoint(194, 380) << true;
        QTest::newRow("Image7 outside Label4, button held") << QPoint(130, 50) << true;
    }
    // The entry boxes, displays, title band and shown pictures take the
    // movement themselves: it neither hides nor refreshes anything.
    void movementElsewhereLeavesHighlightsAlone() {
        QFETCH(QPoint, point);
        QFETCH(bool, buttonHeld);
        element<QComboBox>(*form, "Combo1")->setEditText("丙烷");
        showAllHighlights(*form);
        setDisplay("Label1", "kept");
        setDisplay("Label2", "kept");
        movePointer(*form, point);
        if (buttonHeld) {
            press(*form, point, Qt::LeftButton);
            movePointer(*form, point + QPoint(1, 0));
            release(*form, point + QPoint(1, 0), Qt::LeftButton);
        } else {
            movePointer(*form, point + QPoint(1, 0));
        }
        QCOMPARE(shownHighlights(*form), highlightNames());
        QCOMPARE(text("Label1"), QString("kept"));
        QCOMPARE(text("Label2"), QString("kept"));
    }

    void rangeRefresh_data() {
        QTest::addColumn<QString>("gas");
        QTest::addColumn<QString>("low");
        QTest::addColumn<QString>("high");
        const auto row = [](const char* name, const char* gas, const char* low, const char* high) {
            QTest::newRow(name) << QString(gas) << QString(low) << QString(high);
        };
        // clang-format off
        row("丙烷",                       "丙烷",     "-187.69", "96.67");
        row("空气",                       "空气",     "-214",    "-140.7");
        row("n-丁烷",                     "n-丁烷",   "-138.29", "152.03");
        row("empty, as at start",         "",         "",        "");
        row("unknown name",               "未知气体", "",        "");
        row("丙 烷, a blank inside",      "丙 烷",    "",        "");
        // Found as the command line finds them.
        row("丙烷 with a trailing blank", "丙烷 ",    "-187.69", "96.67");
        row("N-丁烷, case differs",       "N-丁烷",   "-138.29", "152.03");
        row("液氨, an alias",             "液氨",     "-77.74",  "132.5");
        row("a composition",              "丙烷 70% + 正丁烷 30%", "-138.29", "96.67");
        // clang-format on
    }
    // The range shown must be the one of the gas in the box, or nothing.
    void rangeRefresh() {
        QFETCH(QString, gas);
        QFETCH(QString, low);
        QFETCH(QString, high);
        setDisplay("Label1", "stale");
        setDisplay("Label2", "stale");
        movePointer(*form, centreOf(*form, "Combo1"));
        element<QComboBox>(*form, "Combo1")->setEditText(gas);
        movePointer(*form, kBackgroundPoint);
        QCOMPARE(text("Label1"), low);
        QCOMPARE(text("Label2"), high);
    }

    void calculate_data() {
        QTest::addColumn<QString>("gas");
        QTest::addColumn<QString>("temperature");
        QTest::addColumn<QString>("volume");
        QTest::addColumn<QString>("density");
        QTest::addColumn<QString>("mass");
        const auto row = [](const char* name, const char* gas, const char* temperature,
                            const char* volume, const char* density, const char* mass) {
            QTest::newRow(name) << QString(gas) << QString(temperature) << QString(volume)
                                << QString(density) << QString(mass);
        };
        // clang-format off
        row("ok 丙烷 60 47",                       "丙烷",     "60",   "47",  "0.429",    "19.35");
        // Swapped temperature and volume would give another result.
        row("ok 丙烷 -40 1",                       "丙烷",     "-40",  "1",   "0.581",    "0.56");
        row("ok 空气 -150 40",                     "空气",     "-150", "40",  "0.594",    "22.81");
        row("ok 氨 20 10",                         "氨",       "20",   "10",  "0.609",    "5.85");
        row("clear: empty gas box",                "",         "60",   "47",  "",         "");
        row("unknownGas: unknown name",            "未知气体", "60",   "47",  "未知气体", "");
        row("unknownGas: a blank inside",          "丙 烷",    "60",   "47",  "未知气体", "");
        row("ok: case differs",                    "N-丁烷",   "60",   "47",  "0.528",    "23.84");
        row("badTemperature: letters",             "丙烷",     "abc",  "47",  "温度无效", "");
        row("badTemperature: empty",               "丙烷",     "",     "47",  "温度无效", "");
        row("badTemperature: below absolute zero", "丙烷",     "-300", "47",  "温度无效", "");
        row("supercritical",                       "丙烷",     "100",  "47",  "超临界",   "");
        // The correlation has no basis below the range: the old default -196.4 gave chlorine 73.93 kg.
        row("belowRange: 氯 -196.4",               "氯",       "-196.4", "40", "低于范围", "");
        row("ok at the lower limit shown",         "氯",       "-101.03", "40", "1.723",   "66.18");
        row("badVolume: letters",                  "丙烷",     "60",   "x",   "0.429",    "体积无效");
        // A vessel of no volume, or less, is no vessel: never a mass of 0.00 or below.
        row("badVolume: zero",                     "丙烷",     "60",   "0",   "0.429",    "体积无效");
        row("badVolume: negative",                 "丙烷",     "60",   "-47", "0.429",    "体积无效");
        // clang-format on
    }
    void unitsAfterNumbers_data() {
        QTest::addColumn<QString>("temperature");
        QTest::addColumn<QString>("volume");
        QTest::addColumn<QString>("density");
        QTest::addColumn<QString>("mass");
        const auto row = [](const char* temperature, const char* volume, const char* density,
                            const char* mass) {
            QTest::addRow("%s | %s", temperature, volume)
                << QString(temperature) << QString(volume) << QString(density) << QString(mass);
        };
        // clang-format off
        row("60℃",    "47L",   "0.429",    "19.35");
        row("60 ℃",   "47 L",  "0.429",    "19.35");
        row("60°C",   "47l",   "0.429",    "19.35");
        row("60 °C",  "47升",  "0.429",    "19.35");
        row("６０℃",  "４７Ｌ", "0.429",    "19.35");
        row("60K",    "47",    "温度无效", "");
        row("60 ℃ x", "47",    "温度无效", "");
        row("60",     "47 kg", "0.429",    "体积无效");
        row("60",     "L47",   "0.429",    "体积无效");
        // clang-format on
    }
    // An operator who types the unit the caption names gets the result, not an error.
    void unitsAfterNumbers() {
        QFETCH(QString, temperature);
        QFETCH(QString, volume);
        QFETCH(QString, density);
        QFETCH(QString, mass);
        gasfill::test::calculate(*form, "丙烷", temperature, volume);
        QCOMPARE(text("Label3"), density);
        QCOMPARE(text("Label27"), mass);
    }

    // Both displays come from one outcome of the core; a previous mass never
    // stays next to a new or empty density.
    void calculate() {
        QFETCH(QString, gas);
        QFETCH(QString, temperature);
        QFETCH(QString, volume);
        QFETCH(QString, density);
        QFETCH(QString, mass);
        setDisplay("Label3", "old");
        setDisplay("Label27", "old");
        gasfill::test::calculate(*form, gas, temperature, volume);
        QCOMPARE(text("Label3"), density);
        QCOMPARE(text("Label27"), mass);
        QVERIFY(element(*form, "Image16")->isVisible());
        QVERIFY(!text("Label3").contains("nan", Qt::CaseInsensitive));
    }

    // The gas box edited after a calculation: the old range and results go
    // at once, and calculate says the gas is unknown instead of computing with
    // the old gas's range.
    void gasEditedAfterACalculationShowsNoOldResult() {
        gasfill::test::calculate(*form, "丙烷", "60", "47");
        QCOMPARE(text("Label27"), QString("19.35"));
        element<QComboBox>(*form, "Combo1")->setEditText("未知气体");
        QCOMPARE(text("Label1"), QString());
        QCOMPARE(text("Label3"), QString());
        QCOMPARE(text("Label27"), QString());
        movePointer(*form, centreOf(*form, "Label12"));
        click(*form, centreOf(*form, "Label12"));
        QCOMPARE(text("Label3"), QString("未知气体"));
        QCOMPARE(text("Label27"), QString());
    }

    // With hover and pressed look both shown, the pressed look is the one seen.
    void pressedLookIsSeenOverHoverLook() {
        movePointer(*form, kBackgroundPoint);
        movePointer(*form, centreOf(*form, "Label12"));
        click(*form, centreOf(*form, "Label12"));
        const auto* pressed = element<QLabel>(*form, "Image16");
        QVERIFY(element(*form, "Image15")->isVisible());
        const QImage seen =
            form->grab(pressed->geometry()).toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage look = pressed->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(seen.size(), look.size());
        for (int y = 0; y < look.height(); ++y)
            for (int x = 0; x < look.width(); ++x)
                if (qAlpha(look.pixel(x, y)) == 255 && seen.pixel(x, y) != look.pixel(x, y))
                    QFAIL(qPrintable(
                        QString("pixel %1, %2 is not the pressed look's").arg(x).arg(y)));
    }
};

QTEST_MAIN(Form1PointerTest)
#include "form1_pointer_test.moc"
