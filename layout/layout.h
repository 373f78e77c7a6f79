// The window's design in pixels, named as the design names its controls, the sizes of the
// built-in pictures that it rests on, and the fixed steps by which the board places them.
#pragma once

namespace dorvane::layout {

struct Rect {
    int left;
    int top;
    int width;
    int height;
};

struct Size {
    int width;
    int height;
};

struct Rgb {
    int red;
    int green;
    int blue;
};

// The window.
constexpr int ClientWidth = 1285;
constexpr int ClientHeight = 731;
constexpr Rgb FormBackColor{255, 224, 192};

// Every design font is this face, bold, at one of these pixel heights. It has Arial's
// widths, close to the design's face: three-digit cash fits its 49 px label. The
// built-in pictures write their texts in it too.
constexpr const char* FontFamily = "Liberation Sans";
constexpr int ButtonFontPixels = 13;
constexpr int LogFontPixels = 11;
constexpr int RowNumberFontPixels = 40;
constexpr int CashFontPixels = 18;

// The design controls, by their design names.
enum class Name {
    HSc, CMDAI, CMDRoll2, CMDRoll1, iCubic, LBDebug, Label1, LBAi3, LBAi1, LBCash, iCn, LBAi2,
    LBCartBank, LBCartPl, Shape1, Shape2,
};

constexpr int NoTab = -1;  // images, labels and shapes take no keyboard focus

struct DesignControl {
    Name name;
    int index;  // in the control's array; 0 for a control of its own
    Rect place;
    int tab = NoTab;  // the place in the tab order
};

// The design controls front to back: each is drawn over those listed after it, and the
// buttons and scroll bars, windows of their own, over all the rest. Of an array that the
// board fills at start-up only its model, element 0, stands here.
constexpr DesignControl DesignControls[] = {
    //              index   left  top width height  tab
    {Name::HSc,         3, {1172, 500,   53,  25},   10},
    {Name::HSc,         2, {1172, 436,   53,  25},    9},
    {Name::HSc,         1, {1172, 368,   53,  25},    8},
    {Name::HSc,         4, {1172, 624,   53,  25},    7},
    {Name::CMDAI,       0, {1036, 124,  137,  33},    6},
    {Name::CMDRoll2,    0, {1036, 160,  137,  37},    2},
    {Name::CMDRoll1,    0, {1036, 124,  137,  33},    1},
    {Name::iCubic,      2, {1108,  44,   50,  50}},
    {Name::iCubic,      1, {1052,  44,   50,  50}},
    {Name::LBDebug,     0, {1188,   0,   97, 349}},
    {Name::Label1,      3, {1132, 616,   33,  49}},
    {Name::Label1,      2, {1136, 488,   33,  49}},
    {Name::Label1,      1, {1136, 424,   33,  49}},
    {Name::Label1,      0, {1136, 356,   33,  49}},
    {Name::LBAi3,       0, {   4, 496,  102,  50}},
    {Name::LBAi1,       0, {   4, 360,  102,  50}},
    {Name::LBCash,      1, {1232, 368,   49,  29}},
    {Name::iCn,         0, {1052,   8,  100,   4}},
    {Name::LBAi2,       0, {   4, 428,  102,  50}},
    {Name::LBCartBank,  0, {   4,  24,  102, 155}},
    {Name::LBCartPl,    0, {   4, 572,  102, 155}},
    {Name::LBCash,      3, {1232, 512,   49,  33}},
    {Name::LBCash,      2, {1232, 440,   49,  29}},
    {Name::LBCash,      4, {1232, 624,   49,  33}},
    {Name::Shape1,      0, {   0, 348, 1189,  65}},
    {Name::Shape1,      1, {   0, 480, 1189,  69}},
    {Name::Shape2,      0, {1036,  24,  137,  89}},
};

// The place of design control `name`(`index`). In a constant, one that is not there fails
// to compile.
constexpr Rect placeOf(Name name, int index = 0)
{
    for (const DesignControl& control : DesignControls) {
        if (control.name == name && control.index == index)
            return control.place;
    }
    throw "not a design control";
}

// The scroll bars' arrows and the shortest thumb: a 53 px bar keeps a track on both sides
// of the thumb, wide enough to click.
constexpr int ScrollArrowWidth = 12;
constexpr int ScrollThumbMinLength = 8;

// Colours of the design controls.
constexpr Rgb BandColor{0, 192, 0};          // Shape1
constexpr Rgb CashBackColor{0, 255, 0};      // LBCash, seen only while a label is opaque
constexpr Rgb CurrentPlayerColor{255, 255, 255};
constexpr Rgb OtherPlayerColor{0, 0, 0};
constexpr Rgb RowNumberColor{255, 255, 255};  // Label1
constexpr int DiceBoxCornerRadius = 12;       // Shape2

// The built-in pictures: their files in resources/, their resource paths, their sizes and
// the cells of the two strips.
constexpr const char* BackgroundFile = "background.bmp";
constexpr const char* BackgroundPicture = ":/pictures/background.bmp";
constexpr Size BackgroundSize{1188, 936};
constexpr const char* CardStripFile = "cards.bmp";
constexpr const char* CardStripPicture = ":/pictures/cards.bmp";
constexpr Size CardCell{100, 153};
constexpr int CardStripColumns = 19;
constexpr const char* DiceStripFile = "dice.bmp";
constexpr const char* DiceStripPicture = ":/pictures/dice.bmp";
constexpr Size DieCell{50, 50};
constexpr int DiceStripColumns = 6;
constexpr const char* MarkerFile = "marker.bmp";
constexpr const char* MarkerPicture = ":/pictures/marker.bmp";
constexpr Size MarkerSize{100, 4};

// How the board is laid out at start-up and on every redraw.
constexpr int CreatedMarkers = 228;       // iCn(1) to iCn(228), after the design's iCn(0)
constexpr int MarketColumns = 10;
constexpr int MarketRowGap = 18;          // between the market's two rows, room for markers
constexpr int CardBeforeEmptyPlace = 15;  // one place of the market's second row stays empty
constexpr int PictureGap = 2;             // between neighbouring row pictures
constexpr int ComputerRowHeight = 50;     // a computer row shows the top of each face
constexpr int HumanRowLastPosition = 10;  // eleven places, 0 to 10
constexpr int RowSpan = 10;               // a row's scroll bar shows past this many pictures
constexpr int MarkerLevels = 4;           // one bar per further copy, at most four

// The market's columns stand as far apart as the pictures of a row; the dice images and
// the first marker have the sizes of the pictures they show.
static_assert(placeOf(Name::LBCartBank).width == CardCell.width + PictureGap);
static_assert(placeOf(Name::iCubic, 1).width == DieCell.width
              && placeOf(Name::iCubic, 1).height == DieCell.height);
static_assert(placeOf(Name::iCn).width == MarkerSize.width && placeOf(Name::iCn).height == MarkerSize.height);

}  // namespace dorvane::layout
