// Form1's elements as the window opens: geometry, kind, style, stacking,
// focus and the gas box's handling of typed text.
#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "catalogue/gas_catalogue.hpp"
#include "form1_driver.hpp"
#include "window/application_setup.hpp"

using namespace gasfill;
using namespace gasfill::test;

class Form1LayoutTest : public Form1Fixture {
    Q_OBJECT

  private slots:
    // A window that is resizable, framed or elsewhere puts the art out of place.
    void windowIsBorderlessFixedAndPlaced() {
        QCOMPARE(form->size(), QSize(316, 443));
        QCOMPARE(form->minimumSize(), QSize(316, 443));
        QCOMPARE(form->maximumSize(), QSize(316, 443));
        QCOMPARE(form->pos(), QPoint(477, 140));
        // Task switchers and taskbars show the program's name.
        QCOMPARE(form->objectName(), QString("Form1"));
        QCOMPARE(form->windowTitle(), QString("液化气体充装量计算器"));
        QVERIFY(form->windowFlags().testFlag(Qt::FramelessWindowHint));
#ifdef _WIN32
        // Windows leaves a tool window off the taskbar.
        QCOMPARE(form->windowType(), Qt::Tool);
#else
        // A tool window is raised before it is mapped, which left Qt with a
        // stale position under openbox, and gets no focus under metacity.
        QCOMPARE(form->windowType(), Qt::Window);
#endif
        QVERIFY(form->windowIcon().availableSizes().contains(QSize(32, 32)));
    }

    // The program tells the desktop which entry (name, icon) it belongs to.
    void desktopFileNameIsRegistered() {
        QCOMPARE(QGuiApplication::desktopFileName(), QString("org.gasfill.Gasfill"));
    }

    void elementGeometryAndKind_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QRect>("geometry");
        const auto row = [](const char* name, const char* kind, QRect geometry) {
            QTest::newRow(name) << QString(name) << QString(kind) << geometry;
        };
        row("Combo1", "QComboBox", {8, 152, 113, 20});
        row("Text1", "QLineEdit", {136, 152, 73, 20});
        row("Combo2", "QComboBox", {232, 152, 73, 20});
        row("Label1", "gasfill::SpokenDisplay", {56, 243, 83, 25});
        row("Label2", "gasfill::SpokenDisplay", {184, 240, 81, 25});
        row("Label3", "gasfill::SpokenDisplay", {32, 336, 121, 25});
        row("Label27", "gasfill::SpokenDisplay", {176, 336, 121, 25});
        row("Label13", "gasfill::HitArea", {0, 0, 257, 33});
        row("Label10", "gasfill::HitArea", {288, 8, 17, 17});
        row("Label4", "gasfill::HitArea", {136, 56, 25, 25});
        row("Label5", "gasfill::HitArea", {192, 56, 33, 25});
        row("Label6", "gasfill::HitArea", {240, 56, 33, 25});
        row("Label7", "gasfill::HitArea", {224, 400, 33, 33});
        row("Label11", "gasfill::HitArea", {272, 400, 33, 33});
        row("Label12", "gasfill::HitArea", {128, 384, 49, 49});
        row("Image1", "QLabel", {24, 48, 70, 46});
        row("Image2", "QLabel", {24, 48, 70, 47});
        row("Image3", "QLabel", {24, 48, 70, 46});
        row("Image7", "QLabel", {128, 48, 42, 36});
        row("Image8", "QLabel", {187, 48, 43, 36});
        row("Image9", "QLabel", {240, 48, 42, 36});
        row("Image4", "QLabel", {216, 392, 51, 48});
        row("Image13", "QLabel", {283, 3, 28, 23});
        row("Image14", "QLabel", {266, 392, 47, 50});
        row("Image15", "QLabel", {120, 377, 77, 62});
        row("Image16", "QLabel", {120, 377, 67, 62});
        row("background", "QLabel", {0, 0, 316, 444});
        // Shown only for the gases filled by their cylinder's pressure.
        row("Combo3", "QComboBox", {232, 186, 73, 20});
        row("Label28", "QLabel", {104, 186, 122, 20});
        row("Label29", "QLabel", {282, 338, 13, 13});
        row("Label30", "QLabel", {8, 286, 300, 16});
    }
    // An element off by a pixel no longer lies on its artwork.
    void elementGeometryAndKind() {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(QRect, geometry);
        const QWidget* widget = element(*form, name);
        QVERIFY(widget != nullptr);
        QCOMPARE(widget->parentWidget(), form.get());
        QCOMPARE(QString(widget->metaObject()->className()), kind);
        QCOMPARE(widget->geometry(), geometry);
    }

    void picturesAreDrawnAtNaturalSize_data() {
        addPictureRows();
    }
    // A picture scaled into its box would blur and shift the art.
    void picturesAreDrawnAtNaturalSize() {
        QFETCH(QString, name);
        // A highlight's artwork is loaded when it is first shown. The pointer
        // goes back to the background, where the next test expects it.
        showAllHighlights(*form);
        movePointer(*form, kBackgroundPoint);
        const auto* picture = element<QLabel>(*form, name);
        QVERIFY(picture != nullptr);
        QVERIFY(!picture->pixmap().isNull());
        QCOMPARE(picture->pixmap().deviceIndependentSize().toSize(), picture->size());
        QVERIFY(!picture->hasScaledContents());
    }

    // At start nothing is calculated or highlighted: no stale value is shown.
    void initialState() {
        QCOMPARE(shownHighlights(*form), QStringList());
        QVERIFY(element(*form, "background")->isVisible());
        for (const char* display : {"Label1", "Label2", "Label3", "Label27"})
            QCOMPARE(element<QLabel>(*form, display)->text(), QString());
        QCOMPARE(element<QComboBox>(*form, "Combo1")->currentText(), QString());
        QCOMPARE(element<QLineEdit>(*form, "Text1")->text(), QString("60"));
        QCOMPARE(element<QComboBox>(*form, "Combo2")->currentText(), QString("1"));
    }

    // The gas box offers the catalogue's names in display order, not sorted.
    void gasBoxListsTheSelectionListInOrder() {
        const auto* box = element<QComboBox>(*form, "Combo1");
        QCOMPARE(box->count(), 166);
        for (int i = 0; i < box->count(); ++i) {
            const std::string_view name = selectionList()[static_cast<std::size_t>(i)];
            QCOMPARE(box->itemText(i).toStdString(), std::string(name));
        }
    }

    void volumeBoxListsTheEightVolumes() {
        const auto* box = element<QComboBox>(*form, "Combo2");
        QStringList items;
        for (int i = 0; i < box->count(); ++i) items.append(box->itemText(i));
        QCOMPARE(items, QStringList({"1", "2", "4", "8", "10", "40", "47", "175"}));
    }

    void displayStyle_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("pointSize");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("Label1") << "Label1" << 12 << QColor(0, 0, 192);
        QTest::newRow("Label2") << "Label2" << 12 << QColor(0, 0, 255);
        QTest::newRow("Label3") << "Label3" << 15 << QColor(0, 0, 192);
        QTest::newRow("Label27") << "Label27" << 15 << QColor(0, 0, 192);
    }
    // The displays show their text centred on the rounded boxes of the art.
    void displayStyle() {
        QFETCH(QString, name);
        QFETCH(int, pointSize);
        QFETCH(QColor, colour);
        const auto* display = element<QLabel>(*form, name);
        QCOMPARE(display->font().family(), QString("宋体"));
        QCOMPARE(display->font().pointSize(), pointSize);
        QVERIFY(display->font().bold());
        QCOMPARE(display->palette().color(QPalette::WindowText), colour);
        QCOMPARE(display->alignment(), Qt::AlignCenter);
        QCOMPARE(display->textFormat(), Qt::PlainText);
        QVERIFY(!display->autoFillBackground());
    }

    void resultTextsFitTheirBoxes_data() {
        QTest::addColumn<QString>("gas");
        QTest::addColumn<QString>("volume");
        QTest::addColumn<QString>("density");  // the text's beginning
        // clang-format off
        QTest::newRow("a density")             << "丙烷"                  << "47" << "0.429";
        QTest::newRow("unknown gas")           << "不是气体"              << "47" << "未知气体";
        QTest::newRow("volume not a number")   << "丙烷"                  << "x"  << "0.429";
        QTest::newRow("LPG alone")             << "液化石油气"            << "47" << "请输入组成";
        QTest::newRow("sum not 100")           << "丙烷 70% + 正丁烷 20%" << "47" << "组成合计不是100%";
        QTest::newRow("composition unreadable") << "丙烷 + 正丁烷"        << "47" << "组成无效";
        QTest::newRow("gas named twice")       << "丙烷 50% + 丙烷 50%"   << "47" << "组分重复";
        QTest::newRow("LPG's everyday name")   << "民用液化气"            << "47" << "请输入组成";
        QTest::newRow("a name of two gases")   << "C4H10"                 << "47" << "名称不明确";
        QTest::newRow("a component of two gases") << "C3H8 70% + C4H10 30%" << "47" << "名称不明确";
        QTest::newRow("a long unknown component")
            << "丙烷 70% + 二甲基丁烷之类的很长很长的名字 30%" << "47" << "未知组分";
        // clang-format on
    }
    // A text wider than its box was cut off at both sides, centred as it is:
    // a fault text shrinks to fit and, if still too wide, ends in "…"; its
    // whole text is in the tooltip.
    void resultTextsFitTheirBoxes() {
        QFETCH(QString, gas);
        QFETCH(QString, volume);
        QFETCH(QString, density);
        calculate(*form, gas, "60", volume);
        for (const char* name : {"Label3", "Label27"}) {
            const auto* display = element<QLabel>(*form, name);
            const int advance = QFontMetrics(display->font()).horizontalAdvance(display->text());
            QVERIFY2(
                advance <= display->contentsRect().width(),
                qPrintable(
                    QString("%1 \"%2\" is %3 px wide").arg(name, display->text()).arg(advance)));
        }
        QVERIFY2(text("Label3").startsWith(density), qPrintable(text("Label3")));
        // Cut short, the tooltip names what the display could not: the part
        // of the typed text at fault, shown after "：" up to the cut.
        if (text("Label3").endsWith(u'…')) {
            const QString part = text("Label3").chopped(1).section(u'：', 1);
            QVERIFY2(element<QLabel>(*form, "Label3")->toolTip().contains(part),
                     qPrintable(element<QLabel>(*form, "Label3")->toolTip()));
        }
    }

    void entryBoxFont_data() {
        QTest::addColumn<QString>("name");
        for (const char* name : {"Combo1", "Text1", "Combo2"}) QTest::newRow(name) << name;
    }
    void entryBoxFont() {
        QFETCH(QString, name);
        const QFont font = element(*form, name)->font();
        QCOMPARE(font.family(), QString("宋体"));
        QCOMPARE(font.pointSize(), 9);
        QVERIFY(!font.bold());
    }

    void dropDownListFont_data() {
        QTest::addColumn<QString>("name");
        for (const char* name : {"Combo1", "Combo2", "Combo3"}) QTest::newRow(name) << name;
    }
    // The lists that drop down are windows of their own, which do not take
    // the window's font by themselves.
    void dropDownListFont() {
        QFETCH(QString, name);
        auto* box = element<QComboBox>(*form, name);
        for (const QFont& font : {box->view()->font(), box->view()->window()->font()}) {
            QCOMPARE(font.family(), QString("宋体"));
            QCOMPARE(font.pointSize(), 9);
            QVERIFY(!font.bold());
        }
        if (name == "Combo1") {
            // The completer comes with the first edit.
            commitText(box->lineEdit(), "丙");
            QVERIFY(box->completer() != nullptr);
            const QFont names = box->completer()->popup()->font();
            QCOMPARE(names.family(), QString("宋体"));
            QCOMPARE(names.pointSize(), 9);
        }
    }

    void fontResolvesToASongFace_data() {
        QTest::addColumn<QString>("name");
        for (const char* name :
             {"Combo1", "Text1", "Combo2", "Label1", "Label2", "Label3", "Label27"})
            QTest::newRow(name) << name;
    }
    // Without substitutes "宋体" resolves to a Latin sans face and Chinese gas
    // names fall back glyph by glyph.
    void fontResolvesToASongFace() {
#ifdef GASFILL_NO_SONG_FONT
        QSKIP(GASFILL_NO_SONG_FONT);
#endif
        QFETCH(QString, name);
        const QFont font = element(*form, name)->font();
        const QString family = QFontInfo(font).family();
        const QStringList songFaces{"SimSun", "NSimSun", "AR PL SungtiL GB", "AR PL UMing CN",
                                    "Noto Serif CJK SC"};
        QVERIFY2(songFaces.contains(family), qPrintable(family));
        QVERIFY(QFontDatabase::writingSystems(family).contains(QFontDatabase::SimplifiedChinese));
        QVERIFY(QFontMetrics(font).inFont(QChar(u'烷')));
    }

    void hitAreasAreInvisible_data() {
        QTest::addColumn<QString>("name");
        for (const char* name :
             {"Label4", "Label5", "Label6", "Label7", "Label10", "Label11", "Label12", "Label13"})
            QTest::newRow(name) << name;
    }
    // A hit area that paints hides the artwork; one without tracking misses
    // the pointer moves that show the highlights.
    void hitAreasAreInvisible() {
        QFETCH(QString, name);
        QWidget* area = element(*form, name);
        QVERIFY(!area->autoFillBackground());
        QVERIFY(area->hasMouseTracking());
        form->repaint();
        const QImage withArea = form->grab(area->geometry()).toImage();
        area->hide();
        const QImage withoutArea = form->grab(area->geometry()).toImage();
        area->show();
        QCOMPARE(withArea, withoutArea);
    }

    void stacking_data() {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QString>("front");
        // Every highlight is shown, so each row asks about an overlap.
        QTest::newRow("Label4 over Image7") << QPoint(140, 60) << "Label4";
        QTest::newRow("Label5 over Image8") << QPoint(195, 60) << "Label5";
        QTest::newRow("Label6 over Image9") << QPoint(243, 60) << "Label6";
        QTest::newRow("Label7 over Image4") << QPoint(226, 402) << "Label7";
        QTest::newRow("Label10 over Image13") << QPoint(290, 10) << "Label10";
        QTest::newRow("Label11 over Image14") << QPoint(274, 402) << "Label11";
        QTest::newRow("Label12 over Image16 and Image15") << QPoint(130, 386) << "Label12";
        QTest::newRow("Image16 over Image15") << QPoint(122, 380) << "Image16";
        QTest::newRow("Image15 beside Image16") << QPoint(192, 380) << "Image15";
        QTest::newRow("Image7 outside Label4") << QPoint(130, 50) << "Image7";
        QTest::newRow("Image3 over Image2 and Image1") << QPoint(30, 50) << "Image3";
        QTest::newRow("Combo1") << QPoint(10, 160) << "Combo1";
        QTest::newRow("Text1") << QPoint(140, 160) << "Text1";
        QTest::newRow("Combo2") << QPoint(300, 160) << "Combo2";
        QTest::newRow("background") << kBackgroundPoint << "Form1";
    }
    // A hit area under its own highlight would stop working once highlighted.
    void stacking() {
        QFETCH(QPoint, point);
        QFETCH(QString, front);
        showAllHighlights(*form);
        QCOMPARE(shownHighlights(*form), highlightNames());
        const QWidget* hit = form->childAt(point);
        if (hit == nullptr) hit = form.get();
        // An entry box answers through its inner line edit.
        while (hit->parentWidget() != form.get() && hit != form.get()) hit = hit->parentWidget();
        QCOMPARE(hit->objectName(), front);
    }

    // Typing starts in the gas box; Tab walks the three boxes and nothing else.
    void focusAndTabOrder() {
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QWidget* combo1 = element(*form, "Combo1");
        QWidget* text1 = element(*form, "Text1");
        QWidget* combo2 = element(*form, "Combo2");
        QCOMPARE(QApplication::focusWidget(), combo1);
        QTest::keyClick(form->windowHandle(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), text1);
        QTest::keyClick(form->windowHandle(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), combo2);
        QTest::keyClick(form->windowHandle(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), combo1);
        QTest::keyClick(form->windowHandle(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), combo2);
        for (QWidget* child : form->findChildren<QWidget*>()) {
            // The lists that drop down are windows of their own.
            if (child->window() != form.get()) continue;
            // The working-pressure box, hidden here, comes after the volume box.
            QWidget* combo3 = element(*form, "Combo3");
            const bool inABox = child == combo1 || child == text1 || child == combo2 ||
                                child == combo3 || combo1->isAncestorOf(child) ||
                                combo2->isAncestorOf(child) || combo3->isAncestorOf(child);
            // A click gives a result display the focus, for copying.
            const bool copyable =
                child->objectName() == "Label3" || child->objectName() == "Label27";
            if (!inABox)
                QVERIFY2(child->focusPolicy() == (copyable ? Qt::ClickFocus : Qt::NoFocus),
                         qPrintable(child->objectName()));
        }
    }

    // No element sets a pointer shape of its own.
    void arrowPointerEverywhere() {
        showAllHighlights(*form);
        for (int y = 0; y < form->height(); y += 2) {
            for (int x = 0; x < form->width(); x += 2) {
                const QWidget* under = form->childAt(x, y);
                if (under == nullptr) under = form.get();
                if (under->cursor().shape() != Qt::ArrowCursor)
                    QFAIL(qPrintable(QString("pointer shape %1 at %2, %3 over %4")
                                         .arg(under->cursor().shape())
                                         .arg(x)
                                         .arg(y)
                                         .arg(under->objectName())));
            }
        }
    }

    void lowPressureGasLooksAsWithoutThePressureBox_data() {
        QTest::addColumn<QString>("gas");
        QTest::addColumn<bool>("same");
        QTest::newRow("丙烷") << "丙烷" << true;
        QTest::newRow("氮, permanent") << "氮" << true;
        QTest::newRow("empty gas box") << "" << true;
        // The comparison can tell: a gas filled by pressure shows the box.
        QTest::newRow("二氧化碳") << "二氧化碳" << false;
        QTest::newRow("乙炔, marked") << "乙炔" << false;
    }
    // For every gas not filled by its cylinder's pressure the window is, pixel
    // for pixel, the window without the pressure box, its caption and the
    // mark: hidden, not merely empty. A pressure left in the box changes nothing.
    void lowPressureGasLooksAsWithoutThePressureBox() {
        QFETCH(QString, gas);
        QFETCH(bool, same);
        element<QComboBox>(*form, "Combo3")->setEditText("15");
        calculate(*form, gas, "60", "47");
        movePointer(*form, kBackgroundPoint);
        form->repaint();
        const QImage withBox = form->grab().toImage();
        for (const char* name : {"Combo3", "Label28", "Label29", "Label30"})
            delete element(*form, name);
        form->repaint();
        const QImage withoutBox = form->grab().toImage();
        QCOMPARE(withBox == withoutBox, same);
    }

    void gasBoxKeepsTypedText_data() {
        QTest::addColumn<QString>("latin");
        QTest::addColumn<QString>("chinese");
        QTest::addColumn<bool>("enter");
        QTest::addColumn<QString>("kept");
        // clang-format off
        // An inline completer would turn "N" into "n-丁烷".
        QTest::newRow("N")                       << "N"  << ""         << false << "N";
        QTest::newRow("n")                       << "n"  << ""         << false << "n";
        QTest::newRow("N then Enter")            << "N"  << ""         << true  << "N";
        // A case variant of a listed name or an alias stays as typed until
        // a calculation, which shows the listed name its results are for.
        QTest::newRow("N-丁烷")                  << "N-" << "丁烷"     << false << "N-丁烷";
        QTest::newRow("N-丁烷 then Enter")       << "N-" << "丁烷"     << true  << "n-丁烷";
        QTest::newRow("丙 then Enter")           << ""   << "丙"       << true  << "丙";
        QTest::newRow("丙烷 then Enter")         << ""   << "丙烷"     << true  << "丙烷";
        QTest::newRow("unknown name then Enter") << ""   << "未知气体" << true  << "未知气体";
        QTest::newRow("propane")                 << "propane" << ""    << false << "propane";
        QTest::newRow("propane then Enter")      << "propane" << ""    << true  << "丙烷";
        // clang-format on
    }
    // The box keeps exactly what is typed and never grows its list.
    void gasBoxKeepsTypedText() {
        QFETCH(QString, latin);
        QFETCH(QString, chinese);
        QFETCH(bool, enter);
        QFETCH(QString, kept);
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        auto* box = element<QComboBox>(*form, "Combo1");
        QCOMPARE(QApplication::focusWidget(), box);
        if (!latin.isEmpty()) QTest::keyClicks(box, latin);
        if (!chinese.isEmpty()) commitText(box, chinese);
        if (enter) QTest::keyClick(form->windowHandle(), Qt::Key_Return);
        QCOMPARE(box->currentText(), kept);
        QCOMPARE(box->count(), 166);
        QCOMPARE(box->itemText(0).toStdString(), std::string(selectionList()[0]));
    }

    // Typing into the volume box keeps the text too, and adds nothing to its list.
    void volumeBoxKeepsTypedText() {
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        auto* box = element<QComboBox>(*form, "Combo2");
        box->setFocus();
        box->clearEditText();
        QTest::keyClick(form->windowHandle(), Qt::Key_4);
        QTest::keyClick(form->windowHandle(), Qt::Key_Return);
        QCOMPARE(box->currentText(), QString("4"));
        QCOMPARE(box->count(), 8);
    }
};

QTEST_MAIN(Form1LayoutTest)
#include "form1_layout_test.moc"
