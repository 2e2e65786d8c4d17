// The gas box takes the names the command line takes: the window once said
// "未知气体" for 液氨, R22, "丙烷 " and a pasted "丙烷\r\n" while its own
// completer offered the gas; it read LPG as an unknown gas; and a mass above
// the UN P200 ratio looked like any other.
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCompleter>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>

#include "catalogue/gas_lookup.hpp"
#include "form1_driver.hpp"
#include "window/form1_elements.hpp"

using namespace gasfill;
using namespace gasfill::test;

namespace {

enum class Entry { inputMethod, keys, paste, drop };

}  // namespace

Q_DECLARE_METATYPE(Entry)

class Form1GasNamesTest : public Form1Fixture {
    Q_OBJECT

    // Clicks into `box` and replaces its text as a user does.
    void enter(const QString& box, Entry how, const QString& newText) {
        movePointer(*form, centreOf(*form, box));
        click(*form, centreOf(*form, box));
        QLineEdit* line = element<QComboBox>(*form, box) != nullptr
                              ? element<QComboBox>(*form, box)->lineEdit()
                              : element<QLineEdit>(*form, box);
        QTRY_VERIFY(line->hasFocus());
        QTest::keySequence(line, QKeySequence::SelectAll);
        switch (how) {
            case Entry::inputMethod:
                commitText(line, newText);
                break;
            case Entry::keys:
                QTest::keyClicks(line, newText);
                break;
            case Entry::paste:
                QGuiApplication::clipboard()->setText(newText);
                QTest::keySequence(line, QKeySequence::Paste);
                break;
            case Entry::drop: {
                // Qt takes a drop for the element the drag entered.
                QMimeData dragged;
                dragged.setText(newText);
                const QPoint at = line->rect().center();
                QDragEnterEvent entered(at, Qt::CopyAction, &dragged, Qt::LeftButton,
                                        Qt::NoModifier);
                QApplication::sendEvent(line, &entered);
                QDropEvent dropped(at, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(line, &dropped);
                break;
            }
        }
    }

    // The gas typed, 60 °C and 40 L, then a click on the calculate glyph.
    void calculateFor(Entry how, const QString& gas) {
        enter("Text1", Entry::keys, "60");
        enter("Combo2", Entry::keys, "40");
        enter("Combo1", how, gas);
        // The list of matching names closes first, as Escape closes it: a
        // click while it is open is the completer's own matter.
        QAbstractItemView* names = element<QComboBox>(*form, "Combo1")->completer()->popup();
        if (names->isVisible()) QTest::keyClick(names, Qt::Key_Escape);
        QTRY_VERIFY(!names->isVisible());
        movePointer(*form, kBackgroundPoint);
        movePointer(*form, centreOf(*form, "Label12"));
        click(*form, centreOf(*form, "Label12"));
    }

    QColor massColour() const {
        return element<QLabel>(*form, "Label27")->palette().color(QPalette::WindowText);
    }

  private slots:
    void namesAsTypedCalculate_data() {
        QTest::addColumn<Entry>("how");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("listed");
        QTest::addColumn<QString>("density");
        QTest::addColumn<QString>("mass");
        using enum Entry;
        // clang-format off
        QTest::newRow("液氨, an alias")        << inputMethod << "液氨"     << "氨"         << "0.544" << "20.91";
        QTest::newRow("R22, a number")         << keys        << "R22"      << "二氟氯甲烷" << "1.033" << "39.67";
        QTest::newRow("丙烷 and a blank")      << inputMethod << "丙烷 "    << "丙烷"       << "0.429" << "16.47";
        QTest::newRow("丙烷 pasted as a line") << paste       << "丙烷\r\n" << "丙烷"       << "0.429" << "16.47";
        QTest::newRow("ＣＯ２, full width")    << inputMethod << "ＣＯ２"   << "二氧化碳"   << "超临界" << "";
        QTest::newRow("氯气, an alias")        << inputMethod << "氯气"     << "氯"         << "1.282" << "49.24";
        QTest::newRow("丙烷, the listed name") << inputMethod << "丙烷"     << "丙烷"       << "0.429" << "16.47";
        // clang-format on
    }
    // The results, and beside them the listed name they are for; putting the
    // name in neither clears them nor opens the completer's list.
    void namesAsTypedCalculate() {
        QFETCH(Entry, how);
        QFETCH(QString, typed);
        QFETCH(QString, listed);
        QFETCH(QString, density);
        QFETCH(QString, mass);
        calculateFor(how, typed);
        QCOMPARE(text("Label3"), density);
        QCOMPARE(text("Label27"), mass);
        QCOMPARE(text("Combo1"), listed);
        QVERIFY(!text("Label1").isEmpty());
        QVERIFY(!element<QComboBox>(*form, "Combo1")->completer()->popup()->isVisible());
        // Still an input: an edit of the name clears the results.
        commitText(element<QComboBox>(*form, "Combo1")->lineEdit(), "x");
        QCOMPARE(text("Label3"), QString());
        QCOMPARE(text("Label27"), QString());
    }

    void firstEditOpensTheNamesUnderTheBox_data() {
        QTest::addColumn<Entry>("how");
        QTest::addColumn<QString>("typed");
        // clang-format off
        QTest::newRow("typed")                << Entry::keys        << "R22";
        QTest::newRow("from an input method") << Entry::inputMethod << "丙";
        QTest::newRow("pasted")               << Entry::paste       << "丙";
        QTest::newRow("dropped")              << Entry::drop        << "丙";
        // clang-format on
    }
    // The list of matching names comes with the first edit of the gas box,
    // whichever way the text came, as it does with every later one.
    void firstEditOpensTheNamesUnderTheBox() {
        QFETCH(Entry, how);
        QFETCH(QString, typed);
        auto* box = element<QComboBox>(*form, "Combo1");
        enter("Combo1", how, typed);
        QVERIFY(box->completer() != nullptr);
        QAbstractItemView* names = box->completer()->popup();
        QTRY_VERIFY(names->isVisible());
        QCOMPARE(names->objectName(), QString("Combo1Completions"));
        QCOMPARE(names->model()->rowCount(),
                 qsizetype(listedNamesMatching(typed.toStdString()).size()));
        const QRect under = names->window()->geometry();
        const QPoint boxBottomLeft = box->mapToGlobal(QPoint(0, box->height()));
        QCOMPARE(under.left(), boxBottomLeft.x());
        QCOMPARE(under.width(), box->width());
        QVERIFY2(qAbs(under.top() - boxBottomLeft.y()) <= 2,
                 qPrintable(QString::number(under.top())));
        QCOMPARE(box->currentText(), typed);
    }

    // Enter in the gas box calculates too, and shows the listed name.
    void enterShowsTheListedName() {
        enter("Text1", Entry::keys, "60");
        enter("Combo2", Entry::keys, "40");
        enter("Combo1", Entry::inputMethod, "液氨");
        QTest::keyClick(form->windowHandle(), Qt::Key_Return);
        QCOMPARE(text("Combo1"), QString("氨"));
        QCOMPARE(text("Label27"), QString("20.91"));
        QVERIFY(!element<QComboBox>(*form, "Combo1")->completer()->popup()->isVisible());
    }

    void mixtureByComposition() {
        calculateFor(Entry::inputMethod, "丙烷 70% + 正丁烷 30%");
        QCOMPARE(text("Label1"), QString("-138.29"));
        QCOMPARE(text("Label2"), QString("96.67"));
        QCOMPARE(text("Label3"), QString("0.461"));  // the mixture model's bubble-point liquid
        QCOMPARE(text("Label27"), QString("17.69"));
        QCOMPARE(text("Combo1"), QString("丙烷 70% + 正丁烷 30%"));
        // The density display says where the figure comes from, the bubble
        // pressure and the UN 1965 class, in its tooltip and its description.
        const QLabel* density = element<QLabel>(*form, "Label3");
        for (const QString& part :
             {QString("混合物模型"), QString("泡点压力：60.0 °C 时 1.595 MPa（表压）"),
              QString("UN 1965 类别 B1")}) {
            QVERIFY2(density->toolTip().contains(part), qPrintable(density->toolTip()));
            QVERIFY2(density->accessibleDescription().contains(part),
                     qPrintable(density->accessibleDescription()));
        }
    }

    // LPG is a mixture: the density display asks for its composition, and
    // its tooltip shows how to write one.
    void lpgAloneAsksForItsComposition() {
        calculateFor(Entry::inputMethod, "液化石油气");
        QCOMPARE(text("Label3"), QString("请输入组成"));
        QCOMPARE(text("Label27"), QString());
        QVERIFY2(
            element<QLabel>(*form, "Label3")->toolTip().contains("例如：丙烷 70% + 正丁烷 30%"),
            qPrintable(element<QLabel>(*form, "Label3")->toolTip()));
        QCOMPARE(text("Combo1"), QString("液化石油气"));
        enter("Text1", Entry::keys, "50");
        QVERIFY(!element<QLabel>(*form, "Label3")->toolTip().contains("例如"));
    }

    void massAboveP200IsMarked() {
        calculateFor(Entry::inputMethod, "四氟化硫");
        auto* mass = element<QLabel>(*form, "Label27");
        QVERIFY(!mass->text().isEmpty());
        QCOMPARE(massColour(), kWarningColour);
        const QString figure = "高于 UN P200 (ADR 2025)：试验压力 30 bar 时 0.91 kg/L";
        QVERIFY2(mass->toolTip().contains(figure), qPrintable(mass->toolTip()));
        QVERIFY2(mass->accessibleDescription().contains(figure),
                 qPrintable(mass->accessibleDescription()));
        // The mark goes with the results.
        commitText(element<QComboBox>(*form, "Combo2")->lineEdit(), "7");
        QCOMPARE(mass->text(), QString());
        QCOMPARE(massColour(), kResultColour);
        QVERIFY(!mass->toolTip().contains("P200"));
        QCOMPARE(mass->accessibleDescription(), QString());
    }

    // Below the ratio: the P200 figure beside the mass, with no mark.
    void massWithinP200ShowsTheRatio() {
        calculateFor(Entry::inputMethod, "丙烷");
        auto* mass = element<QLabel>(*form, "Label27");
        QCOMPARE(mass->text(), QString("16.47"));
        QCOMPARE(massColour(), kResultColour);
        QVERIFY2(mass->toolTip().contains("UN P200 (ADR 2025)：试验压力 23 bar 时 0.43 kg/L"),
                 qPrintable(mass->toolTip()));
        QVERIFY(!mass->toolTip().contains("高于"));
    }
};

QTEST_MAIN(Form1GasNamesTest)
#include "form1_gas_names_test.moc"
