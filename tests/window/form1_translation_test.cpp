// Qt's own texts follow the user's language: in a Chinese session the entry
// boxes' context menu once read "Undo", "Copy" and "Paste". Run in a zh_CN.UTF-8
// environment (CTest sets it).
#include <QLocale>
#include <QMenu>
#include <QTest>

#include "form1_driver.hpp"

using namespace gasfill;
using namespace gasfill::test;

class Form1TranslationTest : public Form1Fixture {
    Q_OBJECT

  private slots:
    void initTestCase() {
        QVERIFY2(QLocale().name() == "zh_CN",
                 qPrintable("run under LANG=zh_CN.UTF-8, not " + QLocale().name()));
        Form1Fixture::initTestCase();
    }

    void boxMenuIsInChinese_data() {
        QTest::addColumn<QString>("box");
        for (const char* box : {"Combo1", "Text1", "Combo2"}) QTest::newRow(box) << box;
    }
    void boxMenuIsInChinese() {
        QFETCH(QString, box);
        const QPoint where = centreOf(*form, box) - QPoint(10, 0);
        movePointer(*form, where);
        click(*form, where, Qt::RightButton);
        QMenu* menu = nullptr;
        QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())));
        QStringList texts;
        for (const QAction* action : menu->actions())
            if (!action->isSeparator()) texts.append(action->text());
        menu->close();
        // Qt's Chinese translation writes 撤消 for Undo.
        for (const char* expected : {"撤消", "复制", "粘贴"})
            QVERIFY2(texts.filter(expected).size() == 1, qPrintable(texts.join(", ")));
    }
};

QTEST_MAIN(Form1TranslationTest)
#include "form1_translation_test.moc"
