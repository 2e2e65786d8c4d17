// A result display as assistive technology sees it: its caption with the
// value it shows ("密度 0.429 g/mL") as its name, and the value as its text.
// A changed value is announced as a changed name, which Qt sends whenever the
// display's text is set (and only for a display without an accessibleName).
#pragma once

#include <QLabel>
#include <QString>

namespace gasfill {

class SpokenDisplay final : public QLabel {
    Q_OBJECT

  public:
    // `unit` follows the value when the display shows a number, not when it
    // shows a word such as "未知气体".
    SpokenDisplay(QString caption, QString unit, QWidget* parent);

    // What a screen reader says for the display.
    QString spokenName() const;

  private:
    QString caption_;
    QString unit_;
};

}  // namespace gasfill
