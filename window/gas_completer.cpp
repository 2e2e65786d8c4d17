#include "window/gas_completer.hpp"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStandardItemModel>
#include <string_view>

#include "catalogue/gas_lookup.hpp"

namespace gasfill {

namespace {

// Each row's completion text is the typed text itself, so that Qt's own
// filter passes every name the lookup gave and the pop-up starts with no row
// chosen (Enter then keeps the typed text); a pick puts the row's name in.
constexpr int kTypedTextRole = Qt::UserRole;

class LookupCompleter final : public QCompleter {
  public:
    using QCompleter::QCompleter;

    QString pathFromIndex(const QModelIndex& index) const override {
        return index.data(Qt::DisplayRole).toString();
    }
};

void showNamesMatching(QStandardItemModel& names, const QString& fragment) {
    names.clear();
    for (std::string_view name : listedNamesMatching(fragment.toStdString())) {
        auto* row =
            new QStandardItem(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
        row->setData(fragment, kTypedTextRole);
        row->setEditable(false);
        names.appendRow(row);
    }
}

// Qt's completer swallows a press outside its list: it only closes the list,
// and the box the user clicked into next does not get the focus, so what is
// typed next lands in the gas box. Closes the list and hands the press to the
// element under the pointer at once, before any key that follows the click.
class PressOutsideReachesItsElement final : public QObject {
  public:
    explicit PressOutsideReachesItsElement(QAbstractItemView& list) : QObject(&list), list_(list) {}

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::MouseButtonPress) return false;
        const auto* press = static_cast<QMouseEvent*>(event);
        if (list_.rect().contains(press->position().toPoint())) return false;
        list_.hide();
        const QPointF global = press->globalPosition();
        QWidget* element = QApplication::widgetAt(global.toPoint());
        if (element == nullptr) return true;
        if (element->focusPolicy() & Qt::ClickFocus) element->setFocus(Qt::MouseFocusReason);
        const QPointF local = element->mapFromGlobal(global);
        QMouseEvent replayed(QEvent::MouseButtonPress, local, local, global, press->button(),
                             press->buttons(), press->modifiers());
        QCoreApplication::sendEvent(element, &replayed);
        return true;
    }

  private:
    QAbstractItemView& list_;
};

}  // namespace

void offerMatchingNames(QComboBox& box) {
    auto* names = new QStandardItemModel(&box);
    auto* completer = new LookupCompleter(names, &box);
    completer->setCompletionMode(QCompleter::PopupCompletion);
    completer->setCompletionRole(kTypedTextRole);
    // Case-sensitive like the exact lookup behind calculate, so that Enter
    // keeps "N-丁烷" as typed rather than taking the listed "n-丁烷".
    completer->setCaseSensitivity(Qt::CaseSensitive);
    completer->popup()->setObjectName(QStringLiteral("Combo1Completions"));
    completer->popup()->setFont(box.font());
    // Installed after the completer's own filter, so it sees the press first.
    completer->popup()->installEventFilter(new PressOutsideReachesItsElement(*completer->popup()));
    box.setCompleter(completer);
    // Runs before the line edit asks the completer to show its list.
    QObject::connect(box.lineEdit(), &QLineEdit::textEdited, names,
                     [names](const QString& fragment) { showNamesMatching(*names, fragment); });
}

}  // namespace gasfill
