// Drives a real Form1 the way a user does: pointer moves, clicks and typing
// arrive through the window, so that Qt's own hit testing picks the element.
#pragma once

#include <QObject>
#include <QPoint>
#include <QStringList>
#include <QWidget>
#include <memory>

#include "window/form1.hpp"

namespace gasfill::test {

// The eleven highlight pictures, in the order clearHighlights hides them.
QStringList highlightNames();

// In a _data function: a "name" column with a row for the background and one
// for each highlight picture.
void addPictureRows();

// A new Form1, shown and exposed.
std::unique_ptr<Form1> openForm1();

template <typename Element = QWidget>
Element* element(const Form1& form, const QString& name) {
    return form.findChild<Element*>(name);
}

// The middle of the element `name`, in window coordinates.
QPoint centreOf(const Form1& form, const QString& name);

// Qt drops a move to where the pointer already is, so a test moves the pointer
// from one element to another as a user does.
void movePointer(Form1& form, QPoint windowPosition);
void press(Form1& form, QPoint windowPosition, Qt::MouseButton button = Qt::LeftButton);
void release(Form1& form, QPoint windowPosition, Qt::MouseButton button = Qt::LeftButton);
void click(Form1& form, QPoint windowPosition, Qt::MouseButton button = Qt::LeftButton);

// Shows every highlight by moving over the hit areas and clicking calculate.
void showAllHighlights(Form1& form);

// The highlight pictures that are shown, in highlightNames() order.
QStringList shownHighlights(const Form1& form);

// Types `text` into `box` as an input method commits it (QTest::keyClicks
// cannot type Chinese).
void commitText(QWidget* box, const QString& text);

// With the pointer over the gas box, sets Combo1 to `gas`, Text1 to
// `temperature` and Combo2 to `volume`, then crosses the background and
// clicks calculate.
void calculate(Form1& form, const QString& gas, const QString& temperature, const QString& volume);

// Clicks into the working-pressure box Combo3, replaces its text as an input
// method commits it, and presses Enter, which calculates.
void enterPressure(Form1& form, const QString& pressure);

// A point over the background that no element covers.
inline constexpr QPoint kBackgroundPoint{5, 300};

// The text an entry box holds or a display shows.
QString textOf(const Form1& form, const QString& name);

// The fixture of every window test: a fresh Form1 for each test function, so
// that no text, highlight, focus or position carries over from one to the next.
class Form1Fixture : public QObject {
    Q_OBJECT

  protected:
    std::unique_ptr<Form1> form;

    QString text(const QString& name) const { return textOf(*form, name); }
    void setDisplay(const QString& name, const QString& value);

  protected slots:
    // A test that needs more before its first function calls this from its own.
    void initTestCase();
    void init();
    void cleanup();
};

}  // namespace gasfill::test
