// The window answers each filling of answer_cases.tsv it can take as the
// command line does: the same display texts, the ※ mark and legend for a gas
// or mixture filled by pressure, the warning colour for a figure above UN
// P200. Guards against the window's own answer drifting from the core's:
// 二氧化碳 100% shown in black without ※, legend or pressure box, and a
// pressure result never marked above P200.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "answer_cases.hpp"
#include "form1_driver.hpp"
#include "window/form1_elements.hpp"

using namespace gasfill;
using namespace gasfill::test;

class Form1AnswerFacesTest : public Form1Fixture {
    Q_OBJECT

    QComboBox* pressureBox() const { return element<QComboBox>(*form, "Combo3"); }

  private slots:
    void displaysAgreeWithTheCommandLine_data() {
        QTest::addColumn<QString>("gas");
        QTest::addColumn<QString>("temperature");
        QTest::addColumn<QString>("volume");
        QTest::addColumn<QString>("pressure");
        QTest::addColumn<QString>("density");
        QTest::addColumn<QString>("mass");
        QTest::addColumn<bool>("mark");
        QTest::addColumn<bool>("warning");
        for (const AnswerCase& c : readAnswerCases()) {
            if (!c.window) continue;
            const QString name = QString::fromStdString(c.gas + " " + c.temperature + " " +
                                                        c.workingPressure + ": " + c.what);
            QTest::newRow(qPrintable(name))
                << QString::fromStdString(c.gas) << QString::fromStdString(c.temperature)
                << QString::fromStdString(c.volume) << QString::fromStdString(c.workingPressure)
                << QString::fromStdString(c.density) << QString::fromStdString(c.mass)
                << c.filledByPressureMark << (c.status == "ok" && c.aboveP200 == "yes");
        }
    }

    void displaysAgreeWithTheCommandLine() {
        QFETCH(QString, gas);
        QFETCH(QString, temperature);
        QFETCH(QString, volume);
        QFETCH(QString, pressure);
        QFETCH(QString, density);
        QFETCH(QString, mass);
        QFETCH(bool, mark);
        QFETCH(bool, warning);
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        calculate(*form, gas, temperature, volume);
        // The box is there for the gases a pressure fills; for the others
        // (propane) the pressure has nowhere to go, and is not used anyway.
        if (!pressure.isEmpty() && pressureBox()->isVisible()) enterPressure(*form, pressure);
        QCOMPARE(text("Label3"), density);
        QCOMPARE(text("Label27"), mass);
        QCOMPARE(element(*form, "Label29")->isVisible(), mark);
        QCOMPARE(element(*form, "Label30")->isVisible(), mark);
        const QString description = element(*form, "Label27")->accessibleDescription();
        QCOMPARE(description.startsWith(QStringLiteral("高压液化气体")), mark);
        QCOMPARE(element<QLabel>(*form, "Label27")->palette().color(QPalette::WindowText),
                 warning ? kWarningColour : kResultColour);
    }

    // A composition of one gas filled by pressure asks for the pressure as the gas does.
    void aCompositionOfOneHighPressureGasHasThePressureBox() {
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        calculate(*form, QStringLiteral("二氧化碳 100%"), "20", "40");
        QVERIFY(pressureBox()->isVisible());
        QVERIFY(element(*form, "Label28")->isVisible());
    }
};

QTEST_MAIN(Form1AnswerFacesTest)
#include "form1_answer_faces_test.moc"
