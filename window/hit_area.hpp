// An invisible element over the background's artwork that receives the
// pointer: movement, left-button clicks and presses of any button.
#pragma once

#include <QWidget>

class QMouseEvent;

namespace gasfill {

class HitArea final : public QWidget {
    Q_OBJECT

  public:
    HitArea(const QString& name, const QRect& geometry, QWidget* parent);

  signals:
    // The pointer moved over the area, with or without buttons held.
    void moved();
    // The left button was pressed and released over the area.
    void clicked();
    // A mouse button went down over the area.
    void pressed(QMouseEvent* event);

  protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    bool leftPressedHere_ = false;
};

}  // namespace gasfill
