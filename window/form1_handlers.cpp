// Form1's event handlers: each turns element texts into a call of the core,
// or the core's answer into element texts.
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <string>
#include <string_view>

#include "calculation/calculation.hpp"
#include "window/form1.hpp"
#include "window/link_target.hpp"
#include "window/module1.hpp"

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
    for (QLabel* picture : {Image1, Image2, Image3, Image4, Image7, Image8, Image9, Image13,
                            Image14, Image15, Image16})
        picture->hide();
}

void Form1::form1MouseMove() {
    clearHighlights();
    const RangeTexts range = refreshRange(coreText(Combo1->currentText()));
    Label1->setText(shownText(range.low));
    Label2->setText(shownText(range.high));
}

void Form1::label4MouseMove() {
    Image1->show();
    Image7->show();
}

void Form1::label5MouseMove() {
    Image2->show();
    Image8->show();
}

void Form1::label6MouseMove() {
    Image3->show();
    Image9->show();
}

void Form1::label7MouseMove() {
    Image4->show();
}

void Form1::label10MouseMove() {
    Image13->show();
}

void Form1::label11MouseMove() {
    Image14->show();
}

void Form1::label12MouseMove() {
    Image15->show();
}

void Form1::label12Click() {
    Image16->show();
    const CalculationOutcome outcome =
        runCalculation(coreText(Combo1->currentText()), coreText(Label1->text()),
                       coreText(Text1->text()), coreText(Combo2->currentText()));
    Label3->setText(shownText(outcome.densityText));
    Label27->setText(shownText(outcome.massText));
}

void Form1::label4Click() {
    openLink(linkTargets().label4);
}

void Form1::label5Click() {
    openLink(linkTargets().label5);
}

void Form1::label6Click() {
    openLink(linkTargets().label6);
}

void Form1::label7Click() {
    openLink(linkTargets().label7);
}

void Form1::label11Click() {
    openLink(linkTargets().label11);
}

// Ends the event loop, and with it the program, with status 0.
void Form1::label10Click() {
    QCoreApplication::exit(0);
}

void Form1::label13MouseDown(QMouseEvent* event) {
    Module1::beginWindowDrag(*this, event->button(), event->scenePosition());
}

}  // namespace gasfill
