#include "window/link_target.hpp"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

namespace gasfill {

const LinkTargets& linkTargets() {
    static constexpr LinkTargets targets{
        .label4 = {GASFILL_LINK_LABEL4},
        .label5 = {GASFILL_LINK_LABEL5},
        .label6 = {GASFILL_LINK_LABEL6},
        .label7 = {GASFILL_LINK_LABEL7},
        .label11 = {GASFILL_LINK_LABEL11},
    };
    return targets;
}

void openLink(const LinkTarget& target) {
    const QString address =
        QString::fromUtf8(target.address.data(), static_cast<qsizetype>(target.address.size()));
    // What happens when no browser can be started is the platform's business.
    QDesktopServices::openUrl(QUrl(address, QUrl::StrictMode));
}

}  // namespace gasfill
