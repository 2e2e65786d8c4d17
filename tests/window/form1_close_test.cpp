// Closing ends the program: the event loop that main() runs returns 0. A test
// binary of its own, since a loop told to quit stays quit for other tests.
#include <QApplication>
#include <QTest>
#include <QTimer>

#include "form1_driver.hpp"
#include "window/application_setup.hpp"

using namespace gasfill;
using namespace gasfill::test;

class Form1CloseTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { setUpApplication(); }

    // A click on Label10 ends the program's event loop with status 0, without
    // asking anything. A fault here hangs until the test's timeout.
    void closeGlyphEndsTheEventLoopWithStatusZero() {
        const auto form = openForm1();
        QVERIFY(form);
        QTimer::singleShot(0, form.get(), [&form] {
            movePointer(*form, centreOf(*form, "Label10"));
            click(*form, centreOf(*form, "Label10"));
        });
        QCOMPARE(QApplication::exec(), 0);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QCOMPARE(QApplication::activePopupWidget(), nullptr);
        for (const QWidget* window : QApplication::topLevelWidgets())
            QVERIFY(window == form.get() || !window->isVisible());
    }

    // A window closed by the window manager (Alt+F4, a panel's menu) must
    // not leave the program running without any window.
    void windowManagerCloseEndsTheEventLoopWithStatusZero() {
        const auto form = openForm1();
        QVERIFY(form);
        QTimer::singleShot(0, form.get(), [&form] { form->close(); });
        QCOMPARE(QApplication::exec(), 0);
    }
};

QTEST_MAIN(Form1CloseTest)
#include "form1_close_test.moc"
