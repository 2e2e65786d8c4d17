#include "window/form1.hpp"

#include <QAbstractItemView>
#include <QCloseEvent>
#include <QComboBox>
#include <QCompleter>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

#include "catalogue/gas_catalogue.hpp"
#include "window/artwork.hpp"
#include "window/copyable_display.hpp"
#include "window/focused_wheel_only.hpp"
#include "window/form1_elements.hpp"
#include "window/gas_completer.hpp"
#include "window/highlight_picture.hpp"
#include "window/hit_area.hpp"
#include "window/link_target.hpp"
#include "window/platform_window.hpp"
#include "window/pressure_box.hpp"
#include "window/qt_text.hpp"
#include "window/song_font.hpp"
#include "window/spoken_display.hpp"

namespace gasfill {

namespace {

constexpr QSize kClientSize(316, 443);
constexpr QPoint kOpeningPosition(477, 140);
constexpr int kEntryPointSize = 9;

QStringList gasList() {
    QStringList names;
    for (std::string_view name : selectionList()) names.append(qtText(name));
    return names;
}

// The vessel water volumes offered, in litres.
QStringList volumeList() {
    return {QStringLiteral("1"),  QStringLiteral("2"),  QStringLiteral("4"),
            QStringLiteral("8"),  QStringLiteral("10"), QStringLiteral("40"),
            QStringLiteral("47"), QStringLiteral("175")};
}

// An entry box or a display: its name, what a screen reader calls it and
// what its tooltip says.
void describe(QWidget* element, std::string_view name, const QString& role,
              const QString& toolTip) {
    element->setObjectName(qtText(name));
    element->setAccessibleName(role);
    element->setToolTip(toolTip);
}

// Linux screen readers name an entry box by the label that points at it (Qt
// answers an editable box's name with its text there); the caption drawn in
// the artwork cannot point, so a hidden label carries it.
void labelForScreenReaders(QWidget* box) {
    auto* caption = new QLabel(box->accessibleName(), box->parentWidget());
    caption->setObjectName(box->objectName() + QStringLiteral("Caption"));
    caption->setBuddy(box);
    caption->hide();
}

// The most a box holds. Every name and number a person types is far shorter;
// a paste of thousands of characters would otherwise be laid out whole on
// each repaint (with a colour emoji font, Qt's default of 32767 code units of
// pasted emoji took 30 s). Above the 309 digits of the largest double, so that
// an integer too large for a double is still too large when cut.
constexpr int kEntryMaxLength = 400;

// An editable box that keeps exactly what is typed: Qt's default completer
// completes inline (a typed "N" would become "n-丁烷"), and Enter would add
// the typed text to the list. The list and the first item shown are set
// before the box becomes editable: an editable box shows its first item as
// text the moment the list is filled, and laying out that Chinese name would
// look up the fallback fonts for Han script at start, a twelfth of the start's
// work, for a text the gas box clears at once.
//
// The box takes the window's font at its creation, and its line edit comes
// with a completer, lent for the moment the box takes it: a font set on the
// box itself would build its drop-down list at start, and a line edit without
// a completer would get a default one over the box's list; each is a few
// percent of the start.
QComboBox* createComboBox(QWidget* form, const QRect& geometry, const QStringList& items,
                          int initialIndex, QCompleter& lent) {
    auto* box = new QComboBox(form);
    box->setGeometry(geometry);
    box->addItems(items);
    box->setCurrentIndex(initialIndex);
    auto* line = new QLineEdit(box);
    line->setCompleter(&lent);
    line->setPalette(box->palette());
    box->setLineEdit(line);
    box->setCompleter(nullptr);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setFocusPolicy(Qt::StrongFocus);
    box->installEventFilter(new FocusedWheelOnly(box));
    box->lineEdit()->setCursor(Qt::ArrowCursor);
    box->lineEdit()->setMaxLength(kEntryMaxLength);
    box->setAttribute(Qt::WA_NoMousePropagation);
    return box;
}

}  // namespace

Form1::Form1(QWidget* parent) : QWidget(parent, borderlessWindowFlags()) {
    setObjectName(QStringLiteral("Form1"));
    // Shown by task switchers and taskbars.
    setWindowTitle(QStringLiteral("液化气体充装量计算器"));
    setWindowIcon(windowIconArtwork());
    setFixedSize(kClientSize);
    move(kOpeningPosition);
    setMouseTracking(true);
    // The entry boxes' font, which every element created after this inherits.
    setFont(songFont(kEntryPointSize));

    // Later siblings lie in front of earlier ones.
    auto* background = new QLabel(this);
    background->setObjectName(QStringLiteral("background"));
    background->setPixmap(loadArtwork(u"background", devicePixelRatioF()));
    background->setGeometry(
        QRect(QPoint(0, 0), background->pixmap().deviceIndependentSize().toSize()));
    // Movement over the picture is movement over the window itself.
    background->setAttribute(Qt::WA_TransparentForMouseEvents);
    createPictures();
    createDisplays();
    for (const HitAreaElement& element : kHitAreas) createHitArea(element);
    createEntryBoxes();
    connectEntryBoxes();

    create();
    keepOffTaskbar(*this);
    keepPositionTrue(*this);
}

void Form1::createPictures() {
    for (const PictureElement& element : kPictures) {
        auto* picture = new HighlightPicture(this);
        picture->setObjectName(qtText(element.name));
        picture->setGeometry(element.geometry);
        picture->setAttribute(Qt::WA_NoMousePropagation);
        picture->hide();
        pictures_.append(picture);
    }
}

void Form1::createDisplays() {
    for (const DisplayElement& element : kDisplays) {
        auto* display = new SpokenDisplay(qtText(element.role), qtText(element.unit), this);
        display->setObjectName(qtText(element.name));
        display->setGeometry(element.geometry);
        display->setTextFormat(Qt::PlainText);
        display->setAlignment(Qt::AlignCenter);
        display->setFont(songFont(element.pointSize, QFont::Bold));
        QPalette palette = display->palette();
        palette.setColor(QPalette::WindowText, element.colour);
        display->setPalette(palette);
        display->setAttribute(Qt::WA_NoMousePropagation);
        if (element.copyable) {
            makeCopyable(*display);
            display->setToolTip(qtText(kCopyHint));
        }
    }
    Label1 = findChild<QLabel*>(QStringLiteral("Label1"));
    Label2 = findChild<QLabel*>(QStringLiteral("Label2"));
    Label3 = findChild<QLabel*>(QStringLiteral("Label3"));
    Label27 = findChild<QLabel*>(QStringLiteral("Label27"));
}

void Form1::createHitArea(const HitAreaElement& element) {
    auto* area = new HitArea(qtText(element.name), element.geometry, this);
    area->setAccessibleName(qtText(element.role));
    area->setToolTip(qtText(element.toolTip) +
                     (element.link != nullptr ? qtText(element.link->title) : QString()));
    QList<QLabel*> shown;
    for (std::string_view name : element.pictures)
        if (!name.empty()) shown.append(picture(name));
    connect(area, &HitArea::moved, this, [shown] {
        for (QLabel* picture : shown) picture->show();
    });
    switch (element.command) {
        case Command::dragWindow:
            area->dragWhenPressed(*this);
            break;
        case Command::close:
            connect(area, &HitArea::clicked, this, &Form1::label10Click);
            break;
        case Command::calculate:
            connect(area, &HitArea::clicked, this, &Form1::label12Click);
            break;
        case Command::openLink:
            connect(area, &HitArea::clicked, this,
                    [this, link = element.link] { openLink(*link, this); });
            break;
    }
}

void Form1::createEntryBoxes() {
    QCompleter lent;
    Combo1 = createComboBox(this, {8, 152, 113, 20}, gasList(), -1, lent);
    describe(Combo1, "Combo1", QStringLiteral("气体名称"),
             QStringLiteral("气体名称：从列表中选择，或输入名称的一部分查找"));
    Combo1->setCurrentIndex(-1);
    Combo1->clearEditText();
    offerMatchingNames(*Combo1);

    Text1 = new QLineEdit(this);
    describe(Text1, "Text1", QStringLiteral("最高使用温度"),
             QStringLiteral("最高使用温度（℃）：充装后容器可能达到的最高温度，"
                            "低压液化气体一般取 60 ℃"));
    Text1->setGeometry(136, 152, 73, 20);
    Text1->setText(QStringLiteral("60"));
    Text1->setFocusPolicy(Qt::StrongFocus);
    Text1->setCursor(Qt::ArrowCursor);
    Text1->setMaxLength(kEntryMaxLength);
    Text1->setAttribute(Qt::WA_NoMousePropagation);

    Combo2 = createComboBox(this, {232, 152, 73, 20}, volumeList(), 0, lent);
    describe(Combo2, "Combo2", QStringLiteral("水容积"),
             QStringLiteral("水容积（L）：容器的水容积，从列表中选择或直接输入"));
    Combo2->setCurrentIndex(0);

    for (QWidget* box : {static_cast<QWidget*>(Combo1), static_cast<QWidget*>(Text1),
                         static_cast<QWidget*>(Combo2)})
        labelForScreenReaders(box);
    setTabOrder(Combo1, Text1);
    setTabOrder(Text1, Combo2);
    createPressureBox(lent);
    Combo1->setFocus();
}

// Empty at start and never filled in: a pressure the user did not give
// would be a limit nobody checked.
void Form1::createPressureBox(QCompleter& lent) {
    Combo3 = createComboBox(this, pressure_elements::kBox, workingPressureList(), -1, lent);
    describe(Combo3, "Combo3", QStringLiteral("公称工作压力"),
             QStringLiteral("公称工作压力（MPa，表压）：气瓶上标注的公称工作压力，"
                            "最高使用温度时瓶内压力不超过它；也可输入 bar"));
    Combo3->clearEditText();
    Label28 = createPressureCaption(*this, *Combo3);
    showPressureBox(*Combo3, *Label28, false);
    setTabOrder(Combo2, Combo3);
    filledByPressure_ = createFilledByPressureMark(*this);
}

// A result beside inputs it was not computed for would be a wrong result, so
// any change of an input clears the results; Enter in any box calculates.
void Form1::connectEntryBoxes() {
    connect(Combo1, &QComboBox::editTextChanged, this, &Form1::combo1Change);
    connect(Text1, &QLineEdit::textChanged, this, &Form1::clearResults);
    connect(Combo2, &QComboBox::editTextChanged, this, &Form1::clearResults);
    connect(Combo3, &QComboBox::editTextChanged, this, &Form1::clearResults);
    for (QLineEdit* line : {Combo1->lineEdit(), Text1, Combo2->lineEdit(), Combo3->lineEdit()})
        connect(line, &QLineEdit::returnPressed, this, &Form1::label12Click);
}

QLabel* Form1::picture(std::string_view name) const {
    for (QLabel* picture : pictures_)
        if (picture->objectName() == qtText(name)) return picture;
    return nullptr;
}

void Form1::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    form1MouseMove();
}

// Qt does not end the program when its last window is a tool window (as on
// Windows), so a window closed by the window manager would leave an invisible
// process behind.
void Form1::closeEvent(QCloseEvent* event) {
    event->accept();
    QCoreApplication::exit(0);
}

}  // namespace gasfill
