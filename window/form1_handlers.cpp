// Form1's event handlers: each turns element texts into a call of the core,
// or the core's answer into element texts.
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <string>
#include <string_view>

#include "calculation/calculation.hpp"
#include "calculation/pressure_calculation.hpp"
#include "window/form1.hpp"
#include "window/form1_elements.hpp"

namespace gasfill {

namespace {

std::string coreText(const QString& text) {
    return text.toStdString();
}

QString shownText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

void Form1::clearHighlights() {
    for (QLabel* picture : pictures_) picture->hide();
}

// setText rather than clear(): only setText tells assistive technology.
void Form1::clearResults() {
    Label3->setText(QString());
    Label27->setText(QString());
    showFilledByPressureMark(filledByPressure_, *Label27, false);
}

void Form1::showRange() {
    const std::string gas = coreText(Combo1->currentText());
    const RangeTexts range = refreshRange(gas);
    Label1->setText(shownText(range.low));
    Label2->setText(shownText(range.high));
    showPressureBox(*Combo3, *Label28, asksWorkingPressure(gas));
}

void Form1::form1MouseMove() {
    clearHighlights();
    showRange();
}

// Typed, pasted or picked from a list alike.
void Form1::combo1Change() {
    clearResults();
    showRange();
}

void Form1::label12Click() {
    picture(kPressedLook)->show();
    const PressureCalculationOutcome outcome = runCalculationWithPressure(
        coreText(Combo1->currentText()), coreText(Label1->text()), coreText(Text1->text()),
        coreText(Combo2->currentText()), coreText(Combo3->currentText()));
    Label3->setText(shownText(outcome.densityText));
    Label27->setText(shownText(outcome.massText));
    showFilledByPressureMark(filledByPressure_, *Label27, outcome.filledByPressureMark);
}

// Ends the event loop, and with it the program, with status 0.
void Form1::label10Click() {
    QCoreApplication::exit(0);
}

}  // namespace gasfill
