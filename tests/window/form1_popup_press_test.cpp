// A press while the gas box's completer list is open does what the same press
// does without the list. Qt's pop-up took the press: a click on calculate or
// on the close glyph only closed the list, and a drag by the title band left
// the window behind or put it off by the list's place. The events go to the
// list's window, as the window system sends them while a pop-up holds the
// pointer, and Qt keeps that window as the pressed one until the release.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "form1_driver.hpp"

using namespace gasfill;
using namespace gasfill::test;

class Form1PopupPressTest : public Form1Fixture {
    Q_OBJECT

    QAbstractItemView* openCompletions(const QString& typed) {
        auto* box = element<QComboBox>(*form, "Combo1");
        commitText(box->lineEdit(), typed);
        QAbstractItemView* list = box->completer()->popup();
        if (!QTest::qWaitFor([list] { return list->isVisible(); })) return nullptr;
        return list;
    }

    // The list's window and a point of Form1 in its coordinates.
    static QWindow* listWindow(QAbstractItemView& list) { return list.window()->windowHandle(); }
    QPoint inList(QAbstractItemView& list, QPoint formPoint) const {
        return listWindow(list)->mapFromGlobal(form->mapToGlobal(formPoint));
    }

    void pressThroughList(QAbstractItemView& list, QPoint at, Qt::MouseButton button) {
        QTest::mousePress(listWindow(list), button, Qt::NoModifier, inList(list, at));
    }
    void moveThroughList(QAbstractItemView& list, QPoint to) {
        QTest::mouseMove(listWindow(list), inList(list, to));
    }
    void releaseThroughList(QAbstractItemView& list, QPoint at, Qt::MouseButton button) {
        QTest::mouseRelease(listWindow(list), button, Qt::NoModifier, inList(list, at));
    }

  private slots:
    void clickOnCalculateCalculates() {
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QAbstractItemView* list = openCompletions("丙烷");
        QVERIFY(list);
        const QPoint calculate = centreOf(*form, "Label12");
        pressThroughList(*list, calculate, Qt::LeftButton);
        QVERIFY(!list->isVisible());
        releaseThroughList(*list, calculate, Qt::LeftButton);
        QCOMPARE(text("Label3"), QString("0.429"));
        QCOMPARE(text("Label27"), QString("0.41"));
        QCOMPARE(shownHighlights(*form), QStringList{"Image16"});
    }

    // Pressed on calculate, released on the background: no click, as without the list.
    void releaseElsewhereIsNoClick() {
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QAbstractItemView* list = openCompletions("丙烷");
        QVERIFY(list);
        pressThroughList(*list, centreOf(*form, "Label12"), Qt::LeftButton);
        moveThroughList(*list, kBackgroundPoint);
        releaseThroughList(*list, kBackgroundPoint, Qt::LeftButton);
        QCOMPARE(text("Label3"), QString());
    }

    void dragMovesTheWindowByThePointersWay_data() {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<QPoint>("offset");
        QTest::newRow("left button") << Qt::LeftButton << QPoint(120, 60);
        QTest::newRow("left button, up and left") << Qt::LeftButton << QPoint(-40, -20);
        QTest::newRow("right button") << Qt::RightButton << QPoint(-50, 30);
    }
    void dragMovesTheWindowByThePointersWay() {
        QFETCH(Qt::MouseButton, button);
        QFETCH(QPoint, offset);
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QAbstractItemView* list = openCompletions("丙烷");
        QVERIFY(list);
        const QPoint opened = form->pos();
        const QPoint grab(100, 16);
        const QPoint start = form->mapToGlobal(grab);
        pressThroughList(*list, grab, button);
        for (int step = 1; step <= 4; ++step) {
            const QPoint pointer = start + offset * step / 4;
            QTest::mouseMove(listWindow(*list), listWindow(*list)->mapFromGlobal(pointer));
        }
        QTest::mouseRelease(listWindow(*list), button, Qt::NoModifier,
                            listWindow(*list)->mapFromGlobal(start + offset));
        QCOMPARE(form->pos(), opened + offset);
        // Once released, the pointer moves on without the window.
        movePointer(*form, QPoint(150, 20));
        movePointer(*form, QPoint(60, 10));
        QCOMPARE(form->pos(), opened + offset);
    }

    // A click into another box moves the focus there, before the keys that follow.
    void clickIntoTheNextBoxFocusesIt() {
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QAbstractItemView* list = openCompletions("丙烷");
        QVERIFY(list);
        const QPoint box = centreOf(*form, "Text1");
        pressThroughList(*list, box, Qt::LeftButton);
        releaseThroughList(*list, box, Qt::LeftButton);
        QTRY_VERIFY(element(*form, "Text1")->hasFocus());
        QCOMPARE(text("Combo1"), QString("丙烷"));
    }

    // The close glyph ends the program's event loop with status 0.
    void closeGlyphCloses() {
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QAbstractItemView* list = openCompletions("丙烷");
        QVERIFY(list);
        QTimer::singleShot(0, form.get(), [this, list] {
            const QPoint close = centreOf(*form, "Label10");
            pressThroughList(*list, close, Qt::LeftButton);
            releaseThroughList(*list, close, Qt::LeftButton);
        });
        // A fault here hangs until the test's timeout.
        QCOMPARE(QApplication::exec(), 0);
    }
};

QTEST_MAIN(Form1PopupPressTest)
#include "form1_popup_press_test.moc"
