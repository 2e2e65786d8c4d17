#include "window/form1.hpp"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

#include "catalogue/gas_catalogue.hpp"
#include "window/artwork.hpp"
#include "window/focused_wheel_only.hpp"
#include "window/hit_area.hpp"
#include "window/platform_window.hpp"
#include "window/song_font.hpp"

namespace gasfill {

namespace {

constexpr QSize kClientSize(316, 443);
constexpr QPoint kOpeningPosition(477, 140);
constexpr QColor kDarkBlue(0, 0, 192);
constexpr QColor kBlue(0, 0, 255);
constexpr int kEntryPointSize = 9;
constexpr int kRangePointSize = 12;
constexpr int kResultPointSize = 15;

QStringList gasList() {
    QStringList names;
    for (std::string_view name : selectionList())
        names.append(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    return names;
}

// The vessel water volumes offered, in litres.
QStringList volumeList() {
    return {QStringLiteral("1"),  QStringLiteral("2"),  QStringLiteral("4"),
            QStringLiteral("8"),  QStringLiteral("10"), QStringLiteral("40"),
            QStringLiteral("47"), QStringLiteral("175")};
}

QLabel* createPicture(QWidget* form, const QString& name, const QRect& geometry) {
    auto* picture = new QLabel(form);
    picture->setObjectName(name);
    picture->setGeometry(geometry);
    picture->setPixmap(loadArtwork(name, form->devicePixelRatioF()));
    picture->setAttribute(Qt::WA_NoMousePropagation);
    picture->hide();
    return picture;
}

QLabel* createDisplay(QWidget* form, const QString& name, const QRect& geometry, int pointSize,
                      const QColor& colour) {
    auto* display = new QLabel(form);
    display->setObjectName(name);
    display->setGeometry(geometry);
    display->setTextFormat(Qt::PlainText);
    display->setAlignment(Qt::AlignCenter);
    display->setFont(songFont(pointSize, QFont::Bold));
    QPalette palette = display->palette();
    palette.setColor(QPalette::WindowText, colour);
    display->setPalette(palette);
    display->setAttribute(Qt::WA_NoMousePropagation);
    return display;
}

// An editable box that keeps exactly what is typed: Qt's default completer
// completes case-insensitively (a typed "N" would become "n-丁烷"), and Enter
// would add the typed text to the list.
QComboBox* createComboBox(QWidget* form, const QString& name, const QRect& geometry,
                          const QStringList& items) {
    auto* box = new QComboBox(form);
    box->setObjectName(name);
    box->setGeometry(geometry);
    box->setFont(songFont(kEntryPointSize));
    box->setEditable(true);
    box->setCompleter(nullptr);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItems(items);
    box->setFocusPolicy(Qt::StrongFocus);
    box->installEventFilter(new FocusedWheelOnly(box));
    box->lineEdit()->setCursor(Qt::ArrowCursor);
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
    background = new QLabel(this);
    background->setObjectName(QStringLiteral("background"));
    background->setPixmap(loadArtwork(u"background", devicePixelRatioF()));
    background->setGeometry(
        QRect(QPoint(0, 0), background->pixmap().deviceIndependentSize().toSize()));
    // Movement over the picture is movement over the window itself.
    background->setAttribute(Qt::WA_TransparentForMouseEvents);
    createPictures();
    createDisplays();
    createHitAreas();
    createEntryBoxes();
    connectHandlers();

    create();
    keepOffTaskbar(*this);
    keepPositionTrue(*this);
}

void Form1::createPictures() {
    Image1 = createPicture(this, QStringLiteral("Image1"), {24, 48, 70, 46});
    Image2 = createPicture(this, QStringLiteral("Image2"), {24, 48, 70, 47});
    Image3 = createPicture(this, QStringLiteral("Image3"), {24, 48, 70, 46});
    Image7 = createPicture(this, QStringLiteral("Image7"), {128, 48, 42, 36});
    Image8 = createPicture(this, QStringLiteral("Image8"), {187, 48, 43, 36});
    Image9 = createPicture(this, QStringLiteral("Image9"), {240, 48, 42, 36});
    Image4 = createPicture(this, QStringLiteral("Image4"), {216, 392, 51, 48});
    Image13 = createPicture(this, QStringLiteral("Image13"), {283, 3, 28, 23});
    Image14 = createPicture(this, QStringLiteral("Image14"), {266, 392, 47, 50});
    // The pressed look lies in front of the hover look.
    Image15 = createPicture(this, QStringLiteral("Image15"), {120, 377, 77, 62});
    Image16 = createPicture(this, QStringLiteral("Image16"), {120, 377, 67, 62});
}

void Form1::createDisplays() {
    Label1 = createDisplay(this, QStringLiteral("Label1"), {56, 243, 83, 25}, kRangePointSize,
                           kDarkBlue);
    Label2 =
        createDisplay(this, QStringLiteral("Label2"), {184, 240, 81, 25}, kRangePointSize, kBlue);
    Label3 = createDisplay(this, QStringLiteral("Label3"), {32, 336, 121, 25}, kResultPointSize,
                           kDarkBlue);
    Label27 = createDisplay(this, QStringLiteral("Label27"), {176, 336, 121, 25}, kResultPointSize,
                            kDarkBlue);
}

// In front of every picture, so that a highlighted button still gets the pointer.
void Form1::createHitAreas() {
    Label13 = new HitArea(QStringLiteral("Label13"), {0, 0, 257, 33}, this);
    Label10 = new HitArea(QStringLiteral("Label10"), {288, 8, 17, 17}, this);
    Label4 = new HitArea(QStringLiteral("Label4"), {136, 56, 25, 25}, this);
    Label5 = new HitArea(QStringLiteral("Label5"), {192, 56, 33, 25}, this);
    Label6 = new HitArea(QStringLiteral("Label6"), {240, 56, 33, 25}, this);
    Label7 = new HitArea(QStringLiteral("Label7"), {224, 400, 33, 33}, this);
    Label11 = new HitArea(QStringLiteral("Label11"), {272, 400, 33, 33}, this);
    Label12 = new HitArea(QStringLiteral("Label12"), {128, 384, 49, 49}, this);
}

void Form1::createEntryBoxes() {
    Combo1 = createComboBox(this, QStringLiteral("Combo1"), {8, 152, 113, 20}, gasList());
    Combo1->setCurrentIndex(-1);
    Combo1->clearEditText();

    Text1 = new QLineEdit(QStringLiteral("-196.4"), this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(136, 152, 73, 20);
    Text1->setFont(songFont(kEntryPointSize));
    Text1->setFocusPolicy(Qt::StrongFocus);
    Text1->setCursor(Qt::ArrowCursor);
    Text1->setAttribute(Qt::WA_NoMousePropagation);

    Combo2 = createComboBox(this, QStringLiteral("Combo2"), {232, 152, 73, 20}, volumeList());
    Combo2->setCurrentIndex(0);

    setTabOrder(Combo1, Text1);
    setTabOrder(Text1, Combo2);
    Combo1->setFocus();
}

void Form1::connectHandlers() {
    connect(Label4, &HitArea::moved, this, &Form1::label4MouseMove);
    connect(Label5, &HitArea::moved, this, &Form1::label5MouseMove);
    connect(Label6, &HitArea::moved, this, &Form1::label6MouseMove);
    connect(Label7, &HitArea::moved, this, &Form1::label7MouseMove);
    connect(Label10, &HitArea::moved, this, &Form1::label10MouseMove);
    connect(Label11, &HitArea::moved, this, &Form1::label11MouseMove);
    connect(Label12, &HitArea::moved, this, &Form1::label12MouseMove);
    connect(Label12, &HitArea::clicked, this, &Form1::label12Click);
    connect(Label4, &HitArea::clicked, this, &Form1::label4Click);
    connect(Label5, &HitArea::clicked, this, &Form1::label5Click);
    connect(Label6, &HitArea::clicked, this, &Form1::label6Click);
    connect(Label7, &HitArea::clicked, this, &Form1::label7Click);
    connect(Label11, &HitArea::clicked, this, &Form1::label11Click);
    connect(Label10, &HitArea::clicked, this, &Form1::label10Click);
    connect(Label13, &HitArea::pressed, this, &Form1::label13MouseDown);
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
