#include "window/form1.hpp"

#include <QAbstractItemView>
#include <QCloseEvent>
#include <QComboBox>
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
#include "window/hit_area.hpp"
#include "window/link_target.hpp"
#include "window/platform_window.hpp"
#include "window/song_font.hpp"

namespace gasfill {

namespace {

constexpr QSize kClientSize(316, 443);
constexpr QPoint kOpeningPosition(477, 140);
constexpr int kEntryPointSize = 9;

QString qtText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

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
// the typed text to the list.
QComboBox* createComboBox(QWidget* form, const QRect& geometry, const QStringList& items) {
    auto* box = new QComboBox(form);
    box->setGeometry(geometry);
    box->setFont(songFont(kEntryPointSize));
    box->setEditable(true);
    box->setCompleter(nullptr);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItems(items);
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
        auto* picture = new QLabel(this);
        picture->setObjectName(qtText(element.name));
        picture->setGeometry(element.geometry);
        picture->setPixmap(loadArtwork(picture->objectName(), devicePixelRatioF()));
        picture->setAttribute(Qt::WA_NoMousePropagation);
        picture->hide();
        pictures_.append(picture);
    }
}

void Form1::createDisplays() {
    for (const DisplayElement& element : kDisplays) {
        auto* display = new QLabel(this);
        describe(display, element.name, qtText(element.role), QString());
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
    Combo1 = createComboBox(this, {8, 152, 113, 20}, gasList());
    describe(Combo1, "Combo1", QStringLiteral("气体名称"),
             QStringLiteral("气体名称：从列表中选择，或输入名称的一部分查找"));
    Combo1->setCurrentIndex(-1);
    Combo1->clearEditText();
    offerMatchingNames(*Combo1);

    Text1 = new QLineEdit(QStringLiteral("-196.4"), this);
    describe(Text1, "Text1", QStringLiteral("最高使用温度"),
             QStringLiteral("最高使用温度（℃）：充装后容器可能达到的最高温度，"
                            "低压液化气体一般取 60 ℃"));
    Text1->setGeometry(136, 152, 73, 20);
    Text1->setFont(songFont(kEntryPointSize));
    Text1->setFocusPolicy(Qt::StrongFocus);
    Text1->setCursor(Qt::ArrowCursor);
    Text1->setMaxLength(kEntryMaxLength);
    Text1->setAttribute(Qt::WA_NoMousePropagation);

    Combo2 = createComboBox(this, {232, 152, 73, 20}, volumeList());
    describe(Combo2, "Combo2", QStringLiteral("水容积"),
             QStringLiteral("水容积（L）：容器的水容积，从列表中选择或直接输入"));
    Combo2->setCurrentIndex(0);

    for (QWidget* box : {static_cast<QWidget*>(Combo1), static_cast<QWidget*>(Text1),
                         static_cast<QWidget*>(Combo2)})
        labelForScreenReaders(box);
    setTabOrder(Combo1, Text1);
    setTabOrder(Text1, Combo2);
    Combo1->setFocus();
}

// A result beside inputs it was not computed for would be a wrong result, so
// any change of an input clears the results; Enter in any box calculates.
void Form1::connectEntryBoxes() {
    connect(Combo1, &QComboBox::editTextChanged, this, &Form1::combo1Change);
    connect(Text1, &QLineEdit::textChanged, this, &Form1::clearResults);
    connect(Combo2, &QComboBox::editTextChanged, this, &Form1::clearResults);
    for (QLineEdit* line : {Combo1->lineEdit(), Text1, Combo2->lineEdit()})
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
