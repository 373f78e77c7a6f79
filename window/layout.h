// The window's design in pixels, named as the design names its controls, and the fixed
// steps by which the board places its pictures.
#pragma once

#include <array>

namespace dorvane::layout {

struct Rect {
    int left;
    int top;
    int width;
    int height;
};

struct Rgb {
    int red;
    int green;
    int blue;
};

// A control that takes the keyboard focus, with its place in the tab order.
struct Focusable {
    Rect place;
    int tab;
};

// The window.
constexpr int ClientWidth = 1285;
constexpr int ClientHeight = 731;
constexpr Rgb FormBackColor{255, 224, 192};

// Every design font is this face, bold, at one of these pixel heights. It has Arial's
// widths, close to the design's face: three-digit cash fits its 49 px label.
constexpr const char* FontFamily = "Liberation Sans";
constexpr int ButtonFontPixels = 13;
constexpr int LogFontPixels = 11;
constexpr int RowNumberFontPixels = 40;
constexpr int CashFontPixels = 18;

// The places of the design controls (the constructor of Form1 stacks them). Arrays list
// their elements from the lowest index: HSc and LBCash 1 to 4, iCubic 1 and 2, Label1 0
// to 3, Shape1 0 and 1; element 0 of LBAi1 to LBAi3, LBCartBank, LBCartPl and iCn.
//                                                    left  top  width height  tab
constexpr std::array<Focusable, 4> HSc{{{{1172, 368,   53,  25},   8},
                                        {{1172, 436,   53,  25},   9},
                                        {{1172, 500,   53,  25},  10},
                                        {{1172, 624,   53,  25},   7}}};
constexpr Focusable CMDAI                        {{1036, 124,  137,  33},   6};
constexpr Focusable CMDRoll2                     {{1036, 160,  137,  37},   2};
constexpr Focusable CMDRoll1                     {{1036, 124,  137,  33},   1};
constexpr std::array<Rect, 2> iCubic{{            {1052,  44,   50,  50},
                                                  {1108,  44,   50,  50}}};
constexpr Rect LBDebug                            {1188,   0,   97, 349};
constexpr std::array<Rect, 4> Label1{{             {1136, 356,   33,  49},
                                                  {1136, 424,   33,  49},
                                                  {1136, 488,   33,  49},
                                                  {1132, 616,   33,  49}}};
constexpr Rect LBAi3                              {   4, 496,  102,  50};
constexpr Rect LBAi1                              {   4, 360,  102,  50};
constexpr Rect iCn                                {1052,   8,  100,   4};
constexpr Rect LBAi2                              {   4, 428,  102,  50};
constexpr Rect LBCartBank                         {   4,  24,  102, 155};
constexpr Rect LBCartPl                           {   4, 572,  102, 155};
constexpr std::array<Rect, 4> LBCash{{             {1232, 368,   49,  29},
                                                  {1232, 440,   49,  29},
                                                  {1232, 512,   49,  33},
                                                  {1232, 624,   49,  33}}};
constexpr std::array<Rect, 2> Shape1{{             {   0, 348, 1189,  65},
                                                  {   0, 480, 1189,  69}}};
constexpr Rect Shape2                             {1036,  24,  137,  89};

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

// The built-in pictures and the cells of the two strips.
constexpr const char* BackgroundPicture = ":/pictures/background.jpg";
constexpr const char* CardStripPicture = ":/pictures/cards.bmp";
constexpr const char* DiceStripPicture = ":/pictures/dice.bmp";
constexpr const char* MarkerPicture = ":/pictures/marker.jpg";
constexpr int CardStripColumns = 19;
constexpr int DiceStripColumns = 6;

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

}  // namespace dorvane::layout
