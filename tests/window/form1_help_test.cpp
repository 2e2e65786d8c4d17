// What the window tells a person beyond its artwork: tooltips, the names a
// screen reader speaks, results that can be copied, and a message when a page
// cannot be opened.
#include <QAccessible>
#include <QClipboard>
#include <QComboBox>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QToolTip>

#include "form1_driver.hpp"
#include "window/link_addresses.hpp"

using namespace gasfill;
using namespace gasfill::test;

namespace {

QString qtText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// What a screen reader calls an element, and what its tooltip says (the displays have none).
struct ElementTexts {
    QString name;
    QString spoken;
    QString toolTip;
};

QList<ElementTexts> elementTexts() {
    // clang-format off
    QList<ElementTexts> texts{
        {"Combo1",  "气体名称",     "气体名称"},
        {"Text1",   "最高使用温度", "60 ℃"},
        {"Combo2",  "水容积",       "水容积"},
        {"Label1",  "温度范围下限", ""},
        {"Label2",  "临界温度",     ""},
        {"Label3",  "密度",         ""},
        {"Label27", "允许充装量",   ""},
        {"Label13", "标题栏",       "拖动"},
        {"Label10", "关闭",         "关闭"},
        {"Label12", "计算",         "计算"},
    };
    // clang-format on
    // A link button goes by its configured page's name.
    for (const LinkButton& button : kLinkButtons) {
        const QString title = qtText(button.target.title);
        texts.append({qtText(button.hitArea), title, title});
    }
    return texts;
}

}  // namespace

class Form1HelpTest : public Form1Fixture {
    Q_OBJECT

    // Drags the pointer with the left button held across the display `name`.
    void selectWithTheMouse(const QString& name) {
        const QRect area = element(*form, name)->geometry();
        const QPoint from(area.left() + 1, area.center().y());
        const QPoint to(area.right() - 1, area.center().y());
        movePointer(*form, from);
        press(*form, from);
        for (int step = 1; step <= 4; ++step) movePointer(*form, from + (to - from) * step / 4);
        release(*form, to);
    }

    // Right-clicks `where` and returns the context menu that opened.
    QMenu* contextMenuAt(QPoint where) {
        movePointer(*form, where);
        click(*form, where, Qt::RightButton);
        QMenu* menu = nullptr;
        [&] { QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget()))); }();
        return menu;
    }

  private slots:
    void toolTipSaysWhatTheElementDoes_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("saying");
        for (const ElementTexts& texts : elementTexts())
            if (!texts.toolTip.isEmpty())
                QTest::newRow(qPrintable(texts.name)) << texts.name << texts.toolTip;
    }
    // The tooltip Qt shows when the pointer rests on the element.
    void toolTipSaysWhatTheElementDoes() {
        QFETCH(QString, name);
        QFETCH(QString, saying);
        QWidget* widget = element(*form, name);
        const QPoint inside = widget->rect().center();
        QHelpEvent rest(QEvent::ToolTip, inside, widget->mapToGlobal(inside));
        QCoreApplication::sendEvent(widget, &rest);
        QTRY_VERIFY(QToolTip::isVisible());
        QVERIFY2(QToolTip::text().contains(saying), qPrintable(QToolTip::text()));
        QToolTip::hideText();
    }

    void screenReaderName_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("spoken");
        for (const ElementTexts& texts : elementTexts())
            QTest::newRow(qPrintable(texts.name)) << texts.name << texts.spoken;
    }
    // A screen reader once heard only "combo box" and "text".
    void screenReaderName() {
        QFETCH(QString, name);
        QFETCH(QString, spoken);
        QWidget* widget = element(*form, name);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        QVERIFY(accessible != nullptr);
        // A display with a name of its own would not announce its new values.
        const bool display = qobject_cast<QLabel*>(widget) != nullptr;
        QCOMPARE(widget->accessibleName(), display ? QString() : spoken);
        // Qt on Linux answers an entry box's name with its text, and screen
        // readers take the name from the label that points at the box.
        const auto labels = accessible->relations(QAccessible::Label);
        const bool entryBox = name.startsWith("Combo") || name == "Text1";
        if (entryBox) {
            QCOMPARE(labels.size(), 1);
            QCOMPARE(labels.first().first->text(QAccessible::Name), spoken);
        } else {
            QCOMPARE(accessible->text(QAccessible::Name), spoken);
        }
    }

    void displayIsSpokenWithItsValue_data() {
        QTest::addColumn<QString>("gas");
        QTest::addColumn<QString>("temperature");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("spoken");
        QTest::addColumn<QString>("text");
        // clang-format off
        QTest::newRow("density")           << "丙烷"  << "60"  << "Label3"  << "密度 0.429 g/mL"    << "0.429";
        QTest::newRow("mass")              << "丙烷"  << "60"  << "Label27" << "允许充装量 19.35 kg" << "19.35";
        QTest::newRow("range, lower end")  << "丙烷"  << "60"  << "Label1"  << "温度范围下限 -187.69 ℃" << "-187.69";
        QTest::newRow("range, upper end")  << "丙烷"  << "60"  << "Label2"  << "临界温度 96.67 ℃"   << "96.67";
        QTest::newRow("a word, no unit")   << "氖气体" << "60" << "Label3"  << "密度 未知气体"       << "未知气体";
        // clang-format on
    }
    // A screen reader once heard only "密度", never the value.
    void displayIsSpokenWithItsValue() {
        QFETCH(QString, gas);
        QFETCH(QString, temperature);
        QFETCH(QString, display);
        QFETCH(QString, spoken);
        QFETCH(QString, text);
        calculate(*form, gas, temperature, "47");
        QAccessibleInterface* accessible =
            QAccessible::queryAccessibleInterface(element(*form, display));
        QCOMPARE(accessible->text(QAccessible::Name), spoken);
        QAccessibleTextInterface* value = accessible->textInterface();
        QVERIFY(value != nullptr);
        QCOMPARE(value->text(0, value->characterCount()), text);
    }

    void clearedResultIsSpokenAsItsCaption() {
        calculate(*form, "丙烷", "60", "47");
        commitText(element(*form, "Text1"), "5");
        for (const auto& [display, caption] :
             {std::pair{"Label3", "密度"}, {"Label27", "允许充装量"}})
            QCOMPARE(QAccessible::queryAccessibleInterface(element(*form, display))
                         ->text(QAccessible::Name),
                     QString::fromUtf8(caption));
    }

    void resultIsCopied_data() {
        QTest::addColumn<QString>("display");
        QTest::addColumn<bool>("select");
        QTest::addColumn<bool>("byMenu");
        QTest::addColumn<QString>("copied");
        // clang-format off
        QTest::newRow("Label3, Ctrl+C")               << "Label3"  << true  << false << "0.429";
        QTest::newRow("Label3, menu")                 << "Label3"  << true  << true  << "0.429";
        QTest::newRow("Label27, Ctrl+C")              << "Label27" << true  << false << "19.35";
        QTest::newRow("Label27, menu")                << "Label27" << true  << true  << "19.35";
        QTest::newRow("Label27, menu, none selected") << "Label27" << false << true  << "19.35";
        // clang-format on
    }
    // Selected with the mouse, then copied with Ctrl+C or the context menu's
    // "复制", which copies the whole result when nothing is selected.
    void resultIsCopied() {
        QFETCH(QString, display);
        QFETCH(bool, select);
        QFETCH(bool, byMenu);
        QFETCH(QString, copied);
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        calculate(*form, "丙烷", "60", "47");
        QGuiApplication::clipboard()->setText("before");
        auto* label = element<QLabel>(*form, display);
        if (select) {
            selectWithTheMouse(display);
            QCOMPARE(label->selectedText(), copied);
        }
        if (byMenu) {
            QMenu* menu = contextMenuAt(label->geometry().center());
            QVERIFY(menu != nullptr);
            QAction* copy = menu->findChild<QAction*>("edit-copy");
            QVERIFY(copy != nullptr);
            QCOMPARE(copy->text(), QString("复制"));
            QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier,
                              menu->actionGeometry(copy).center());
        } else {
            QVERIFY(label->hasFocus());
            QTest::keySequence(form->windowHandle(), QKeySequence::Copy);
        }
        QCOMPARE(QGuiApplication::clipboard()->text(), copied);
        // Selecting moved over a display, which is no background movement.
        QCOMPARE(text("Label1"), QString("-187.69"));
    }

    // With no browser to start, the link says so instead of doing nothing.
    void unopenablePageIsReported() {
        QDesktopServices::setUrlHandler("https", nullptr, nullptr);
        qputenv("PATH", "");
        qputenv("BROWSER", "");
        movePointer(*form, centreOf(*form, "Label4"));
        click(*form, centreOf(*form, "Label4"));
        QMessageBox* message = nullptr;
        QTRY_VERIFY((message = form->findChild<QMessageBox*>("linkFailedMessage")));
        QTRY_VERIFY(message->isVisible());
        QVERIFY(message->text().contains(qtText(linkOf("Label4").address)));
        message->accept();
        QTRY_VERIFY(form->findChild<QMessageBox*>("linkFailedMessage") == nullptr);
    }
};

QTEST_MAIN(Form1HelpTest)
#include "form1_help_test.moc"
