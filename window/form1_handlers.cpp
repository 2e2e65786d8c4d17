// Form1's event handlers: each turns element texts into a call of the core,
// or the core's answer into element texts.
#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <string>
#include <string_view>

#include "calculation/filling_answer.hpp"
#include "faces/calculate_displays.hpp"
#include "window/fitted_text.hpp"
#include "window/form1.hpp"
#include "window/form1_elements.hpp"
#include "window/qt_text.hpp"

namespace gasfill {

namespace {

// A note says what a result display cannot show in its box; the copy hint
// stays after it.
QString withCopyHint(const QString& note) {
    const QString hint = qtText(kCopyHint);
    return note.isEmpty() ? hint : note + u'\n' + hint;
}

}  // namespace

void Form1::clearHighlights() {
    for (QLabel* picture : pictures_) picture->hide();
}

// setText rather than clear(): only setText tells assistive technology.
void Form1::clearResults() {
    showDensity({}, {});
    showMass({}, {}, false);
    showFilledByPressureMark(filledByPressure_, false);
}

void Form1::showDensity(const QString& text, const QString& note) {
    showFitted(*Label3, text, kResultPointSize, !note.isEmpty());
    Label3->setToolTip(withCopyHint(note));
    Label3->setAccessibleDescription(note);
}

void Form1::showMass(const QString& text, const QString& note, bool aboveP200) {
    showFitted(*Label27, text, kResultPointSize, false);
    Label27->setToolTip(withCopyHint(note));
    Label27->setAccessibleDescription(note);
    QPalette palette = Label27->palette();
    palette.setColor(QPalette::WindowText, aboveP200 ? kWarningColour : kResultColour);
    Label27->setPalette(palette);
}

// The listed name of the gas the results are for, put in as no edit: the
// results stay, and the completer's list does not open for it.
void Form1::showGasName(const QString& name) {
    const QSignalBlocker blocker(Combo1);
    Combo1->setEditText(name);
    // The box is narrower than the longest names: show a name's beginning,
    // "1，1，1，2-四氟乙…", never a tail that reads as another gas ("1，2-四氟乙烷").
    Combo1->lineEdit()->setCursorPosition(0);
    if (Combo1->completer() != nullptr) Combo1->completer()->popup()->hide();
}

void Form1::showRange() {
    const std::string gas = coreText(Combo1->currentText());
    const RangeTexts range = rangeFor_(gas);
    Label1->setText(qtText(range.low));
    Label2->setText(qtText(range.high));
    showPressureBox(*Combo3, *Label28, asksWorkingPressure(gas));
}

void Form1::form1MouseMove() {
    clearHighlights();
    showRange();
}

// Typed, pasted or picked from a list alike. A pressure is one cylinder's:
// another gas empties the box.
void Form1::combo1Change() {
    clearResults();
    if (pressureGas_.namesAnotherGas(coreText(Combo1->currentText()))) {
        Combo3->setCurrentIndex(-1);
        Combo3->clearEditText();
    }
    showRange();
}

void Form1::label12Click() {
    picture(kPressedLook)->show();
    const CalculateDisplays shown = calculateDisplays(
        coreText(Combo1->currentText()), coreText(Label1->text()), coreText(Text1->text()),
        coreText(Combo2->currentText()), coreText(Combo3->currentText()));
    showDensity(qtText(shown.densityText), qtText(shown.densityNote));
    showMass(qtText(shown.massText), qtText(shown.massNote), shown.massAboveP200);
    showFilledByPressureMark(filledByPressure_, shown.filledByPressureMark);
    if (!shown.gasBoxText.empty()) showGasName(qtText(shown.gasBoxText));
}

// Ends the event loop, and with it the program, with status 0.
void Form1::label10Click() {
    QCoreApplication::exit(0);
}

}  // namespace gasfill
