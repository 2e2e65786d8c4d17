// A wheel turned over a drop-down box that does not have the focus once moved
// Combo2 from 1 to 2 litres without the user seeing it: a wrong filling mass.
#include <QtTest/qtestspontaneevent.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>

#include "form1_driver.hpp"
#include "window/application_setup.hpp"

using namespace gasfill;
using namespace gasfill::test;

class Form1WheelTest : public Form1Fixture {
    Q_OBJECT

    // One notch down, delivered to the window as the platform delivers a real
    // wheel, so that Qt picks the widget under `where` and propagates it.
    void turnWheelDown(QPoint where) {
        QWheelEvent wheel(where, form->mapToGlobal(where), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QSpontaneKeyEvent::setSpontaneous(&wheel);
        QCoreApplication::instance()->notify(form->windowHandle(), &wheel);
    }

  private slots:
    void wheelOverAnUnfocusedBoxChangesNothing() {
        auto* volume = element<QComboBox>(*form, "Combo2");
        auto* gas = element<QComboBox>(*form, "Combo1");
        element<QLineEdit>(*form, "Text1")->setFocus();
        turnWheelDown(centreOf(*form, "Combo2"));
        turnWheelDown(centreOf(*form, "Combo1"));
        QCOMPARE(volume->currentText(), QStringLiteral("1"));
        QCOMPARE(gas->currentText(), QString());
        QVERIFY(!volume->hasFocus());
    }

    void wheelOverTheFocusedBoxStepsThroughItsList() {
        auto* volume = element<QComboBox>(*form, "Combo2");
        volume->setFocus();
        QTRY_VERIFY(volume->hasFocus());
        turnWheelDown(centreOf(*form, "Combo2"));
        QCOMPARE(volume->currentText(), QStringLiteral("2"));
    }
};

QTEST_MAIN(Form1WheelTest)
#include "form1_wheel_test.moc"
