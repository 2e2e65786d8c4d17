#include "window/link_target.hpp"

#include <QDesktopServices>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QString>
#include <QUrl>
#include <QWidget>
#include <utility>

#include "window/qt_text.hpp"

namespace gasfill {

namespace {

PageOpener& pageOpener() {
    static PageOpener opener;
    return opener;
}

// One message over the window at a time: a later failure names its own page
// in the message already shown.
void showLinkFailed(const QString& title, const QString& address, QWidget* window) {
    const QString text =
        QStringLiteral("没有找到可以打开网页的浏览器。\n%1：%2").arg(title, address);
    auto* shown = window->findChild<QMessageBox*>(QStringLiteral("linkFailedMessage"),
                                                  Qt::FindDirectChildrenOnly);
    if (shown != nullptr && shown->isVisible()) {
        shown->setText(text);
        shown->raise();
        return;
    }
    auto* message = new QMessageBox(QMessageBox::Information, QStringLiteral("无法打开网页"), text,
                                    QMessageBox::Ok, window);
    message->setObjectName(QStringLiteral("linkFailedMessage"));
    // The address can be copied into a browser by hand.
    message->setTextInteractionFlags(Qt::TextSelectableByMouse);
    message->setAttribute(Qt::WA_DeleteOnClose);
    // Not exec(): the window keeps running while the message is shown.
    message->open();
}

#if !defined(Q_OS_WIN) && !defined(Q_OS_MACOS)
// xdg-open may run as long as the browser it starts, so nothing here waits
// for it. The process has no parent: closing the window or the program must
// not kill a browser start that is under way.
void startXdgOpen(const QUrl& page, std::function<void()> failed) {
    auto* process = new QProcess;
    // Its messages go where the program's go; nothing reads from it.
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->setStandardInputFile(QProcess::nullDevice());
    QObject::connect(process, &QProcess::finished, process,
                     [process, failed](int exitCode, QProcess::ExitStatus status) {
                         if (status != QProcess::NormalExit || exitCode != 0) failed();
                         process->deleteLater();
                     });
    // A program that cannot be started never finishes.
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [process, failed](QProcess::ProcessError error) {
                         if (error != QProcess::FailedToStart) return;
                         failed();
                         process->deleteLater();
                     });
    process->start(QStringLiteral("xdg-open"), {page.toString(QUrl::FullyEncoded)});
}
#endif

}  // namespace

void openWithSystem(const QUrl& page, std::function<void()> failed) {
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    if (!QDesktopServices::openUrl(page)) failed();
#else
    startXdgOpen(page, std::move(failed));
#endif
}

void setPageOpener(PageOpener opener) {
    pageOpener() = std::move(opener);
}

void openLink(const LinkTarget& target, QWidget* window) {
    const QString address = qtText(target.address);
    // The window may be gone by the time the browser's start has failed.
    auto failed = [title = qtText(target.title), address, over = QPointer<QWidget>(window)] {
        if (over != nullptr) showLinkFailed(title, address, over);
    };
    const QUrl page(address, QUrl::StrictMode);
    if (pageOpener())
        pageOpener()(page, failed);
    else
        openWithSystem(page, failed);
}

}  // namespace gasfill
