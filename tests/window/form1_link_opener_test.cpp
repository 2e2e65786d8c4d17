// The link buttons on a desktop that opens pages with xdg-open: a fake one,
// written by the test, stands in for it as the only program on the PATH, so
// that no real browser is ever started.
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

#include "form1_driver.hpp"
#include "window/link_addresses.hpp"

using namespace gasfill;
using namespace gasfill::test;

// A started xdg-open may take long on a loaded machine, under the sanitizers most.
constexpr int kWait = 30000;

class Form1LinkOpenerTest : public Form1Fixture {
    Q_OBJECT

    QTemporaryDir folder;
    QByteArray path;

    QString fakePath() const { return folder.filePath("xdg-open"); }
    QString callsPath() const { return folder.filePath("calls"); }

    // An xdg-open that appends its process id, its number of arguments and
    // each argument on a line of their own to `calls`, then runs `ending`.
    // Only shell built-ins: nothing else is on the PATH.
    bool writeFake(const QByteArray& ending) {
        QFile fake(fakePath());
        if (!fake.open(QIODevice::WriteOnly)) return false;
        // One printf, one write: two fakes running at once append whole records.
        fake.write("#!/bin/sh\nprintf '%s\\n' \"$$\" \"$#\" \"$@\" >>'" +
                   QFile::encodeName(callsPath()) + "'\n" + ending + "\n");
        fake.close();
        return fake.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // The fakes' calls, one list of lines each.
    QList<QStringList> calls() const {
        QFile file(callsPath());
        if (!file.open(QIODevice::ReadOnly)) return {};
        QList<QStringList> found;
        QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
        while (lines.size() >= 2) {
            const int count = lines[1].toInt();
            found.append(lines.mid(0, 2 + count));
            lines = lines.mid(2 + count);
        }
        return found;
    }

    // Once a fake's process has been reaped, the window has handled its end.
    static bool reaped(const QStringList& call) {
        return !QFileInfo::exists("/proc/" + call.value(0));
    }

    bool allReaped() const {
        const QList<QStringList> made = calls();
        return std::all_of(made.begin(), made.end(), reaped);
    }

    QList<QMessageBox*> messages() const {
        QList<QMessageBox*> shown;
        for (QMessageBox* box : form->findChildren<QMessageBox*>("linkFailedMessage"))
            if (box->isVisible()) shown.append(box);
        return shown;
    }

  private slots:
    void initTestCase() {
        Form1Fixture::initTestCase();
        QVERIFY(folder.isValid());
        path = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(folder.path()));
    }
    void cleanupTestCase() { qputenv("PATH", path); }
    void init() {
        QFile::remove(fakePath());
        QFile::remove(callsPath());
        Form1Fixture::init();
    }

    void endOfXdgOpen_data() {
        QTest::addColumn<QByteArray>("ending");  // empty: no xdg-open on the PATH
        QTest::addColumn<bool>("message");
        QTest::newRow("opens the page") << QByteArray("exit 0") << false;
        QTest::newRow("no method available")
            << QByteArray("echo 'xdg-open: no method available for opening' >&2; exit 3") << true;
        QTest::newRow("exits 1") << QByteArray("exit 1") << true;
        QTest::newRow("killed by a signal") << QByteArray("kill -KILL $$") << true;
        QTest::newRow("not installed") << QByteArray() << true;
    }
    // The page goes to xdg-open as its one argument, as configured; when
    // xdg-open fails or is missing, a message over the window says so.
    void endOfXdgOpen() {
        QFETCH(QByteArray, ending);
        QFETCH(bool, message);
        if (!ending.isEmpty()) QVERIFY(writeFake(ending));
        click(*form, centreOf(*form, "Label4"));
        const QString address = QString::fromUtf8(linkOf("Label4").address);
        if (!ending.isEmpty()) {
            QTRY_COMPARE_WITH_TIMEOUT(calls().size(), 1, kWait);
            // Its record is compared once it has ended: before, it may be half written.
            QTRY_VERIFY_WITH_TIMEOUT(allReaped(), kWait);
            QCOMPARE(calls()[0].mid(1), (QStringList{"1", address}));
        }
        if (message) {
            QTRY_COMPARE_WITH_TIMEOUT(messages().size(), 1, kWait);
            QVERIFY(messages()[0]->text().contains(address));
        } else {
            QCOMPARE(messages().size(), 0);
        }
    }

    // Each click starts its own xdg-open; two failures show one message.
    void twoFailedClicksShowOneMessage() {
        QVERIFY(writeFake("exit 3"));
        click(*form, centreOf(*form, "Label4"));
        click(*form, centreOf(*form, "Label5"));
        QTRY_COMPARE_WITH_TIMEOUT(calls().size(), 2, kWait);
        QTRY_VERIFY_WITH_TIMEOUT(allReaped(), kWait);
        QTRY_VERIFY_WITH_TIMEOUT(!messages().isEmpty(), kWait);
        QCOMPARE(messages().size(), 1);
    }

    // A failure that comes after the window has gone shows nothing and
    // breaks nothing.
    void failureAfterTheWindowHasGone() {
        QVERIFY(writeFake("exit 3"));
        click(*form, centreOf(*form, "Label6"));
        form.reset();
        QTRY_COMPARE_WITH_TIMEOUT(calls().size(), 1, kWait);
        QTRY_VERIFY_WITH_TIMEOUT(allReaped(), kWait);
        QVERIFY(QApplication::topLevelWidgets().isEmpty() ||
                std::none_of(QApplication::topLevelWidgets().begin(),
                             QApplication::topLevelWidgets().end(),
                             [](QWidget* w) { return w->isVisible(); }));
    }
};

QTEST_MAIN(Form1LinkOpenerTest)
#include "form1_link_opener_test.moc"
