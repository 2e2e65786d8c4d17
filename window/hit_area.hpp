// An invisible element over the background's artwork that receives the
// pointer: movement, left-button clicks and, for the title band, the presses
// of any button that drag the window.
#pragma once

#include <QWidget>
#include <memory>

class QMouseEvent;

namespace gasfill {

class WindowDrag;

class HitArea final : public QWidget {
    Q_OBJECT

  public:
    HitArea(const QString& name, const QRect& geometry, QWidget* parent);
    ~HitArea() override;

    // From now on a press of any button on the area drags `window`.
    void dragWhenPressed(QWidget& window);

  signals:
    // The pointer moved over the area, with or without buttons held.
    void moved();
    // The left button was pressed and released over the area.
    void clicked();

  protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    bool leftPressedHere_ = false;
    std::unique_ptr<WindowDrag> drag_;
};

}  // namespace gasfill
