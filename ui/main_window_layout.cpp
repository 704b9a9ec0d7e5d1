// The main window's form definition: every control at its position and size, with its
// colours, fonts, hints, default texts and input rules, in tab order.

#include "ui/unt_obwiednia.h"

#include "packaging/program_icon.h"
#include "platform/qt/colours.h"
#include "platform/qt/image_control.h"
#include "ui/pictures.h"
#include "ui/unt_language.h"
#include "ui/up_down.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QTimer>

namespace {

// Stand-ins for "MS Sans Serif" and "Tahoma" at a character height of 11 pixels (8 points).
QFont formFont(int pixelHeight)
{
    // The size is set in pixels, not points, so the text does not grow with the screen's logical
    // resolution and keeps fitting the fixed pixel geometry of the controls.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelHeight);
    return font;
}

// The client area the form is designed for, and how far the user may widen it.
constexpr QSize kClientSize(604, 352);
// This is 8 pixels wider and 11 taller than the design size. The controls have fixed positions, so
// the extra space stays empty at the right and the bottom.
constexpr QSize kLargestClientSize(612, 363);

// The geometry is in the parent's coordinates, and the parent owns the panel. addPicture counts on
// the line width of 1 set here when it insets a picture.
QFrame *addPanel(QWidget *parent, const QString &name, const QRect &geometry)
{
    auto *panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);
    panel->setGeometry(geometry);
    return panel;
}

// Starts from the edit's own palette and replaces two roles, so the selection and the other
// colours stay as they were. Base is the role a line edit fills its background with.
void setColour(QLineEdit *edit, const QColor &background, const QColor &text = Qt::black)
{
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, background);
    palette.setColor(QPalette::Text, text);
    edit->setPalette(palette);
}

// The pattern also accepts an empty text and sets no limit on length or value. A validator
// restricts what the user types; text set by code goes past it. The edit is the validator's parent
// and deletes it.
void setDigitsOnly(QLineEdit *edit)
{
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
}

// A picture filling its panel inside the panel's 1-pixel bevel.
zw::ImageControl *addPicture(QFrame *panel, const QString &name, zw::ImageControl::Fit fit)
{
    // Reads the panel's current size, so the panel needs its geometry first, as addPanel gives it.
    // A panel of 33 by 61 yields a picture area of 31 by 59.
    return new zw::ImageControl(panel, name, panel->rect().adjusted(1, 1, -1, -1), fit);
}

} // namespace

// Builds an edit and its caption from the field's table row: object name, start text and caption
// come from there, and the caller gives only the place. The caption is a child of the panel, not
// of the edit, because it lies outside the edit's rectangle.
QLineEdit *Tfrm_Obwiednia::addLabeledEdit(QWidget *panel, zw::Field field, const QRect &geometry)
{
    const zw::FieldRow &row = zw::fieldRow(field);
    // A string_view need not end in a null character, so its length is passed along.
    const auto qText = [](std::string_view text) {
        return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    };
    auto *edit = new QLineEdit(qText(row.startText), panel);
    edit->setObjectName(qText(row.control));
    edit->setGeometry(geometry);
    auto *label = new QLabel(fieldCaption(field), panel);
    label->setObjectName(edit->objectName() + QStringLiteral("EditLabel"));
    label->setBuddy(edit);
    // Must come before the move below, which uses the label's height. A caption 14 pixels high
    // over an edit at y 25 goes to y 8.
    label->adjustSize();
    // The caption sits above the edit, 3 pixels clear of it.
    label->move(geometry.left(), geometry.top() - label->height() - 3);
    // The slot follows from the field's enum value, not from the order of the calls.
    // createControls walks this array for the tab order, so each field needs its edit by then.
    fields_[static_cast<std::size_t>(field)] = edit;
    return edit;
}

QPushButton *Tfrm_Obwiednia::addButton(QWidget *panel, const QString &name, const QRect &geometry,
                                       const QString &caption)
{
    auto *button = new QPushButton(caption, panel);
    button->setObjectName(name);
    button->setGeometry(geometry);
    // A button with the focus takes Enter itself; everywhere else Enter calculates.
    button->setAutoDefault(true);
    return button;
}

// Builds the form in an order that matters: the font before the captions that are measured in it,
// each panel before its children, the image controls before drawPictures, and all focusable
// controls before the tab order is chained. Signals are not connected here.
void Tfrm_Obwiednia::createControls()
{
    setObjectName(QStringLiteral("frm_Obwiednia"));
    // With CustomizeWindowHint the window gets just the title bar parts listed. There is no
    // maximise button, in keeping with the maximum size set below.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowTitle(zw::napis(zw::Napis::Tytul, 0));
    setWindowIcon(zw::programIcon());
    // Child widgets inherit this font. Set after the panels were built, it would change the
    // captions after adjustSize had already measured them in another font.
    setFont(formFont(11));
    setMinimumSize(kClientSize);
    setMaximumSize(kLargestClientSize);
    resize(kClientSize);
    // Without a screen the window system chooses the place. Otherwise the client area is centred
    // in the space that taskbars leave free: in 1920 by 1040 it starts at x 658, y 344.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, kClientSize, screen->availableGeometry()));

    // The three main panels share their edges with 5-pixel gaps: this one ends at x 335 and the
    // next begins at 340. That one ends at x 600, as does the button panel below, which runs from
    // y 270 to 346.
    pnl_Dane_ = addPanel(this, QStringLiteral("pnl_Dane_"), QRect(5, 5, 330, 260));
    QWidget *d = pnl_Dane_;
    using zw::Field;
    // Rows are mostly 40 pixels apart. An edit 21 high leaves 19 pixels before the next, so a
    // caption can be 16 pixels high with its 3-pixel gap before it touches the edit above.
    lbe_Fck_ = addLabeledEdit(d, Field::fck, QRect(5, 25, 75, 21));
    lbe_gammaC_ = addLabeledEdit(d, Field::gammaC, QRect(5, 65, 75, 21));
    lbe_Srednica_ = addLabeledEdit(d, Field::diameter, QRect(85, 25, 75, 21));
    lbe_Otulina_ = addLabeledEdit(d, Field::cover, QRect(86, 65, 75, 21));
    lbe_Fyd_ = addLabeledEdit(d, Field::fyd, QRect(170, 25, 75, 21));
    lbe_Es_ = addLabeledEdit(d, Field::steelModulus, QRect(250, 25, 75, 21));
    lbe_MEd_ = addLabeledEdit(d, Field::designMoment, QRect(170, 65, 75, 21));
    lbe_NEd_ = addLabeledEdit(d, Field::designForce, QRect(250, 65, 75, 21));
    lbe_skok_M_ = addLabeledEdit(d, Field::stepM, QRect(4, 105, 75, 21));
    lbe_skok_N_ = addLabeledEdit(d, Field::stepN, QRect(85, 105, 75, 21));
    lbe_podziaX_ = addLabeledEdit(d, Field::gridX, QRect(5, 145, 75, 21));
    lbe_podziaY_ = addLabeledEdit(d, Field::gridY, QRect(85, 145, 75, 21));
    lbe_Liczba_Pret_ = addLabeledEdit(d, Field::barCount, QRect(22, 185, 80, 21));
    // Starts at x 102, where the edit ends (22 + 80), with the same top and height, so the two
    // look like one control.
    upd_Liczba_Pret_ = new zw::UpDown(d, QStringLiteral("upd_Liczba_Pret_"), QRect(102, 185, 16, 21));
    lbe_Pole_Pret = addLabeledEdit(d, Field::barArea, QRect(22, 235, 75, 21));
    lbe_Glebokosc_ = addLabeledEdit(d, Field::fireDepth, QRect(170, 105, 75, 21));
    lbe_Fyd_Pozar_ = addLabeledEdit(d, Field::fydFire, QRect(170, 145, 75, 21));
    lbe_Es_Pozar_ = addLabeledEdit(d, Field::steelModulusFire, QRect(170, 185, 75, 21));

    // The colours mark groups of fields. The design moment and force, the steps and the grid
    // fields are in none of these three lists and keep the palette's own colours.
    for (QLineEdit *edit : {lbe_Fck_, lbe_gammaC_, lbe_Srednica_, lbe_Otulina_})
        setColour(edit, zw::clYellow);
    for (QLineEdit *edit : {lbe_Fyd_, lbe_Es_, lbe_Liczba_Pret_, lbe_Pole_Pret})
        setColour(edit, zw::clLime);
    for (QLineEdit *edit : {lbe_Glebokosc_, lbe_Fyd_Pozar_, lbe_Es_Pozar_})
        setColour(edit, zw::clRed, Qt::white);
    // Fields outside this list get no validator here, so they also take a decimal separator or any
    // other text as typed.
    for (QLineEdit *edit : {lbe_skok_M_, lbe_skok_N_, lbe_podziaX_, lbe_podziaY_, lbe_Liczba_Pret_})
        setDigitsOnly(edit);
    // Blocks typing but not setText, so the count can still be changed by code.
    lbe_Liczba_Pret_->setReadOnly(true);
    lbe_Liczba_Pret_->setAlignment(Qt::AlignCenter);
    lbe_Pole_Pret->setAlignment(Qt::AlignCenter);

    upd_Liczba_Pret_->setAssociate(lbe_Liczba_Pret_);
    // Steps of 2 from a minimum of 4 give 4, 6, 8 and so on.
    upd_Liczba_Pret_->setMinimum(4);
    upd_Liczba_Pret_->setIncrement(2);

    lbl_Wersja_ = new QLabel(d);
    lbl_Wersja_->setObjectName(QStringLiteral("lbl_Wersja_"));
    // Narrowed a little, so that "version 3.0" stays inside the panel as it does in the
    // narrower original font.
    QFont versionFont = formFont(13);
    versionFont.setStretch(QFont::SemiCondensed);
    lbl_Wersja_->setFont(versionFont);
    lbl_Wersja_->setGeometry(260, 186, 39, 16);

    // In the free strip between the fire fields and the file buttons, two lines of small text.
    lbl_StalPozar_ = new QLabel(d);
    lbl_StalPozar_->setObjectName(QStringLiteral("lbl_StalPozar_"));
    lbl_StalPozar_->setFont(formFont(9));
    lbl_StalPozar_->setWordWrap(true);
    lbl_StalPozar_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The strip is tight: the last fire field ends at y 206 (185 + 21), this label takes 207 to
    // 229, and the buttons start at 230. A larger font or a third line would not fit.
    lbl_StalPozar_->setGeometry(125, 207, 200, 22);

    pnl_Pozar_ = addPanel(d, QStringLiteral("pnl_Pozar_"), QRect(270, 115, 33, 61));
    img_Pozar_ = addPicture(pnl_Pozar_, QStringLiteral("img_Pozar_"), zw::ImageControl::Fit::Centre);

    btn_Wczytaj_ = addButton(d, QStringLiteral("btn_Wczytaj_"), QRect(169, 230, 75, 25),
                             zw::napis(zw::Napis::Wczytaj, 0));
    btn_Zapisz_ = addButton(d, QStringLiteral("btn_Zapisz_"), QRect(250, 230, 75, 25), zw::napis(zw::Napis::Zapisz, 0));

    pnl_Przekroj_ = addPanel(this, QStringLiteral("pnl_Przekroj_"), QRect(340, 5, 260, 260));
    // A child widget does not fill its background by default; without this the green palette set
    // below would not show.
    pnl_Przekroj_->setAutoFillBackground(true);
    QPalette green = pnl_Przekroj_->palette();
    green.setColor(QPalette::Window, zw::clMoneyGreen);
    pnl_Przekroj_->setPalette(green);
    img_Przekroj_ = addPicture(pnl_Przekroj_, QStringLiteral("img_Przekroj_"), zw::ImageControl::Fit::Centre);
    img_Przekroj_->setSurfaceSize(img_Przekroj_->size());

    pnl_Przyciski_ = addPanel(this, QStringLiteral("pnl_Przyciski_"), QRect(5, 270, 595, 76));
    QWidget *p = pnl_Przyciski_;
    btn_Oblicz_ = addButton(p, QStringLiteral("btn_Oblicz_"), QRect(5, 8, 120, 25), zw::napis(zw::Napis::Oblicz, 0));
    btn_Oblicz_->setDefault(true);
    btn_Kropka_ = addButton(p, QStringLiteral("btn_Kropka_"), QRect(5, 43, 120, 25), zw::napis(zw::Napis::Kropka, 0));
    btn_Wydruk_ = addButton(p, QStringLiteral("btn_Wydruk_"), QRect(135, 8, 120, 25), zw::napis(zw::Napis::Wydruk, 0));
    btn_ZapiszMN_ = addButton(p, QStringLiteral("btn_ZapiszMN_"), QRect(135, 43, 120, 25),
                              zw::napis(zw::Napis::ZapiszMN, 0));
    btn_Koniec_ = addButton(p, QStringLiteral("btn_Koniec_"), QRect(265, 43, 120, 25), zw::napis(zw::Napis::Koniec, 0));
    btn_Przypadki_ = addButton(p, QStringLiteral("btn_Przypadki_"), QRect(265, 8, 120, 25),
                               zw::napis(zw::Napis::PrzypadkiObciazenia, 0));
    // Both start disabled, and nothing in this function enables them.
    btn_Wydruk_->setEnabled(false);
    btn_ZapiszMN_->setEnabled(false);

    pnl_Polski_ = addPanel(p, QStringLiteral("pnl_Polski_"), QRect(400, 8, 56, 26));
    img_Polski_ = addPicture(pnl_Polski_, QStringLiteral("img_Polski_"), zw::ImageControl::Fit::Stretch);
    img_Polski_->setToolTip(QStringLiteral("wersja polska"));
    pnl_English_ = addPanel(p, QStringLiteral("pnl_English_"), QRect(400, 43, 56, 25));
    img_English_ = addPicture(pnl_English_, QStringLiteral("img_English_"), zw::ImageControl::Fit::Stretch);
    img_English_->setToolTip(QStringLiteral("english version"));
    pnl_LogoQeld_ = addPanel(p, QStringLiteral("pnl_LogoQeld_"), QRect(470, 10, 116, 56));
    img_LogoQeld_ = addPicture(pnl_LogoQeld_, QStringLiteral("img_LogoQeld_"), zw::ImageControl::Fit::Stretch);
    img_LogoQeld_->setToolTip(zw::napis(zw::Napis::LogoHint, 0));
    // Needs the four image controls it draws for, since it reads their pixel ratios and, for three
    // of them, their sizes.
    drawPictures();

    // Tab order: the fields in table order with the up-down after the bar count, the two
    // file buttons, the action buttons, then the flags and the logo to the right of them.
    std::vector<QWidget *> order;
    for (QLineEdit *edit : fields_) {
        order.push_back(edit);
        if (edit == lbe_Liczba_Pret_)
            order.push_back(upd_Liczba_Pret_);
    }
    // The casts give the list one element type, as buttons and image controls differ. The order
    // here is the tab order, not the order of creation: btn_Przypadki_ is made after btn_Koniec_
    // but sits above it and comes first.
    for (QWidget *w :
         {static_cast<QWidget *>(btn_Wczytaj_), static_cast<QWidget *>(btn_Zapisz_),
          static_cast<QWidget *>(btn_Oblicz_), static_cast<QWidget *>(btn_Kropka_), static_cast<QWidget *>(btn_Wydruk_),
          static_cast<QWidget *>(btn_ZapiszMN_), static_cast<QWidget *>(btn_Przypadki_),
          static_cast<QWidget *>(btn_Koniec_), static_cast<QWidget *>(img_Polski_),
          static_cast<QWidget *>(img_English_), static_cast<QWidget *>(img_LogoQeld_)})
        order.push_back(w);
    for (zw::ImageControl *picture : {img_Polski_, img_English_, img_LogoQeld_})
        picture->setClickableByKeyboard();
    // Each call places one widget right after its predecessor, so the pairs must run from front to
    // back; in another order a later call would tear links already made.
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);

    // Ctrl+S saves to the project file, Ctrl+O is "Wczytaj dane".
    sc_Zapisz_ = new QShortcut(QKeySequence::Save, this);
    sc_Wczytaj_ = new QShortcut(QKeySequence::Open, this);
    sc_Polski_ = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P), this);
    sc_English_ = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E), this);
    sc_Przypadki_ = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_L), this);
    // The languages and the load cases answer from every window of the program, as its
    // language is the whole program's; a dialog waiting for an answer keeps them off.
    for (QShortcut *shortcut : {sc_Polski_, sc_English_, sc_Przypadki_})
        shortcut->setContext(Qt::ApplicationShortcut);
    // Taken from the shortcut itself, so the hint follows if the key is changed.
    btn_Przypadki_->setToolTip(sc_Przypadki_->key().toString(QKeySequence::NativeText));
    sc_OProgramie_ = new QShortcut(QKeySequence(Qt::Key_F1), this);

    // The timer is configured but not started here. Once started it fires each second until
    // stopped, as it is not single-shot.
    t_Licznik_ = new QTimer(this);
    t_Licznik_->setObjectName(QStringLiteral("t_Licznik_"));
    t_Licznik_->setInterval(1000);
}

// Renders at each control's current pixel ratio, so the pictures are sharp on scaled screens. The
// flame has a fixed size of 25 by 51, which leaves 3 pixels at the sides and 4 above and below in
// its 31 by 59 area; the others fill their controls.
void Tfrm_Obwiednia::drawPictures()
{
    img_Pozar_->setPicture(zw::pictures::flame(QSize(25, 51), img_Pozar_->devicePixelRatioF()));
    img_Polski_->setPicture(zw::pictures::polishFlag(img_Polski_->size(), img_Polski_->devicePixelRatioF()));
    img_English_->setPicture(zw::pictures::unitedKingdomFlag(img_English_->size(), img_English_->devicePixelRatioF()));
    img_LogoQeld_->setPicture(zw::pictures::logo(img_LogoQeld_->size(), img_LogoQeld_->devicePixelRatioF()));
}
