// The window commands: the five link buttons, and dragging by the title band.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QUrl>

#include "form1_driver.hpp"
#include "window/application_setup.hpp"
#include "window/link_addresses.hpp"
#include "window/link_target.hpp"

using namespace gasfill;
using namespace gasfill::test;

// Stands in for the browser: records the pages the window asked to open.
struct PageRecorder {
    QList<QUrl> opened;
};

// What the user sees: highlights, texts and the window's place.
struct WindowState {
    QStringList shown;
    QStringList texts;
    QPoint position;
    bool operator==(const WindowState&) const = default;
};

class Form1CommandsTest : public Form1Fixture {
    Q_OBJECT

    PageRecorder browser;

    WindowState state() const {
        QStringList texts;
        for (const char* display : {"Label1", "Label2", "Label3", "Label27"})
            texts.append(element<QLabel>(*form, display)->text());
        texts.append(element<QComboBox>(*form, "Combo1")->currentText());
        texts.append(element<QLineEdit>(*form, "Text1")->text());
        texts.append(element<QComboBox>(*form, "Combo2")->currentText());
        return {shownHighlights(*form), texts, form->pos()};
    }

    // Presses `button` on the title band, moves the pointer by `offset` in
    // `steps` and releases it there.
    void dragTitleBand(Qt::MouseButton button, QPoint offset, int steps) {
        const QPoint grab(100, 16);
        const QPoint start = form->mapToGlobal(grab);
        movePointer(*form, grab);
        press(*form, grab, button);
        for (int step = 1; step <= steps; ++step)
            movePointer(*form, form->mapFromGlobal(start + offset * step / steps));
        release(*form, form->mapFromGlobal(start + offset), button);
    }

  private slots:
    void initTestCase() {
        Form1Fixture::initTestCase();
        setPageOpener([this](const QUrl& page, const auto&) { browser.opened.append(page); });
    }
    void cleanupTestCase() { setPageOpener({}); }
    void init() {
        browser.opened.clear();
        Form1Fixture::init();
    }

    void linkOpensItsPage_data() {
        QTest::addColumn<QString>("hitArea");
        QTest::addColumn<QUrl>("page");
        // The addresses the build was configured with.
        for (const LinkButton& button : kLinkButtons) {
            const QString hitArea = QString::fromUtf8(button.hitArea);
            QTest::newRow(qPrintable(hitArea))
                << hitArea << QUrl(QString::fromUtf8(button.target.address));
        }
    }
    // Each button opens its own page once, and the window stays as it was.
    void linkOpensItsPage() {
        QFETCH(QString, hitArea);
        QFETCH(QUrl, page);
        gasfill::test::calculate(*form, "丙烷", "60", "47");
        movePointer(*form, centreOf(*form, hitArea));
        const WindowState before = state();
        click(*form, centreOf(*form, hitArea));
        QCOMPARE(browser.opened, QList<QUrl>{page});
        QVERIFY(state() == before);
    }

    // Two browser windows for one double click would be a fault of ours.
    void doubleClickOpensThePageOnce() {
        QTest::mouseDClick(form->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                           centreOf(*form, "Label4"));
        QCOMPARE(browser.opened, QList<QUrl>{QUrl(QString::fromUtf8(linkOf("Label4").address))});
    }

    void otherButtonsOpenNothing_data() {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::newRow("right") << Qt::RightButton;
        QTest::newRow("middle") << Qt::MiddleButton;
    }
    void otherButtonsOpenNothing() {
        QFETCH(Qt::MouseButton, button);
        click(*form, centreOf(*form, "Label5"), button);
        QCOMPARE(browser.opened, QList<QUrl>{});
    }

    // A press that leaves the button before release is no click.
    void releaseOutsideOpensNothing() {
        press(*form, centreOf(*form, "Label6"));
        movePointer(*form, kBackgroundPoint);
        release(*form, kBackgroundPoint);
        QCOMPARE(browser.opened, QList<QUrl>{});
    }

    void dragFollowsThePointer_data() {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<QPoint>("offset");
        QTest::addColumn<int>("steps");
        QTest::newRow("left, right and down") << Qt::LeftButton << QPoint(60, 40) << 4;
        QTest::newRow("left, up and left") << Qt::LeftButton << QPoint(-70, -25) << 5;
        QTest::newRow("right button") << Qt::RightButton << QPoint(45, 30) << 3;
        QTest::newRow("middle button") << Qt::MiddleButton << QPoint(-20, 50) << 2;
        QTest::newRow("one big jump") << Qt::LeftButton << QPoint(200, 150) << 1;
    }
    // The window keeps the pointer where it grabbed the title band, whichever
    // button is held (offscreen, startSystemMove is not available).
    void dragFollowsThePointer() {
        QFETCH(Qt::MouseButton, button);
        QFETCH(QPoint, offset);
        QFETCH(int, steps);
        const QPoint opened = form->pos();
        dragTitleBand(button, offset, steps);
        QCOMPARE(form->pos(), opened + offset);
        // After release the pointer moves on without the window.
        const QPoint released = form->pos();
        movePointer(*form, QPoint(150, 20));
        movePointer(*form, QPoint(60, 10));
        QCOMPARE(form->pos(), released);
    }

    // A second drag starts from where the first one left the window.
    void secondDragStartsWhereTheFirstEnded() {
        const QPoint opened = form->pos();
        dragTitleBand(Qt::LeftButton, QPoint(30, 20), 2);
        dragTitleBand(Qt::RightButton, QPoint(-10, 15), 2);
        QCOMPARE(form->pos(), opened + QPoint(20, 35));
    }

    // Dragging moves the window and nothing else.
    void dragChangesNothingElse() {
        gasfill::test::calculate(*form, "丙烷", "60", "47");
        movePointer(*form, QPoint(100, 16));
        WindowState before = state();
        dragTitleBand(Qt::LeftButton, QPoint(25, 25), 2);
        before.position += QPoint(25, 25);
        QVERIFY(state() == before);
    }

    // The close glyph's neighbour area is not a drag handle.
    void pressOutsideTheTitleBandMovesNothing() {
        const QPoint opened = form->pos();
        press(*form, QPoint(270, 20), Qt::LeftButton);
        movePointer(*form, QPoint(250, 60));
        release(*form, QPoint(250, 60), Qt::LeftButton);
        QCOMPARE(form->pos(), opened);
    }
};

QTEST_MAIN(Form1CommandsTest)
#include "form1_commands_test.moc"
