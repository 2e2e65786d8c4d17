// The core's texts are UTF-8 in std::string_view, the window's QString: one
// conversion each way.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace gasfill {

inline QString qtText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string coreText(const QString& text) {
    return text.toStdString();
}

}  // namespace gasfill
