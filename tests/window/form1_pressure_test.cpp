// The working-pressure box of the gases filled by their cylinder's pressure,
// driven through the real window: it appears for those gases only, its
// pressure gives the rule's density and mass, and a high-pressure gas without
// it carries the filled-by-pressure note on its mass. Guards against a result
// by the low-pressure formula for such a gas shown as if it were the filling
// limit, and against a stale pressure or a stale result after a change.
#include <QtTest/qtestspontaneevent.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QWheelEvent>

#include "form1_driver.hpp"
#include "window/form1_elements.hpp"

using namespace gasfill;
using namespace gasfill::test;

namespace {

const QString kNote = QStringLiteral("高压液化气体：按气瓶公称工作压力充装");

}  // namespace

class Form1PressureTest : public Form1Fixture {
    Q_OBJECT

    QComboBox* pressureBox() const { return element<QComboBox>(*form, "Combo3"); }

    bool pressureBoxShown() const {
        return pressureBox()->isVisible() && element(*form, "Label28")->isVisible();
    }

    bool markShown() const {
        return element(*form, "Label29")->isVisible() && element(*form, "Label30")->isVisible();
    }

    // Puts `gas` into the gas box as a pick from its list does.
    void chooseGas(const QString& gas) {
        movePointer(*form, centreOf(*form, "Combo1"));
        element<QComboBox>(*form, "Combo1")->setEditText(gas);
        movePointer(*form, kBackgroundPoint);
    }

    // Clicks into the gas box and replaces its text as an input method commits it.
    void typeGas(const QString& gas) {
        movePointer(*form, kBackgroundPoint);
        movePointer(*form, centreOf(*form, "Combo1"));
        click(*form, centreOf(*form, "Combo1"));
        QLineEdit* line = element<QComboBox>(*form, "Combo1")->lineEdit();
        QTRY_VERIFY(line->hasFocus());
        QTest::keySequence(line, QKeySequence::SelectAll);
        if (gas.isEmpty())
            QTest::keyClick(line, Qt::Key_Delete);
        else
            commitText(line, gas);
        QCOMPARE(element<QComboBox>(*form, "Combo1")->currentText(), gas);
        movePointer(*form, kBackgroundPoint);
    }

    void pressCalculate() {
        movePointer(*form, kBackgroundPoint);
        movePointer(*form, centreOf(*form, "Label12"));
        click(*form, centreOf(*form, "Label12"));
    }

  private slots:
    void pressureGivesTheRulesDensityAndMass_data() {
        QTest::addColumn<QString>("pressure");
        QTest::addColumn<QString>("density");
        QTest::addColumn<QString>("mass");
        QTest::addColumn<bool>("aboveP200");  // the ratio shown is above CO2's 0.68 kg/L
        // clang-format off
        QTest::newRow("15 MPa")               << "15"         << "0.607"    << "24.31" << false;  // 0.60784 kg/L cut
        QTest::newRow("20 MPa")               << "20"         << "0.725"    << "29.01" << true;
        QTest::newRow("12.5 MPa")             << "12.5"       << "0.478"    << "19.14" << false;
        QTest::newRow("full-width with unit") << "１５ＭＰａ" << "0.607"    << "24.31" << false;
        QTest::newRow("in bar")               << "150 bar"    << "0.607"    << "24.31" << false;
        QTest::newRow("not a number")         << "abc"        << "压力无效" << ""      << false;
        QTest::newRow("zero")                 << "0"          << "压力无效" << ""      << false;
        QTest::newRow("negative")             << "-15"        << "压力无效" << ""      << false;
        // Issue 22: "150" gave 45.45 kg as 150 MPa; operators mean 150 bar or 150公斤.
        QTest::newRow("bare 150")             << "150"        << "压力过高" << ""      << false;
        QTest::newRow("above any cylinder")   << "800"        << "压力过高" << ""      << false;
        QTest::newRow("in 公斤")              << "150公斤"    << "0.596"    << "23.87" << false;
        QTest::newRow("in kg/cm2")            << "150 kg/cm2" << "0.596"    << "23.87" << false;
        QTest::newRow("in psi")               << "2175psi"    << "0.607"    << "24.30" << false;
        // clang-format on
    }
    // 二氧化碳 at 60 °C in a 40 L cylinder; Enter in the pressure box calculates.
    void pressureGivesTheRulesDensityAndMass() {
        QFETCH(QString, pressure);
        QFETCH(QString, density);
        QFETCH(QString, mass);
        QFETCH(bool, aboveP200);
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QVERIFY(!pressureBoxShown());
        calculate(*form, "二氧化碳", "60", "40");
        QVERIFY(pressureBoxShown());
        enterPressure(*form, pressure);
        QCOMPARE(text("Label3"), density);
        QCOMPARE(text("Label27"), mass);
        QCOMPARE(shownHighlights(*form), QStringList{"Image16"});
        QVERIFY(!markShown());
        // The ratio shown beside P200's ratios, and marked as a coefficient is
        // above them (the pressure rule's results were once never compared).
        const QString description = element(*form, "Label27")->accessibleDescription();
        if (mass.isEmpty())
            QCOMPARE(description, QString());
        else
            QVERIFY2(description.startsWith(QStringLiteral("充装率 ") + density + " kg/L\n"),
                     qPrintable(description));
        QCOMPARE(description.contains(QStringLiteral("高于 UN P200")), aboveP200);
        QCOMPARE(element<QLabel>(*form, "Label27")->palette().color(QPalette::WindowText),
                 aboveP200 ? kWarningColour : kResultColour);
    }

    // Without a pressure a high-pressure gas keeps its result, marked.
    void withoutAPressureTheResultIsMarked_data() {
        QTest::addColumn<QString>("gas");
        QTest::addColumn<QString>("temperature");
        QTest::addColumn<bool>("box");
        QTest::addColumn<QString>("density");
        QTest::addColumn<QString>("mass");
        // clang-format off
        QTest::newRow("二氧化碳 above Tc") << "二氧化碳" << "60" << true  << "超临界" << "";
        QTest::newRow("二氧化碳 below Tc") << "二氧化碳" << "20" << true  << "0.774"  << "29.73";
        QTest::newRow("乙炔, no equation") << "乙炔"     << "60" << false << "超临界" << "";
        QTest::newRow("硫酰氟, a density") << "硫酰氟"   << "60" << false << "0.990"  << "38.04";
        QTest::newRow("氟乙烯")            << "氟乙烯"   << "60" << false << "超临界" << "";
        // clang-format on
    }
    void withoutAPressureTheResultIsMarked() {
        QFETCH(QString, gas);
        QFETCH(QString, temperature);
        QFETCH(bool, box);
        QFETCH(QString, density);
        QFETCH(QString, mass);
        calculate(*form, gas, temperature, "40");
        QCOMPARE(pressureBoxShown(), box);
        QCOMPARE(text("Label3"), density);
        QCOMPARE(text("Label27"), mass);
        QVERIFY(markShown());
        const QWidget* display = element(*form, "Label27");
        // The note first, then the transport rule's ratios where the gas has any.
        QVERIFY(display->accessibleDescription().startsWith(kNote));
        QVERIFY(display->toolTip().startsWith(kNote));
    }

    // A low-pressure gas: no box, no mark, even with a pressure left in the hidden box.
    void propaneHasNoBoxAndNoMark() {
        calculate(*form, "二氧化碳", "60", "40");
        enterPressure(*form, "15");
        QCOMPARE(text("Label27"), QString("24.31"));
        calculate(*form, "丙烷", "60", "47");
        QVERIFY(!pressureBoxShown());
        QVERIFY(!markShown());
        QCOMPARE(text("Label3"), QString("0.429"));
        QCOMPARE(text("Label27"), QString("19.35"));
        QVERIFY(!element(*form, "Label27")->accessibleDescription().contains(kNote));
        QVERIFY(!element(*form, "Label27")->toolTip().contains(kNote));
    }

    // The box goes as the gas changes, before any pointer move.
    void theBoxFollowsTheGasBox() {
        chooseGas("二氧化碳");
        QVERIFY(pressureBoxShown());
        element<QComboBox>(*form, "Combo1")->setEditText("丙烷");
        QVERIFY(!pressureBoxShown());
        element<QComboBox>(*form, "Combo1")->setEditText("氧化亚氮");
        QVERIFY(pressureBoxShown());
        element<QComboBox>(*form, "Combo1")->setEditText("");
        QVERIFY(!pressureBoxShown());
    }

    // A result beside a pressure it was not computed for would be wrong; the
    // mark goes with the result it was for.
    void aChangeOfThePressureClearsTheResults() {
        calculate(*form, "二氧化碳", "60", "40");
        QVERIFY(markShown());
        QTest::keyClicks(pressureBox()->lineEdit(), "2");
        QCOMPARE(text("Label3"), QString());
        QCOMPARE(text("Label27"), QString());
        QVERIFY(!markShown());
        QCOMPARE(element(*form, "Label27")->accessibleDescription(), QString());
    }

    // Empty at start: a pressure nobody typed would be a limit nobody checked.
    void theBoxStartsEmptyWithTheUsualPressures() {
        auto* box = pressureBox();
        QCOMPARE(box->currentText(), QString());
        QStringList items;
        for (int i = 0; i < box->count(); ++i) items.append(box->itemText(i));
        QCOMPARE(items, QStringList({"8", "12.5", "15", "20"}));
        QVERIFY(box->isEditable());
        QCOMPARE(box->completer(), nullptr);
        QCOMPARE(box->insertPolicy(), QComboBox::NoInsert);
        QCOMPARE(box->lineEdit()->maxLength(), 400);
        QCOMPARE(box->accessibleName(), QString("公称工作压力"));
        QVERIFY(box->toolTip().contains("MPa"));
        const auto* caption = element<QLabel>(*form, "Label28");
        QCOMPARE(caption->text(), QString("公称工作压力 MPa"));
        QCOMPARE(caption->buddy(), box);
    }

    // Issue 22: 二氧化碳 with 15, then 丙烷 (the box hides), then 六氟化硫: the box
    // showed 15 and Enter gave 55.40 kg, where the SF₆ cylinder's 8 MPa gives 47.68.
    void anotherGasEmptiesThePressureBox() {
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        calculate(*form, "二氧化碳", "60", "40");
        enterPressure(*form, "15");
        QCOMPARE(text("Label27"), QString("24.31"));
        typeGas("丙烷");
        QVERIFY(!pressureBoxShown());
        typeGas("六氟化硫");
        QVERIFY(pressureBoxShown());
        QCOMPARE(pressureBox()->currentText(), QString());
        pressCalculate();
        QCOMPARE(text("Label3"), QString("超临界"));
        QCOMPARE(text("Label27"), QString());
        QVERIFY(markShown());
        enterPressure(*form, "8");
        QCOMPARE(text("Label27"), QString("47.68"));
    }

    // The same gas typed again, under any of its names, keeps its pressure.
    void reTypingTheSameGasKeepsThePressure() {
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        calculate(*form, "二氧化碳", "60", "40");
        enterPressure(*form, "15");
        typeGas("");
        typeGas("CO2");
        QCOMPARE(pressureBox()->currentText(), QString("15"));
        typeGas("二氧化");  // half typed: names no gas
        typeGas("二氧化碳");
        QCOMPARE(pressureBox()->currentText(), QString("15"));
        pressCalculate();
        QCOMPARE(text("Label27"), QString("24.31"));
    }

    // Enter keeps the typed pressure and adds nothing to the list.
    void enterKeepsThePressureAndTheList() {
        calculate(*form, "二氧化碳", "60", "40");
        enterPressure(*form, "17.5");
        QCOMPARE(pressureBox()->currentText(), QString("17.5"));
        QCOMPARE(pressureBox()->count(), 4);
    }

    // Tab walks from the volume box into the pressure box, and back to the gas box.
    void tabOrderAfterTheVolumeBox() {
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        chooseGas("二氧化碳");
        element(*form, "Combo2")->setFocus();
        QTRY_VERIFY(element(*form, "Combo2")->hasFocus());
        QTest::keyClick(form->windowHandle(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), pressureBox());
        QTest::keyClick(form->windowHandle(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), element(*form, "Combo1"));
    }

    // A wheel over the box while another box has the focus changes nothing.
    void wheelOverTheUnfocusedBoxChangesNothing() {
        chooseGas("二氧化碳");
        element(*form, "Text1")->setFocus();
        const QPoint where = centreOf(*form, "Combo3");
        QWheelEvent wheel(where, form->mapToGlobal(where), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QSpontaneKeyEvent::setSpontaneous(&wheel);
        QCoreApplication::instance()->notify(form->windowHandle(), &wheel);
        QCOMPARE(pressureBox()->currentText(), QString());
    }

    // Movement over the caption is movement over the background: it hides the highlights.
    void theCaptionLetsThePointerThrough() {
        chooseGas("二氧化碳");
        movePointer(*form, centreOf(*form, "Label12"));
        QCOMPARE(shownHighlights(*form), QStringList{"Image15"});
        movePointer(*form, centreOf(*form, "Label28"));
        QCOMPARE(shownHighlights(*form), QStringList());
    }
};

QTEST_MAIN(Form1PressureTest)
#include "form1_pressure_test.moc"
