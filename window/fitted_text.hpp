// A result display's text kept inside its box: the fixed layout gives a
// display 121 pixels, about six Chinese characters at its 15 points, and a
// fault text such as "组成合计不是100%" or "未知组分：" with a long name is wider.
#pragma once

class QLabel;
class QString;

namespace gasfill {

// Shows `text` in `display` at `pointSize` ("宋体" bold), or at the largest
// smaller size down to 9 points at which it fits; a text wider even then is
// cut with "…" at its end when `mayCut` (its whole text is in the tooltip).
void showFitted(QLabel& display, const QString& text, int pointSize, bool mayCut);

}  // namespace gasfill
