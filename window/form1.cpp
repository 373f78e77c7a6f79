// The window: its design controls, the board built at start-up and redrawn from the
// game state, the game log, the market pointer, and the wait for the human's pick.
#include "form1.h"

#include "catalogue.h"
#include "fault_report.h"
#include "layout.h"
#include "numbers.h"
#include "pictures.h"

#include <QCloseEvent>

#include <algorithm>
#include <utility>
#include <vector>

namespace dorvane {

namespace {

QColor color(layout::Rgb rgb)
{
    return QColor(rgb.red, rgb.green, rgb.blue);
}

// Sizes are in pixels, not points, so text keeps its fit in the fixed pixel layout whatever the
// screen's dots per inch.
QFont designFont(int pixels)
{
    QFont font(QString::fromLatin1(layout::FontFamily));
    font.setBold(true);
    font.setPixelSize(pixels);
    return font;
}

// A widget or a windowless control, put at `rect`.
template <typename Control>
Control& placed(Control& control, const layout::Rect& rect)
{
    // Returns the control it was given, so a call can sit inside an array's put() or have its
    // address taken on the same line.
    control.setGeometry(rect.left, rect.top, rect.width, rect.height);
    return control;
}

}  // namespace

// Builds the design controls and wires their signals; the cards and extra markers do not exist
// until Load runs BuildBoard. The base class and the two strips come first, and game_ keeps its
// place after the controls because members are built in the order form1.h declares them.
Form1::Form1(UniformSource& draws, QWidget* parent)
    : QWidget(parent),
      PCCub(builtInPicture(layout::DiceStripPicture), 1, layout::DiceStripColumns),
      PCCards(builtInPicture(layout::CardStripPicture), 1, layout::CardStripColumns),
      game_(*this, draws)
{
    setWindowTitle(QString::fromLatin1(ProgramTitle));
    setFixedSize(layout::ClientWidth, layout::ClientHeight);
    setAttribute(Qt::WA_OpaquePaintEvent);  // the canvas covers the whole client area
    // Must precede the connections below: CMDAI and the two roll buttons are null pointers, and
    // HSc has no bars, until this returns.
    createControls();

    // Clicks enter the rules through guarded, because an exception must not pass out of a slot
    // into Qt's event loop.
    connect(CMDAI, &QPushButton::clicked, this, [this] { guarded([this] { game_.CMDAIClick(); }); });
    connect(CMDRoll1, &QPushButton::clicked, this, [this] { guarded([this] { game_.CMDRoll1Click(); }); });
    connect(CMDRoll2, &QPushButton::clicked, this, [this] { guarded([this] { game_.CMDRoll2Click(); }); });
    LBCartBank.setClickHandler([this](int index) { guarded([this, index] { game_.LBCartBankClick(index); }); });
    // The rules see the click first, and then isPickAnswered tells whether it settled the pick. A
    // click that does not settle it leaves the wait running; outside a wait pickLoop_ is null and
    // there is nothing to end.
    LBCash.setClickHandler([this](int index) {
        guarded([this, index] { game_.LBCashClick(index); });
        if (pickLoop_ && game_.isPickAnswered())
            pickLoop_->quit();
    });
    // HSc Change: the rows follow their bars.
    for (int p = 1; p <= PlayerCount; ++p)
        connect(&HSc[p], &QScrollBar::valueChanged, this, [this] { guarded([this] { ShowAll(game_.state()); }); });
}

// Creates the design controls back to front, so that each one stands in front of the
// ones the design lists after it.
void Form1::createControls()
{
    // Labels, images and shapes are drawn by the canvas and are not widgets. Qt stacks later
    // siblings higher, so creating the canvas first keeps it beneath the buttons and scroll bars.
    auto* canvas = new Canvas(this, color(layout::FormBackColor),
                              QPixmap::fromImage(builtInPicture(layout::BackgroundPicture)));
    canvas->setGeometry(0, 0, layout::ClientWidth, layout::ClientHeight);
    const QColor windowBack = palette().color(QPalette::Base);
    const QColor windowText = palette().color(QPalette::Text);
    // The window owns the bars' look; a bar forgets a deleted style, so the order in which
    // the window's children go does not matter.
    auto* barStyle = new ScrollBarStyle(layout::ScrollArrowWidth, layout::ScrollThumbMinLength);
    barStyle->setParent(this);

    using Design = layout::DesignControl;
    // Controls are created in stacking order, which is not the tab order, so the tab numbers are
    // collected here and the chain is made after the loop.
    std::vector<std::pair<int, QWidget*>> tabOrder;
    const auto newFocusable = [&](const Design& design, QWidget* widget) {
        placed(*widget, design.place);
        tabOrder.emplace_back(design.tab, widget);
    };
    const auto newButton = [&](const Design& design, const char* caption) {
        auto* button = new CommandButton(QString::fromUtf8(caption), this);
        button->setFont(designFont(layout::ButtonFontPixels));
        newFocusable(design, button);
        return button;
    };
    const auto newLabel = [&](const Design& design, int fontPixels, const QString& caption) {
        auto& label = placed(canvas->add<LabelControl>(), design.place);
        label.setFont(designFont(fontPixels));
        label.setCaption(caption);
        return &label;
    };
    // Puts in a hidden element 0, the model for the elements that BuildBoard loads later. Its
    // place still counts after that: BuildBoard and ShowAll measure rows from it.
    const auto newModel = [&](const Design& design, ControlArray<ImageControl>& array) -> ImageControl& {
        array.add(placed(canvas->add<ImageControl>(), design.place));
        array[0].setVisible(false);
        return array[0];
    };

    const auto& designs = layout::DesignControls;
    for (auto next = std::rbegin(designs); next != std::rend(designs); ++next) {
        const Design& design = *next;
        const int index = design.index;
        switch (design.name) {
        case layout::Name::HSc: {
            auto* bar = new ScrollBarControl(this, *barStyle);
            bar->hide();
            newFocusable(design, bar);
            HSc.put(index, *bar);
            break;
        }
        // CMDAI and CMDRoll1 have the same rectangle in layout.h; ShowAll shows one and hides the
        // other according to whose turn it is.
        case layout::Name::CMDAI: CMDAI = newButton(design, "Ai1"); break;
        case layout::Name::CMDRoll2: CMDRoll2 = newButton(design, "Бросить 2 куба"); break;
        case layout::Name::CMDRoll1: CMDRoll1 = newButton(design, "Бросить куб"); break;
        case layout::Name::iCubic: iCubic.put(index, placed(canvas->add<ImageControl>(), design.place)); break;
        case layout::Name::LBDebug:
            LBDebug = newLabel(design, layout::LogFontPixels, QStringLiteral("Ход 1"));
            LBDebug->setAlignment(Qt::AlignHCenter);
            LBDebug->setBackColor(windowBack);
            LBDebug->setTextColor(windowText);
            LBDebug->setOpaque(true);
            break;
        case layout::Name::Label1: {
            // Indexes run from 0 and players from 1, so Label1(0) reads "1" and Label1(3) reads
            // "4".
            LabelControl* number = newLabel(design, layout::RowNumberFontPixels, QString::number(index + 1));
            number->setTextColor(color(layout::RowNumberColor));
            Label1.put(index, *number);
            break;
        }
        case layout::Name::LBAi3: newModel(design, LBAi3); break;
        case layout::Name::LBAi1: newModel(design, LBAi1); break;
        case layout::Name::iCn:
            newModel(design, iCn).setPicture(QPixmap::fromImage(builtInPicture(layout::MarkerPicture)));
            break;
        case layout::Name::LBAi2: newModel(design, LBAi2); break;
        case layout::Name::LBCartBank: newModel(design, LBCartBank); break;
        case layout::Name::LBCartPl: newModel(design, LBCartPl); break;
        case layout::Name::LBCash: {
            LabelControl* cash = newLabel(design, layout::CashFontPixels, QStringLiteral("0 $"));
            cash->setAlignment(Qt::AlignHCenter);
            cash->setWordWrap(false);  // "$ 123" stays on one line rather than lose its digits
            // The back colour stays unseen until waitForPick makes the label opaque, which is how
            // the choices light up.
            cash->setBackColor(color(layout::CashBackColor));
            cash->setTextColor(index == 1 ? color(layout::CurrentPlayerColor) : windowText);
            LBCash.put(index, *cash);
            break;
        }
        case layout::Name::Shape1:
            Shape1.put(index, placed(canvas->add<ShapeControl>(color(layout::BandColor)), design.place));
            break;
        case layout::Name::Shape2:
            Shape2 = &placed(canvas->add<ShapeControl>(windowBack, layout::DiceBoxCornerRadius), design.place);
            break;
        }
    }

    // Pairs sort by tab number first. setTabOrder links two widgets at a time, so the links are
    // made from the front: with layout.h's numbers, CMDRoll1 (1), CMDRoll2 (2), CMDAI (6), HSc(4)
    // (7), then HSc(1) to HSc(3).
    std::sort(tabOrder.begin(), tabOrder.end());
    for (std::size_t i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1].second, tabOrder[i].second);
}

void Form1::Load(const QString& programFolder)
{
    // The order matters: the generator is seeded before the new game is set up, a bad catalogue
    // throws before any board is built, and ShowAll needs the elements BuildBoard loads. Nothing
    // here runs under guarded, so a failure reaches main, which reports it and returns 1 without
    // showing the window.
    game_.seed(secondsSinceMidnight());
    const Catalogue cards = loadCatalogue(programFolder.toStdString());
    BuildBoard();
    game_.setUpNewGame(cards);
    ShowAll(game_.state());
}

void Form1::BuildBoard()
{
    int MarketColumn = 1;
    for (int m = 1; m <= layout::CreatedMarkers; ++m)
        iCn.Load();

    for (int i = 1; i <= CardCount; ++i) {
        // Each card starts at the top of the card before it, so once card 11 has moved down, the
        // later ones follow it into the second row.
        ImageControl& market = LBCartBank.Load();
        market.setTop(LBCartBank[i - 1].y());
        // The width is still the model's, 102: the picture comes after.
        market.setLeft((MarketColumn - 1) * market.width() + LBCartBank[0].x());
        market.setVisible(true);
        market.setPicture(PCCards.CellPicture(i - 1));
        // Tested after the card is placed, so the eleventh is moved back. Cards 1 to 10 take
        // columns 1 to 10; card 11 arrives with MarketColumn 11, goes under card 1, and leaves the
        // count at 2 for card 12.
        if (MarketColumn > layout::MarketColumns) {
            market.setLeft(LBCartBank[1].x());
            market.setTop(market.height() + LBCartBank[i - 1].y() + layout::MarketRowGap);
            MarketColumn = 1;
        }
        ++MarketColumn;
        // Card 15 stands in column 5 of the second row and leaves the count at 6; the extra step
        // makes it 7, so card 16 goes to x = 6 * 102 + 4 = 616 and column 6 stays empty.
        if (i == layout::CardBeforeEmptyPlace)
            ++MarketColumn;

        // ShowAll later moves these pictures sideways but never sets their top, so the top copied
        // here from the model is what keeps a picture in its player's row.
        for (ControlArray<ImageControl>* row : {&LBCartPl, &LBAi1, &LBAi2, &LBAi3}) {
            ImageControl& picture = row->Load();
            const ImageControl& before = (*row)[i - 1];
            picture.setTop(before.y());
            picture.setLeft(before.width() + before.x() + layout::PictureGap);
        }
    }
}

ControlArray<ImageControl>& Form1::computerRow(int player)
{
    switch (player) {
    case 1: return LBAi1;
    case 2: return LBAi2;
    case 3: return LBAi3;
    default: throw FatalError("нет ряда компьютера для игрока " + std::to_string(player));
    }
}

const QString& Form1::remainingTip(int count)
{
    // at() throws for a count over 255, and for a negative one, which the cast turns into a huge
    // index. A null string marks a tip not made yet; the reference stays valid because the array
    // belongs to the window.
    QString& tip = remainingTips_.at(static_cast<std::size_t>(count));
    if (tip.isNull())
        tip = QString::fromStdString("Осталось:" + blankNumber(count));
    return tip;
}

// One bar per further copy, each the marker's height higher, from the next unused marker.
void Form1::placeMarkers(const ImageControl& picture, int count, int& markerNo)
{
    // The first copy is the picture itself and gets no bar. A count of 3 gives two bars, at y - 4
    // and y - 8 when the marker is 4 high; 0 or 1 gives none, and 5 or more gives four.
    for (int k = 1; k <= layout::MarkerLevels; ++k) {
        if (count <= k)
            return;
        ImageControl& marker = iCn[markerNo];
        marker.setPlace(picture.x(), picture.y() - k * marker.height());
        marker.setVisible(true);
        ++markerNo;
    }
}

// Redraws the whole board from the state. Markers are one shared pool handed out from index 0 in
// drawing order, with MarkerNo as the next free one, so a redraw need not remember which marker
// belonged to which card.
void Form1::ShowAll(const GameState& state)
{
    std::array<int, PlayerCount + 1> RowPos{};  // pictures placed per player, from index 1
    int MarkerNo = 0;

    for (int c = 1; c <= CardCount; ++c) {
        ImageControl& market = LBCartBank[c];
        // A sold-out card is hidden and this method does not show it again; BuildBoard made it
        // visible at the start.
        const int stock = state.BankLeft[c];
        if (stock > 0)
            market.setToolTip(remainingTip(stock));
        else
            market.setVisible(false);
        placeMarkers(market, stock, MarkerNo);

        // The human's row holds eleven places; a card past them waits for a scroll.
        ImageControl& human = LBCartPl[c];
        const int humanCopies = state.Owned(HumanPlayer, c);
        // The position after scrolling. With the bar at 2, the first owned card gets q = -2 and
        // lands left of the row's start, and the third gets 0.
        const int q = RowPos[HumanPlayer] - HSc[HumanPlayer].value();
        if (humanCopies > 0 && q <= layout::HumanRowLastPosition) {
            human.setVisible(true);
            human.setToolTip(remainingTip(humanCopies));
            human.setPicture(PCCards.CellPicture(c - 1));
            human.setLeft(q * (human.width() + layout::PictureGap) + LBCartPl[0].x());
            ++RowPos[HumanPlayer];
            // Comes after setLeft, because the bars copy the picture's current x and y.
            placeMarkers(human, humanCopies, MarkerNo);
        } else {
            human.setVisible(false);
        }

        // A computer row places every card it owns, past the window's edge if need be.
        for (int p = 1; p < HumanPlayer; ++p) {
            ImageControl& picture = computerRow(p)[c];
            const int copies = state.Owned(p, c);
            if (copies > 0) {
                picture.setVisible(true);
                picture.setToolTip(remainingTip(copies));
                picture.setPicture(PCCards.CellPicture(c - 1));
                // Every computer row is measured from LBAi1(0), which has the same left as the
                // other two models. With no scroll and a width of 102, the third card owned goes
                // to x = 2 * 104 + 4 = 212.
                picture.setLeft((RowPos[p] - HSc[p].value()) * (picture.width() + layout::PictureGap)
                                + LBAi1[0].x());
                picture.setHeight(layout::ComputerRowHeight);
                picture.bringToFront();
                ++RowPos[p];
            } else {
                picture.setVisible(false);
            }
            placeMarkers(picture, copies, MarkerNo);
        }
    }
    // Markers left over from a fuller drawing would stay on screen; iCn(0) is part of the pool
    // too, so with no bars at all the loop hides it as well.
    for (int m = MarkerNo; m <= iCn.lastIndex(); ++m)
        iCn[m].setVisible(false);

    for (int p = 1; p <= PlayerCount; ++p) {
        LabelControl& cash = LBCash[p];
        cash.setCaption(QString::fromStdString("$" + blankNumber(state.Cash[p])));
        cash.setTextColor(color(p == state.CurPlayer ? layout::CurrentPlayerColor
                                                     : layout::OtherPlayerColor));
        // A bar once shown stays: no player ever loses a card.
        if (RowPos[p] > layout::RowSpan) {
            // A computer row counts all its cards, so 13 give a maximum of 3. The human's count
            // stops at the eleventh place: unscrolled it reaches 11 at most, for a maximum of 1,
            // and the range grows by one with each step scrolled while further cards wait.
            setShown(HSc[p], true);
            HSc[p].setMax(RowPos[p] - layout::RowSpan);
        }
    }

    CMDAI->setCaption(QString::fromStdString("Ход AI" + blankNumber(state.CurPlayer)));
    if (state.CurPlayer == HumanPlayer) {
        setShown(*CMDRoll1, true);
        // CMDRoll2 appears once the human owns TwoDiceCard, and is hidden again when the turn
        // passes to a computer.
        setShown(*CMDAI, false);
        if (state.Owned(HumanPlayer, TwoDiceCard) > 0)
            setShown(*CMDRoll2, true);
    } else {
        setShown(*CMDRoll1, false);
        setShown(*CMDRoll2, false);
        setShown(*CMDAI, true);
    }
}

void Form1::DebugTXT(const std::string& mess)
{
    LBDebug->setCaption(LBDebug->caption() + QStringLiteral("\r\n") + QString::fromStdString(mess));
}

void Form1::replaceLog(const std::string& text)
{
    LBDebug->setCaption(QString::fromStdString(text));
}

void Form1::showDice(int first, std::optional<int> second)
{
    // Faces count from 1 and strip cells from 0, so a 4 shows cell 3.
    iCubic[1].setPicture(PCCub.CellPicture(first - 1));
    if (second) {
        iCubic[2].setPicture(PCCub.CellPicture(*second - 1));
        iCubic[2].setVisible(true);
    } else {
        // The second die keeps its old picture but is hidden, so a single throw does not show a
        // stale face.
        iCubic[2].setVisible(false);
    }
}

void Form1::ChangeCursorCard(bool BuyDone)
{
    // The cross marks the market as open for buying, and the arrow returns when BuyDone is true.
    // Element 0 is the hidden model and is passed over.
    const Qt::CursorShape shape = BuyDone ? Qt::ArrowCursor : Qt::CrossCursor;
    for (int c = 1; c <= CardCount; ++c)
        LBCartBank[c].setPointer(shape);
}

void Form1::waitForPick()
{
    // Lights up the computer players' cash labels and holds the calling rule here in a nested
    // event loop, so clicks and redraws go on meanwhile. It returns nothing: the caller has to
    // find out from the game whether a pick was made or the wait was cut short.
    constexpr int choices = HumanPlayer - 1;  // the computer players' labels
    for (int p = 1; p <= choices; ++p)
        LBCash[p].setOpaque(true);
    for (int p = 1; p <= choices; ++p)
        LBCash[p].setPointer(Qt::CrossCursor);

    // Ended by the click that answers the pick, or by the end of the program.
    QEventLoop loop;
    pickLoop_ = &loop;
    loop.exec();
    // The loop is a local object, so the pointer must be cleared before it goes; click and close
    // handlers test it to learn whether a wait is running.
    pickLoop_ = nullptr;

    for (int p = 1; p <= choices; ++p)
        LBCash[p].setOpaque(false);
    for (int p = 1; p <= choices; ++p)
        LBCash[p].setPointer(Qt::ArrowCursor);
}

void Form1::announceWin(const std::string& message)
{
    execMessageBox(QMessageBox::NoIcon, QString::fromStdString(message), this);
}

void Form1::endProgram()
{
    endProgramWith(0);
}

// A fault inside the pick's wait ends the wait too, and the roll then stops as after a
// close; its end with 0 must not undo the fault's 1.
void Form1::endProgramWith(int exitCode)
{
    if (ended_)
        return;
    // Set before the signal goes out, so an end requested from within a connected slot returns at
    // the test above and the signal is not emitted twice.
    ended_ = true;
    if (pickLoop_)
        pickLoop_->quit();
    emit programEnded(exitCode);
}

void Form1::closeEvent(QCloseEvent* event)
{
    // quit() only asks the loop to stop, so this handler finishes before waitForPick resumes and
    // hands control back to the rules.
    if (pickLoop_)
        pickLoop_->quit();  // the pick gives up and the rules stop the roll
    QWidget::closeEvent(event);
}

template <typename Call>
void Form1::guarded(Call&& call)
{
    // ProgramClosing is an orderly end with status 0 and is caught first, or the catch-all would
    // report it as a fault. reportCurrentFault rethrows the exception in hand, so it must be
    // called inside the handler; its message is shown before the program is told to end with 1.
    try {
        call();
    } catch (const ProgramClosing&) {
        endProgramWith(0);
    } catch (...) {
        reportCurrentFault();
        endProgramWith(1);
    }
}

}  // namespace dorvane
