#include "window/pressure_box.hpp"

#include <QComboBox>
#include <QLabel>

#include "calculation/filling_answer.hpp"
#include "faces/calculate_displays.hpp"
#include "window/form1_elements.hpp"
#include "window/qt_text.hpp"
#include "window/song_font.hpp"

namespace gasfill {

namespace {

constexpr int kCaptionPointSize = 9;
constexpr QChar kMarkSign = u'※';

QLabel* createNote(QWidget& form, const QString& name, const QString& text, const QRect& geometry,
                   const QColor& colour, Qt::Alignment alignment) {
    auto* label = new QLabel(text, &form);
    label->setObjectName(name);
    label->setGeometry(geometry);
    // Plain text keeps Qt from guessing at markup, so a character such as < appears as written.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(alignment);
    label->setFont(songFont(kCaptionPointSize));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    // Movement over a caption is movement over the background beneath it.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Hidden explicitly, or the label would appear with the form when that is first shown.
    label->hide();
    return label;
}

}  // namespace

QStringList workingPressureList() {
    return {QStringLiteral("8"), QStringLiteral("12.5"), QStringLiteral("15"),
            QStringLiteral("20")};
}

QLabel* createPressureCaption(QWidget& form, QComboBox& box) {
    QLabel* caption =
        createNote(form, QStringLiteral("Label28"), QStringLiteral("公称工作压力 MPa"),
                   pressure_elements::kCaption, pressure_elements::kCaptionColour,
                   Qt::AlignRight | Qt::AlignVCenter);
    caption->setBuddy(&box);
    return caption;
}

void showPressureBox(QComboBox& box, QLabel& caption, bool shown) {
    box.setVisible(shown);
    caption.setVisible(shown);
}

FilledByPressureMark createFilledByPressureMark(QWidget& form) {
    const QString note = qtText(filledByPressureNote());
    return {
        createNote(form, QStringLiteral("Label29"), QString(kMarkSign), pressure_elements::kMark,
                   pressure_elements::kMarkColour, Qt::AlignCenter),
        createNote(form, QStringLiteral("Label30"), kMarkSign + QStringLiteral(" ") + note,
                   pressure_elements::kLegend, pressure_elements::kMarkColour, Qt::AlignCenter)};
}

// Both pointers must be set: a default-constructed mark holds nulls, so pass one made by
// createFilledByPressureMark.
void showFilledByPressureMark(const FilledByPressureMark& mark, bool shown) {
    mark.mark->setVisible(shown);
    mark.legend->setVisible(shown);
}

}  // namespace gasfill
