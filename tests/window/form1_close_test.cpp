// The close glyph ends the program. A test binary of its own: once the event
// loop has been told to quit, no later test could run one.
#include <QApplication>
#include <QEventLoop>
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

    // A click on Label10 ends the event loop, and with it main(), with status
    // 0 and without asking anything. A fault here hangs until the test's timeout.
    void closeGlyphEndsTheEventLoopWithStatusZero() {
        const auto form = openForm1();
        QVERIFY(form);
        QEventLoop loop;
        QTimer::singleShot(0, form.get(), [&form] {
            movePointer(*form, centreOf(*form, "Label10"));
            click(*form, centreOf(*form, "Label10"));
        });
        QCOMPARE(loop.exec(), 0);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QCOMPARE(QApplication::activePopupWidget(), nullptr);
        for (const QWidget* window : QApplication::topLevelWidgets())
            QVERIFY(window == form.get() || !window->isVisible());
    }
};

QTEST_MAIN(Form1CloseTest)
#include "form1_close_test.moc"
