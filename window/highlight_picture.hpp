// A highlight picture: hidden until the pointer or a press shows it, and its
// artwork decoded only then, so that a start decodes the background alone.
#pragma once

#include <QLabel>

class QShowEvent;

namespace gasfill {

// Shows the artwork named as the picture's objectName.
class HighlightPicture final : public QLabel {
  public:
    using QLabel::QLabel;

  protected:
    void showEvent(QShowEvent* event) override;
};

}  // namespace gasfill
