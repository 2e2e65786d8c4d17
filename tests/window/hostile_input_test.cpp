// Hostile texts in the entry boxes: a paste of 100,000 characters, control
// characters, bidirectional marks, emoji and lone surrogates, each put into a
// box through the clipboard or an input method, then a move over the
// background and a click on the calculate glyph. The window must stay up,
// responsive, and show only what the core defines for the texts in the boxes.
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>
#include <string>

#include "calculation/calculation.hpp"
#include "faces/calculate_command.hpp"
#include "form1_driver.hpp"
#include "window/application_setup.hpp"

using namespace gasfill;
using namespace gasfill::test;

namespace {

constexpr int kPastedCharacters = 100000;

QString repeated(const QString& character, int count) {
    return character.repeated(count);
}

QString fromCodeUnits(std::initializer_list<char16_t> units) {
    return QString(reinterpret_cast<const QChar*>(units.begin()),
                   static_cast<qsizetype>(units.size()));
}

std::string coreText(const QString& text) {
    return text.toStdString();
}

QString shownText(const std::string& text) {
    return QString::fromStdString(text);
}

// Which outcome two display texts belong to, or "undefined" when the pair is
// none the calculate command can show.
QString outcomeOfDisplays(const QString& density, const QString& mass) {
    static const QRegularExpression densityPattern(R"(^(0|[1-9][0-9]*)\.[0-9]{3}$)");
    static const QRegularExpression massPattern(R"(^-?(0|[1-9][0-9]*)\.[0-9]{2}$)");
    static const QRegularExpression signedZero(R"(^-[0.]*$)");
    if (density.isEmpty() && mass.isEmpty()) return "empty";
    if (density == "未知气体" && mass.isEmpty()) return "unknownGas";
    if (density == "温度无效" && mass.isEmpty()) return "badTemperature";
    if (density == "低于范围" && mass.isEmpty()) return "belowRange";
    if (density == "超临界" && mass.isEmpty()) return "supercritical";
    if (!densityPattern.match(density).hasMatch()) return "undefined";
    if (mass == "体积无效") return "badVolume";
    if (massPattern.match(mass).hasMatch() && !signedZero.match(mass).hasMatch()) return "ok";
    return "undefined";
}

enum class Route { clipboardPaste, inputMethodCommit };

}  // namespace

Q_DECLARE_METATYPE(Route)

class HostileInputTest : public Form1Fixture {
    Q_OBJECT

    QLineEdit* lineEditOf(const QString& box) const {
        if (auto* combo = element<QComboBox>(*form, box)) return combo->lineEdit();
        return element<QLineEdit>(*form, box);
    }
    QString displayText(const char* name) const { return element<QLabel>(*form, name)->text(); }

    // Clicks into the box, selects and deletes what it holds, and puts `text`
    // in as a paste from the clipboard or as an input method's commit.
    void enter(const QString& box, const QString& text, Route route) {
        movePointer(*form, centreOf(*form, box));
        click(*form, centreOf(*form, box));
        QLineEdit* line = lineEditOf(box);
        QVERIFY(line->hasFocus());
        QTest::keySequence(line, QKeySequence::SelectAll);
        QTest::keyClick(line, Qt::Key_Delete);
        QVERIFY(line->text().isEmpty());
        if (route == Route::clipboardPaste) {
            QGuiApplication::clipboard()->setText(text);
            QTest::keySequence(line, QKeySequence::Paste);
        } else {
            commitText(line, text);
        }
    }

  private slots:
    void hostileTextGivesADefinedOutcome_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("hostile");
        QTest::addColumn<Route>("route");
        QTest::addColumn<QString>("outcome");

        const QString validNumber = "0." + repeated("3", kPastedCharacters - 2);
        const QList<std::pair<const char*, QString>> texts = {
            {"100,000 letters", repeated("x", kPastedCharacters)},
            {"100,000 digits", repeated("9", kPastedCharacters)},
            {"100,000 full-width digits", repeated("９", kPastedCharacters)},
            {"100,000 CJK characters", repeated("丙", kPastedCharacters)},
            {"100,000 characters after a gas name", "丙烷" + repeated("烷", kPastedCharacters - 2)},
            {"100,000 emoji", repeated("🔥", kPastedCharacters)},
            {"100,000 lone surrogates", repeated(fromCodeUnits({0xD800}), kPastedCharacters)},
            {"control characters",
             QString::fromUtf8("\x01\x02\a\b\n\r\v\f\x1b[2J\x7f\xc2\x85\u2028\u2029") +
                 QChar(u'\0') + "x"},
            {"right-to-left override around 60", "\u202E60\u202C"},
            {"right-to-left mark before 60", "\u200F60"},
            {"isolates around a gas name", "\u2067丙烷\u2069"},
            {"zero-width space in 60", "6\u200B0"},
            // Built from code units: QString::fromUtf8 drops a leading byte order mark.
            {"byte order mark before 60", fromCodeUnits({0xFEFF}) + "60"},
            {"emoji sequences", "👨‍👩‍👧‍👦🇨🇳👍🏽6\uFE0F\u20E3"},
            {"lone high surrogate after 60", "60" + fromCodeUnits({0xD800})},
            {"lone low surrogate before 60", fromCodeUnits({0xDFFF}) + "60"},
            {"reversed surrogate pair", fromCodeUnits({0xDC00, 0xD800})},
        };
        // The other boxes hold 丙烷, 60 and 47, so the hostile text decides the outcome.
        const QList<std::pair<const char*, const char*>> boxes = {
            {"Combo1", "unknownGas"}, {"Text1", "badTemperature"}, {"Combo2", "badVolume"}};
        for (const auto& [box, unusable] : boxes) {
            for (const auto& [route, routeName] :
                 {std::pair{Route::clipboardPaste, "paste"},
                  std::pair{Route::inputMethodCommit, "input method"}}) {
                for (const auto& [name, text] : texts)
                    QTest::addRow("%s, %s, %s", box, routeName, name)
                        << box << text << route << unusable;
                // A valid number of 100,000 characters is still a number.
                QTest::addRow("%s, %s, 100,000-character number", box, routeName)
                    << box << validNumber << route
                    << (QString(box) == "Combo1" ? "unknownGas" : "ok");
            }
        }
    }
    // A text the reader cannot take shows the status text of its box, never a
    // number computed from a part of it; the window keeps calculating.
    void hostileTextGivesADefinedOutcome() {
        QFETCH(QString, box);
        QFETCH(QString, hostile);
        QFETCH(Route, route);
        QFETCH(QString, outcome);

        calculate(*form, "丙烷", "60", "47");
        QCOMPARE(displayText("Label27"), QString("19.35"));
        enter(box, hostile, route);
        // The box keeps the start of the text, a few hundred characters: with a
        // colour emoji font, Qt's default of 32767 code units of emoji took half
        // a minute to lay out.
        const QLineEdit* line = lineEditOf(box);
        QVERIFY(line->maxLength() < kPastedCharacters / 100);
        QCOMPARE(line->text(), hostile.left(line->maxLength()));

        movePointer(*form, kBackgroundPoint);
        movePointer(*form, centreOf(*form, "Label12"));
        click(*form, centreOf(*form, "Label12"));
        movePointer(*form, kBackgroundPoint);

        const QString gas = element<QComboBox>(*form, "Combo1")->currentText();
        const RangeTexts range = refreshRange(coreText(gas));
        QCOMPARE(displayText("Label1"), shownText(std::string(range.low)));
        QCOMPARE(displayText("Label2"), shownText(std::string(range.high)));
        const QString density = displayText("Label3");
        const QString mass = displayText("Label27");
        QCOMPARE(outcomeOfDisplays(density, mass), outcome);
        const CalculationOutcome expected =
            runCalculation(coreText(gas), coreText(displayText("Label1")),
                           coreText(element<QLineEdit>(*form, "Text1")->text()),
                           coreText(element<QComboBox>(*form, "Combo2")->currentText()));
        QCOMPARE(density, shownText(expected.densityText));
        QCOMPARE(mass, shownText(expected.massText));

        calculate(*form, "丙烷", "60", "47");
        QCOMPARE(displayText("Label3"), QString("0.429"));
        QCOMPARE(displayText("Label27"), QString("19.35"));
    }
};

QTEST_MAIN(HostileInputTest)
#include "hostile_input_test.moc"
