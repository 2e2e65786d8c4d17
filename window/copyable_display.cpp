/*
 * Makes a label's text selectable and gives it a context menu with a copy command, both working on
 * the label's text at that moment.
 */
#include "window/copyable_display.hpp"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>

namespace gasfill {

namespace {

// The selection, or the whole result when nothing is selected.
void copyText(const QLabel& display) {
    const QString text = display.hasSelectedText() ? display.selectedText() : display.text();
    QGuiApplication::clipboard()->setText(text);
}

void showMenu(QLabel& display, QPoint where) {
    auto* menu = new QMenu(&display);
    // popup() returns at once, so the menu has to outlive this function; it deletes itself when
    // closed, or goes with the label.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction* copy =
        menu->addAction(QStringLiteral("复制"), &display, [&display] { copyText(display); });
    copy->setObjectName(QStringLiteral("edit-copy"));
    copy->setEnabled(!display.text().isEmpty());
    menu->popup(display.mapToGlobal(where));
}

}  // namespace

void makeCopyable(QLabel& display) {
    display.setTextInteractionFlags(Qt::TextSelectableByMouse);
    display.setCursor(Qt::ArrowCursor);
    display.setContextMenuPolicy(Qt::CustomContextMenu);
    // With the label as context the connection ends with it, so the captured reference cannot
    // outlast it.
    QObject::connect(&display, &QWidget::customContextMenuRequested, &display,
                     [&display](QPoint where) { showMenu(display, where); });
}

}  // namespace gasfill
