#include "window/link_target.hpp"

#include <QDesktopServices>
#include <QMessageBox>
#include <QString>
#include <QUrl>

namespace gasfill {

namespace {

QString qtText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

void openLink(const LinkTarget& target, QWidget* window) {
    const QString address = qtText(target.address);
    if (QDesktopServices::openUrl(QUrl(address, QUrl::StrictMode))) return;
    auto* message = new QMessageBox(
        QMessageBox::Information, QStringLiteral("无法打开网页"),
        QStringLiteral("没有找到可以打开网页的浏览器。\n%1：%2").arg(qtText(target.title), address),
        QMessageBox::Ok, window);
    message->setObjectName(QStringLiteral("linkFailedMessage"));
    // The address can be copied into a browser by hand.
    message->setTextInteractionFlags(Qt::TextSelectableByMouse);
    message->setAttribute(Qt::WA_DeleteOnClose);
    // Not exec(): the window keeps running while the message is shown.
    message->open();
}

}  // namespace gasfill
