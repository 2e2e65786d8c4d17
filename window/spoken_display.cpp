/*
 * Gives a label a spoken name made of caption, value and unit, and exposes the bare value as
 * accessible text. The first SpokenDisplay built installs a factory; when Qt asks that factory
 * about a display, it returns an interface that reads the label afresh on each call and stores no
 * text of its own.
 */
#include "window/spoken_display.hpp"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <charconv>
#include <string>
#include <utility>

namespace gasfill {

namespace {

// The whole text must parse: "0.429" passes, while "0.429 g" stops at the space and fails, as does
// an empty text. The decimal sign is a point in every locale.
bool isNumber(const QString& text) {
    const std::string bytes = text.toStdString();
    double value = 0;
    const auto [end, error] = std::from_chars(bytes.data(), bytes.data() + bytes.size(), value);
    return error == std::errc() && end == bytes.data() + bytes.size();
}

class SpokenDisplayInterface final : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    explicit SpokenDisplayInterface(SpokenDisplay* display)
        : QAccessibleWidget(display, QAccessible::StaticText), display_(*display) {}

    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name ? display_.spokenName() : QAccessibleWidget::text(kind);
    }

    // The cast matters: the text interface is a second base at its own address, so a plain `this`
    // would point to the wrong part.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // The text interface: the value as shown, and the selection a user made
    // with the mouse.
    QString text(int startOffset, int endOffset) const override {
        // The end offset is exclusive: 2 to 5 on "0.429" gives "429".
        return display_.text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(display_.text().size()); }
    int selectionCount() const override { return display_.hasSelectedText() ? 1 : 0; }
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        // With no selection, or an index other than 0, the caller gets the empty range 0, 0.
        if (selectionIndex != 0 || !display_.hasSelectedText()) return;
        *startOffset = display_.selectionStart();
        *endOffset = *startOffset + static_cast<int>(display_.selectedText().size());
    }
    void addSelection(int startOffset, int endOffset) override {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int) override { display_.setSelection(0, 0); }
    // QLabel wants a length, so offsets 2 and 5 become start 2, length 3.
    void setSelection(int, int startOffset, int endOffset) override {
        display_.setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = offset;
        return {};
    }

  private:
    SpokenDisplay& display_;
};

// Qt asks the factories for the most derived class first, so this one is
// asked before Qt's own for QLabel.
QAccessibleInterface* spokenDisplayFor(const QString&, QObject* object) {
    // Null for other objects lets Qt go on to its next factory.
    auto* display = qobject_cast<SpokenDisplay*>(object);
    return display == nullptr ? nullptr : new SpokenDisplayInterface(display);
}

}  // namespace

SpokenDisplay::SpokenDisplay(QString caption, QString unit, QWidget* parent)
    : QLabel(parent), caption_(std::move(caption)), unit_(std::move(unit)) {
    // A static local runs its initialiser once, so further displays do not install the factory
    // again.
    static const bool installed = [] {
        QAccessible::installFactory(spokenDisplayFor);
        return true;
    }();
    (void)installed;
}

QString SpokenDisplay::spokenName() const {
    const QString value = text();
    if (value.isEmpty()) return caption_;
    if (!isNumber(value)) return caption_ + u' ' + value;
    return caption_ + u' ' + value + u' ' + unit_;
}

}  // namespace gasfill
