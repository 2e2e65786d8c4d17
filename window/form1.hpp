// Form1: the calculator's only window, a skinned borderless window whose
// background picture carries all static artwork, with invisible hit areas,
// three entry boxes, four displays and eleven highlight pictures laid over it.
#pragma once

#include <QList>
#include <QWidget>
#include <string_view>

#include "calculation/pressure_gas.hpp"
#include "calculation/remembered_range.hpp"
#include "window/pressure_box.hpp"

class QCloseEvent;
class QComboBox;
class QCompleter;
class QLabel;
class QLineEdit;
class QMouseEvent;

namespace gasfill {

struct HitAreaElement;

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
    void createHitArea(const HitAreaElement& element);
    void createEntryBoxes();
    void createPressureBox(QCompleter& lent);
    void connectEntryBoxes();

    QLabel* picture(std::string_view name) const;
    void clearHighlights();
    void clearResults();
    void showDensity(const QString& text, const QString& note);
    void showMass(const QString& text, const QString& note, bool aboveP200);
    void showGasName(const QString& name);
    void showRange();

    // The handlers that hold logic; the others are built from the element table.
    void form1MouseMove();
    void combo1Change();
    void label12Click();
    void label10Click();

    QList<QLabel*> pictures_;  // in the element table's order
    RememberedRange rangeFor_;
    PressureGas pressureGas_;  // the gas the pressure box's pressure was typed for
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label27 = nullptr;
    QComboBox* Combo1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QComboBox* Combo2 = nullptr;
    QComboBox* Combo3 = nullptr;  // working pressure, for the gases filled by it
    QLabel* Label28 = nullptr;    // its caption
    FilledByPressureMark filledByPressure_;
};

}  // namespace gasfill
