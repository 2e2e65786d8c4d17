#include "form1_driver.hpp"

#include <QComboBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "window/application_setup.hpp"

namespace gasfill::test {

QStringList highlightNames() {
    return {"Image1", "Image2",  "Image3",  "Image4",  "Image7", "Image8",
            "Image9", "Image13", "Image14", "Image15", "Image16"};
}

void addPictureRows() {
    QTest::addColumn<QString>("name");
    QTest::newRow("background") << "background";
    for (const QString& name : highlightNames()) QTest::newRow(qPrintable(name)) << name;
}

std::unique_ptr<Form1> openForm1() {
    auto form = std::make_unique<Form1>();
    form->show();
    // A window not exposed before Qt's timeout gives null, which fails QVERIFY in init, and Qt
    // Test then skips the test function.
    if (!QTest::qWaitForWindowExposed(form.get())) return nullptr;
    return form;
}

QPoint centreOf(const Form1& form, const QString& name) {
    const QWidget* widget = element(form, name);
    // geometry() is relative to the parent widget, so this is a window position for direct
    // children of the form. An unknown name gives (0, 0).
    return widget == nullptr ? QPoint() : widget->geometry().center();
}

void movePointer(Form1& form, QPoint windowPosition) {
    QTest::mouseMove(form.windowHandle(), windowPosition);
}

void press(Form1& form, QPoint windowPosition, Qt::MouseButton button) {
    QTest::mousePress(form.windowHandle(), button, Qt::NoModifier, windowPosition);
}

void release(Form1& form, QPoint windowPosition, Qt::MouseButton button) {
    QTest::mouseRelease(form.windowHandle(), button, Qt::NoModifier, windowPosition);
}

void click(Form1& form, QPoint windowPosition, Qt::MouseButton button) {
    QTest::mouseClick(form.windowHandle(), button, Qt::NoModifier, windowPosition);
}

void showAllHighlights(Form1& form) {
    for (const char* hitArea : {"Label4", "Label5", "Label6", "Label7", "Label10", "Label11"})
        movePointer(form, centreOf(form, hitArea));
    movePointer(form, centreOf(form, "Label12"));
    click(form, centreOf(form, "Label12"));
}

QStringList shownHighlights(const Form1& form) {
    QStringList shown;
    for (const QString& name : highlightNames()) {
        const QWidget* picture = element(form, name);
        // isVisible() also needs every ancestor to be visible, so a hidden form yields an empty
        // list.
        if (picture != nullptr && picture->isVisible()) shown.append(name);
    }
    return shown;
}

void commitText(QWidget* box, const QString& text) {
    QInputMethodEvent event;
    event.setCommitString(text);
    QCoreApplication::sendEvent(box, &event);
}

void enterPressure(Form1& form, const QString& pressure) {
    auto* box = element<QComboBox>(form, "Combo3");
    movePointer(form, kBackgroundPoint);
    movePointer(form, centreOf(form, "Combo3"));
    click(form, centreOf(form, "Combo3"));
    QLineEdit* line = box->lineEdit();
    QTRY_VERIFY(line->hasFocus());
    QTest::keySequence(line, QKeySequence::SelectAll);
    commitText(line, pressure);
    QCOMPARE(box->currentText(), pressure);
    QTest::keyClick(form.windowHandle(), Qt::Key_Return);
}

void calculate(Form1& form, const QString& gas, const QString& temperature, const QString& volume) {
    movePointer(form, centreOf(form, "Combo1"));
    element<QComboBox>(form, "Combo1")->setEditText(gas);
    element<QLineEdit>(form, "Text1")->setText(temperature);
    element<QComboBox>(form, "Combo2")->setEditText(volume);
    // Leaves the gas box for bare background before going to Label12, so the form sees the pointer
    // cross both.
    movePointer(form, kBackgroundPoint);
    movePointer(form, centreOf(form, "Label12"));
    click(form, centreOf(form, "Label12"));
}

QString textOf(const Form1& form, const QString& name) {
    // Tries each type in turn, since findChild gives null when the name belongs to another type;
    // an unknown name returns a text that shows up in the failed comparison.
    if (auto* box = element<QComboBox>(form, name)) return box->currentText();
    if (auto* line = element<QLineEdit>(form, name)) return line->text();
    if (auto* display = element<QLabel>(form, name)) return display->text();
    return QStringLiteral("<no element %1>").arg(name);
}

void Form1Fixture::setDisplay(const QString& name, const QString& value) {
    // `name` must belong to a QLabel of the form, as the lookup is dereferenced directly.
    element<QLabel>(*form, name)->setText(value);
}

void Form1Fixture::initTestCase() {
    setUpApplication();
}

void Form1Fixture::init() {
    form = openForm1();
    QVERIFY(form);
}

void Form1Fixture::cleanup() {
    form.reset();
}

}  // namespace gasfill::test
