// The pieces of Form1 for the high-pressure liquefied gases: the caption of
// the working-pressure box, and the mark on the mass display with its legend
// for a result that does not come from the cylinder's pressure.
#pragma once

#include <QStringList>

class QComboBox;
class QLabel;
class QWidget;

namespace gasfill {

// The working pressures of the usual cylinders, in MPa.
QStringList workingPressureList();

// The caption "公称工作压力 MPa" left of `box`, in the artwork's caption
// style; it names the box for screen readers.
QLabel* createPressureCaption(QWidget& form, QComboBox& box);

// Shows or hides the box and its caption together.
void showPressureBox(QComboBox& box, QLabel& caption, bool shown);

// The mark in the mass display and its legend, hidden; the pointer passes
// through both to what lies under them.
struct FilledByPressureMark {
    QLabel* mark = nullptr;
    QLabel* legend = nullptr;
};
FilledByPressureMark createFilledByPressureMark(QWidget& form);

// Shows or hides the mark and its legend; the note itself goes with the mass
// display's other notes.
void showFilledByPressureMark(const FilledByPressureMark& mark, bool shown);

}  // namespace gasfill
