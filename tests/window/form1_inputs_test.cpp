// The entry boxes as an operator uses them: every change of an input clears
// the results, a change of the gas refreshes the range at once, Enter
// calculates, and the gas box's completer helps without changing the text.
// A permitted mass left beside inputs it was not computed for (19.35 kg of
// 丙烷 for 47 L beside a volume of 40 L) is a wrong result.
#include <QAbstractItemView>
#include <QClipboard>
#include <QComboBox>
#include <QCompleter>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "catalogue/gas_lookup.hpp"
#include "form1_driver.hpp"

using namespace gasfill;
using namespace gasfill::test;

namespace {

enum class Change { typed, pasted, picked };

QLineEdit* lineEditOf(const Form1& form, const QString& box) {
    if (auto* combo = element<QComboBox>(form, box)) return combo->lineEdit();
    return element<QLineEdit>(form, box);
}

}  // namespace

Q_DECLARE_METATYPE(Change)

class Form1InputsTest : public Form1Fixture {
    Q_OBJECT

    // Clicks into `box` and changes its text to `newText` as a user would.
    void change(const QString& box, Change how, const QString& newText) {
        movePointer(*form, centreOf(*form, box));
        QLineEdit* line = lineEditOf(*form, box);
        switch (how) {
            case Change::typed:
                click(*form, centreOf(*form, box));
                QTest::keySequence(line, QKeySequence::SelectAll);
                commitText(line, newText);
                break;
            case Change::pasted:
                click(*form, centreOf(*form, box));
                QTest::keySequence(line, QKeySequence::SelectAll);
                QGuiApplication::clipboard()->setText(newText);
                QTest::keySequence(line, QKeySequence::Paste);
                break;
            case Change::picked: {
                auto* combo = element<QComboBox>(*form, box);
                combo->showPopup();
                QAbstractItemView* list = combo->view();
                QTRY_VERIFY(list->isVisible());
                const QModelIndex item = list->model()->index(combo->findText(newText), 0);
                list->scrollTo(item);
                QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                                  list->visualRect(item).center());
                QTRY_VERIFY(!list->isVisible());
                // The offscreen platform leaves the closed list's window active.
                form->activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(form.get()));
                break;
            }
        }
        QCOMPARE(text(box), newText);
    }

  private slots:
    void everyInputChangeClearsTheResults_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<Change>("how");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("low");
        QTest::addColumn<QString>("high");
        const auto row = [](const char* name, const char* box, Change how, const char* text,
                            const char* low, const char* high) {
            QTest::newRow(name) << QString(box) << how << QString(text) << QString(low)
                                << QString(high);
        };
        // The range shown after the change: the new gas's at once, or still 丙烷's.
        // clang-format off
        row("Combo1 typed",               "Combo1", Change::typed,  "氨",        "-77.74",  "132.5");
        row("Combo1 typed, not listed",   "Combo1", Change::typed,  "丙",        "",        "");
        row("Combo1 pasted",              "Combo1", Change::pasted, "二氧化碳",  "-56.57",  "31.04");
        row("Combo1 picked",              "Combo1", Change::picked, "空气",      "-214",    "-140.7");
        row("Text1 typed",                "Text1",  Change::typed,  "50",        "-187.69", "96.67");
        row("Text1 pasted",               "Text1",  Change::pasted, "20",        "-187.69", "96.67");
        row("Combo2 typed",               "Combo2", Change::typed,  "40",        "-187.69", "96.67");
        row("Combo2 pasted",              "Combo2", Change::pasted, "10",        "-187.69", "96.67");
        row("Combo2 picked",              "Combo2", Change::picked, "175",       "-187.69", "96.67");
        // clang-format on
    }
    void everyInputChangeClearsTheResults() {
        QFETCH(QString, box);
        QFETCH(Change, how);
        QFETCH(QString, text);
        QFETCH(QString, low);
        QFETCH(QString, high);
        calculate(*form, "丙烷", "60", "47");
        QCOMPARE(this->text("Label27"), QString("19.35"));
        change(box, how, text);
        QCOMPARE(this->text("Label3"), QString());
        QCOMPARE(this->text("Label27"), QString());
        // Without crossing the background.
        QCOMPARE(this->text("Label1"), low);
        QCOMPARE(this->text("Label2"), high);
    }

    void unitsAsOperatorsTypeThem_data() {
        QTest::addColumn<QString>("temperature");
        QTest::addColumn<QString>("volume");
        QTest::addColumn<QString>("density");
        QTest::addColumn<QString>("mass");
        // Issue 22: these gave 温度无效 or 体积无效.
        // clang-format off
        QTest::newRow("度")      << "60度"     << "47"     << "0.429"    << "19.35";
        QTest::newRow("摄氏度")  << "60摄氏度" << "47"     << "0.429"    << "19.35";
        QTest::newRow("C")       << "60C"      << "47"     << "0.429"    << "19.35";
        QTest::newRow("°")       << "60°"      << "47"     << "0.429"    << "19.35";
        QTest::newRow("公升")    << "60"       << "47公升" << "0.429"    << "19.35";
        QTest::newRow("立升")    << "60℃"      << "47立升" << "0.429"    << "19.35";
        QTest::newRow("°F")      << "60°F"     << "47"     << "温度无效" << "";
        // clang-format on
    }
    // Typed through an input method into the real boxes, Enter in the volume box.
    void unitsAsOperatorsTypeThem() {
        QFETCH(QString, temperature);
        QFETCH(QString, volume);
        QFETCH(QString, density);
        QFETCH(QString, mass);
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        change("Combo1", Change::picked, "丙烷");
        change("Text1", Change::typed, temperature);
        change("Combo2", Change::typed, volume);
        QTest::keyClick(form->windowHandle(), Qt::Key_Return);
        QCOMPARE(text("Label3"), density);
        QCOMPARE(text("Label27"), mass);
    }

    void enterCalculates_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        // clang-format off
        QTest::newRow("Combo1 Return")       << "Combo1" << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow("Combo1 keypad Enter") << "Combo1" << int(Qt::Key_Enter)  << int(Qt::KeypadModifier);
        QTest::newRow("Text1 Return")        << "Text1"  << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow("Text1 keypad Enter")  << "Text1"  << int(Qt::Key_Enter)  << int(Qt::KeypadModifier);
        QTest::newRow("Combo2 Return")       << "Combo2" << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow("Combo2 keypad Enter") << "Combo2" << int(Qt::Key_Enter)  << int(Qt::KeypadModifier);
        // clang-format on
    }
    // Enter in a box does what a click on the calculate glyph does, pressed look included.
    void enterCalculates() {
        QFETCH(QString, box);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        change("Combo1", Change::picked, "丙烷");
        change("Text1", Change::typed, "60");
        change("Combo2", Change::picked, "47");
        click(*form, centreOf(*form, box));
        QTRY_VERIFY(lineEditOf(*form, box)->hasFocus());
        QTest::keyClick(form->windowHandle(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(text("Label3"), QString("0.429"));
        QCOMPARE(text("Label27"), QString("19.35"));
        QCOMPARE(shownHighlights(*form), QStringList{"Image16"});
        QCOMPARE(text(box), box == "Combo1" ? QString("丙烷") : box == "Text1" ? "60" : "47");
        QCOMPARE(element<QComboBox>(*form, "Combo1")->count(), 166);
        QCOMPARE(element<QComboBox>(*form, "Combo2")->count(), 8);
    }

    void completerListsMatchingNames_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("among");
        QTest::addColumn<QString>("first");
        // clang-format off
        // The gas the typed text names comes first: 丁烷 once offered 环丁烷 first.
        QTest::newRow("丁烷, inside names")       << "丁烷"    << QStringList{"n-丁烷", "异丁烷"} << "n-丁烷";
        QTest::newRow("氯气, an alias")           << "氯气"    << QStringList{"氯"}               << "氯";
        QTest::newRow("n-, a Latin prefix")       << "n-"      << QStringList{"n-丁烷"}           << "n-丁烷";
        QTest::newRow("propane, an English name") << "propane" << QStringList{"丙烷"}             << "丙烷";
        QTest::newRow("R22, a refrigerant")       << "R22"     << QStringList{"二氟氯甲烷"}       << "二氟氯甲烷";
        // clang-format on
    }
    // The pop-up lists the names the catalogue's lookup gives for the typed
    // text, in the list's order, and the box keeps what was typed.
    void completerListsMatchingNames() {
        QFETCH(QString, typed);
        QFETCH(QStringList, among);
        QFETCH(QString, first);
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        auto* box = element<QComboBox>(*form, "Combo1");
        commitText(box->lineEdit(), typed);
        QCompleter* completer = box->completer();
        QVERIFY(completer != nullptr);
        QTRY_VERIFY(completer->popup()->isVisible());
        QStringList offered;
        const QAbstractItemModel* shown = completer->popup()->model();
        for (int row = 0; row < shown->rowCount(); ++row)
            offered.append(shown->index(row, 0).data().toString());
        QStringList expected;
        for (std::string_view name : listedNamesMatching(typed.toStdString()))
            expected.append(QString::fromUtf8(name.data(), qsizetype(name.size())));
        QCOMPARE(offered, expected);
        for (const QString& name : among) QVERIFY2(offered.contains(name), qPrintable(name));
        QCOMPARE(offered.value(0), first);
        QCOMPARE(box->currentText(), typed);
    }

    // A pick from the pop-up puts the listed name into the box and refreshes the range.
    void completerPickReplacesTheText() {
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        auto* box = element<QComboBox>(*form, "Combo1");
        commitText(box->lineEdit(), "丙");
        QAbstractItemView* popup = box->completer()->popup();
        QTRY_VERIFY(popup->isVisible());
        const QModelIndex first = popup->model()->index(0, 0);
        const QString name = first.data().toString();
        QVERIFY(name.contains("丙"));
        QTest::mouseClick(popup->viewport(), Qt::LeftButton, Qt::NoModifier,
                          popup->visualRect(first).center());
        QTRY_VERIFY(!popup->isVisible());
        QCOMPARE(box->currentText(), name);
        QCOMPARE(box->count(), 166);
        QVERIFY(!text("Label1").isEmpty());
    }

    // Enter while the pop-up is open keeps the typed text, adds nothing to the list,
    void completerEnterKeepsTheText() {
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        auto* box = element<QComboBox>(*form, "Combo1");
        // A fragment that names no gas, so that the calculation leaves it too.
        commitText(box->lineEdit(), "丙");
        QTRY_VERIFY(box->completer()->popup()->isVisible());
        QTest::keyClick(form->windowHandle(), Qt::Key_Return);
        QCOMPARE(box->currentText(), QString("丙"));
        QCOMPARE(box->count(), 166);
        QCOMPARE(box->findText("丙", Qt::MatchExactly), -1);
        // and calculates, as Enter does in every box.
        QVERIFY(!box->completer()->popup()->isVisible());
        QCOMPARE(shownHighlights(*form), QStringList{"Image16"});
    }

    // Qt's completer swallowed the click into the next box: the list closed,
    // the focus stayed, and the temperature typed next went into the gas box.
    void clickOutsideTheCompletionsReachesTheNextBox() {
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        auto* box = element<QComboBox>(*form, "Combo1");
        commitText(box->lineEdit(), "丙烷");
        QAbstractItemView* popup = box->completer()->popup();
        QTRY_VERIFY(popup->isVisible());
        click(*form, centreOf(*form, "Text1"));
        QTRY_VERIFY(element(*form, "Text1")->hasFocus());
        QVERIFY(!popup->isVisible());
        QCOMPARE(box->currentText(), QString("丙烷"));
    }
};

QTEST_MAIN(Form1InputsTest)
#include "form1_inputs_test.moc"
