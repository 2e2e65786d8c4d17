// A display that shows a status says why in its tooltip and its description
// for screen readers, as the command line does. Guards against 低于范围,
// 未知气体, 组成合计不是100%, 名称不明确 and 压力过高 showing only the copy
// hint, so that the operator had to guess the limit, the similar names, the
// sum, the gases meant or the unit.
#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "form1_driver.hpp"

using namespace gasfill;
using namespace gasfill::test;

class Form1StatusReasonsTest : public Form1Fixture {
    Q_OBJECT

    QLineEdit* lineOf(const QString& name) const {
        auto* box = element<QComboBox>(*form, name);
        return box != nullptr ? box->lineEdit() : element<QLineEdit>(*form, name);
    }

    // The focused box's text replaced as an input method commits it.
    void replaceText(const QString& name, const QString& value) {
        QLineEdit* line = lineOf(name);
        QTRY_VERIFY(line->hasFocus());
        QTest::keySequence(line, QKeySequence::SelectAll);
        commitText(line, value);
    }

    // Each box clicked into and its text replaced, the gas box's list of
    // names closed as Escape closes it.
    void enter(const QString& name, const QString& value) {
        movePointer(*form, kBackgroundPoint);
        movePointer(*form, centreOf(*form, name));
        click(*form, centreOf(*form, name));
        replaceText(name, value);
        if (name != "Combo1") return;
        QAbstractItemView* names = element<QComboBox>(*form, "Combo1")->completer()->popup();
        if (names->isVisible()) QTest::keyClick(names, Qt::Key_Escape);
        QTRY_VERIFY(!names->isVisible());
    }

    // The gas typed last: on the offscreen platform no box takes the focus
    // after the list of names has closed. A gas filled by pressure is picked
    // from the list, which opens none, before its pressure is typed.
    void fillIn(const QString& gas, const QString& temperature, const QString& volume,
                const QString& pressure) {
        enter("Text1", temperature);
        enter("Combo2", volume);
        if (pressure.isEmpty()) {
            enter("Combo1", gas);
            return;
        }
        movePointer(*form, centreOf(*form, "Combo1"));
        element<QComboBox>(*form, "Combo1")->setEditText(gas);
        QVERIFY(element(*form, "Combo3")->isVisible());
        enter("Combo3", pressure);
    }

    void calculate() {
        movePointer(*form, kBackgroundPoint);
        movePointer(*form, centreOf(*form, "Label12"));
        click(*form, centreOf(*form, "Label12"));
    }

  private slots:
    void statusDisplaySaysWhy_data() {
        QTest::addColumn<QString>("gas");
        QTest::addColumn<QString>("temperature");
        QTest::addColumn<QString>("volume");
        QTest::addColumn<QString>("pressure");  // empty: none typed
        QTest::addColumn<QString>("display");   // the display that shows the status
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("reason");  // a part of its tooltip and description
        // clang-format off
        QTest::newRow("低于范围 names the limit") << "氯" << "-196.4" << "40" << "" << "Label3" << "低于范围"
            << "温度 -196.4 °C 低于氯的范围下限 -101.03 °C";
        QTest::newRow("未知气体 lists similar names") << "丙垸" << "60" << "40" << "" << "Label3" << "未知气体"
            << "未找到气体“丙垸”；名称相近的其他气体：丙炔、丙烷、丙烯";
        QTest::newRow("组成合计不是100% gives the sum") << "丙烷 70% + 正丁烷 20%" << "60" << "40" << "" << "Label3"
            << "组成合计不是100%" << "各组分的质量百分数合计为 90，不是 100";
        QTest::newRow("名称不明确 lists the gases") << "C4" << "60" << "40" << "" << "Label3" << "名称不明确"
            << "C4可能是n-丁烷或异丁烷，请写明是哪一种";
        QTest::newRow("名称不明确 of a component") << "丙烷 70% + C4 30%" << "60" << "40" << "" << "Label3"
            << "名称不明确：C4" << "C4可能是n-丁烷或异丁烷，请写明是哪一种";
        QTest::newRow("压力过高 reads the figure in bar") << "二氧化碳" << "60" << "40" << "150" << "Label3"
            << "压力过高" << "150：按bar为15 MPa";
        QTest::newRow("压力无效 says what a pressure is") << "二氧化碳" << "60" << "40" << "abc" << "Label3"
            << "压力无效" << "公称工作压力“abc”不是大于 0 的压力";
        QTest::newRow("未知组分 lists similar names") << "丙皖 70% + 正丁烷 30%" << "60" << "40" << "" << "Label3"
            << "未知组分：丙皖" << "未找到组分“丙皖”；名称相近的其他气体：丙炔、丙烷、丙烯";
        QTest::newRow("组成无效 names the part") << "丙烷 + 正丁烷" << "60" << "40" << "" << "Label3"
            << "组成无效" << "组成“丙烷 + 正丁烷”中“丙烷”无法读取";
        QTest::newRow("超临界 names the critical temperature") << "丙烷" << "100" << "40" << "" << "Label3"
            << "超临界" << "温度 100 °C 高于丙烷的临界温度 96.67 °C：没有液相";
        QTest::newRow("超临界 of a high-pressure gas asks for the pressure") << "二氧化碳" << "60" << "40" << ""
            << "Label3" << "超临界" << "二氧化碳是高压液化气体（临界温度 31.04 °C ≤ 65 °C），按气瓶公称工作压力充装：请填写公称工作压力";
        QTest::newRow("温度无效 says what a temperature is") << "丙烷" << "abc" << "40" << "" << "Label3"
            << "温度无效" << "温度“abc”不是有效的摄氏温度（不低于 -273.15 °C）";
        QTest::newRow("体积无效 in the mass display") << "丙烷" << "60" << "0" << "" << "Label27"
            << "体积无效" << "体积“0”不是大于 0 的升数";
        QTest::newRow("a component at 0 % is left out") << "丙烷70%+丁烷30%+异丁烷0%" << "60" << "40" << ""
            << "Label27" << "17.69" << "异丁烷为0%，未计入";
        // clang-format on
    }

    void statusDisplaySaysWhy() {
        QFETCH(QString, gas);
        QFETCH(QString, temperature);
        QFETCH(QString, volume);
        QFETCH(QString, pressure);
        QFETCH(QString, display);
        QFETCH(QString, shown);
        QFETCH(QString, reason);
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        fillIn(gas, temperature, volume, pressure);
        calculate();
        QCOMPARE(text(display), shown);
        const auto* label = element<QLabel>(*form, display);
        QVERIFY2(label->toolTip().contains(reason), qPrintable(label->toolTip()));
        QVERIFY2(label->accessibleDescription().contains(reason),
                 qPrintable(label->accessibleDescription()));
    }
};

QTEST_MAIN(Form1StatusReasonsTest)
#include "form1_status_reasons_test.moc"
