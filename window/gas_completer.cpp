#include "window/gas_completer.hpp"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QStandardItemModel>
#include <string_view>

#include "catalogue/gas_lookup.hpp"
#include "window/popup_press_replay.hpp"
#include "window/qt_text.hpp"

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
        auto* row = new QStandardItem(qtText(name));
        row->setData(fragment, kTypedTextRole);
        row->setEditable(false);
        names.appendRow(row);
    }
}

// The completer and its pop-up list, set on the box.
QStandardItemModel& attachCompleter(QComboBox& box) {
    auto* names = new QStandardItemModel(&box);
    auto* completer = new LookupCompleter(names, &box);
    completer->setCompletionMode(QCompleter::PopupCompletion);
    completer->setCompletionRole(kTypedTextRole);
    // Case-sensitive like the exact lookup behind calculate, so that Enter
    // keeps "N-丁烷" as typed rather than taking the listed "n-丁烷".
    completer->setCaseSensitivity(Qt::CaseSensitive);
    completer->popup()->setObjectName(QStringLiteral("Combo1Completions"));
    completer->popup()->setFont(box.font());
    // After the completer's own filter, so that it sees a press first.
    replayPressesOutside(*completer->popup());
    box.setCompleter(completer);
    return *names;
}

}  // namespace

// Built at the first edit (typed, pasted or dropped) rather than at start, of
// which it and its list were a few percent. Qt asks the line edit's completer
// to show its list after the edit signal, so the list opens for that first
// edit as for every later one. The box's own drop-down list (Alt+Down) does
// not use the completer.
void offerMatchingNames(QComboBox& box) {
    QObject::connect(
        box.lineEdit(), &QLineEdit::textEdited, &box,
        [&box, names = static_cast<QStandardItemModel*>(nullptr)](const QString& fragment) mutable {
            if (names == nullptr) names = &attachCompleter(box);
            showNamesMatching(*names, fragment);
        });
}

}  // namespace gasfill
