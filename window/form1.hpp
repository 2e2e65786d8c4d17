// Form1: the calculator's only window, a skinned borderless window whose
// background picture carries all static artwork, with invisible hit areas,
// three entry boxes, four displays and eleven highlight pictures laid over it.
#pragma once

#include <QWidget>

class QCloseEvent;
class QComboBox;
class QLabel;
class QLineEdit;
class QMouseEvent;

namespace gasfill {

class HitArea;

class Form1 final : public QWidget {
    Q_OBJECT

  public:
    explicit Form1(QWidget* parent = nullptr);

  protected:
    // Movement over the background, that is over no element.
    void mouseMoveEvent(QMouseEvent* event) override;
    // A close from outside, such as the window manager's: ends the program.
    void closeEvent(QCloseEvent* event) override;

  private:
    void createPictures();
    void createDisplays();
    void createHitAreas();
    void createEntryBoxes();
    void connectHandlers();

    void clearHighlights();

    // Handlers, one per event, named after their element.
    void form1MouseMove();
    void label4MouseMove();
    void label5MouseMove();
    void label6MouseMove();
    void label7MouseMove();
    void label10MouseMove();
    void label11MouseMove();
    void label12MouseMove();
    void label12Click();
    void label4Click();
    void label5Click();
    void label6Click();
    void label7Click();
    void label11Click();
    void label10Click();
    void label13MouseDown(QMouseEvent* event);

    // The elements, from back to front.
    QLabel* background = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Image2 = nullptr;
    QLabel* Image3 = nullptr;
    QLabel* Image4 = nullptr;
    QLabel* Image7 = nullptr;
    QLabel* Image8 = nullptr;
    QLabel* Image9 = nullptr;
    QLabel* Image13 = nullptr;
    QLabel* Image14 = nullptr;
    QLabel* Image15 = nullptr;
    QLabel* Image16 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label27 = nullptr;
    HitArea* Label13 = nullptr;
    HitArea* Label10 = nullptr;
    HitArea* Label4 = nullptr;
    HitArea* Label5 = nullptr;
    HitArea* Label6 = nullptr;
    HitArea* Label7 = nullptr;
    HitArea* Label11 = nullptr;
    HitArea* Label12 = nullptr;
    QComboBox* Combo1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QComboBox* Combo2 = nullptr;
};

}  // namespace gasfill
