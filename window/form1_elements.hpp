// Form1's pictures, displays and hit areas as data: where each lies, what it
// is called for a screen reader, what it shows and what it does. Form1 builds
// the elements, their highlights and their connections from these tables.
// Geometry in device-independent pixels (15 twips each), relative to Form1.
#pragma once

#include <QColor>
#include <QRect>
#include <array>
#include <string_view>

#include "window/link_addresses.hpp"

namespace gasfill {

// A picture hidden at start and shown as a highlight, at its natural size.
struct PictureElement {
    std::string_view name;
    QRect geometry;
};

// Back to front; the pressed look lies in front of the hover look.
// clang-format off
inline constexpr std::array kPictures{
    PictureElement{"Image1",  {24, 48, 70, 46}},    // enlarged logo of company 1, in the showcase
    PictureElement{"Image2",  {24, 48, 70, 47}},    // enlarged logo of company 2, in the showcase
    PictureElement{"Image3",  {24, 48, 70, 46}},    // enlarged logo of company 3, in the showcase
    PictureElement{"Image7",  {128, 48, 42, 36}},   // small logo of company 1 in a highlight frame
    PictureElement{"Image8",  {187, 48, 43, 36}},   // small logo of company 2 in a highlight frame
    PictureElement{"Image9",  {240, 48, 42, 36}},   // small logo of company 3 in a highlight frame
    PictureElement{"Image4",  {216, 392, 51, 48}},  // badge of company 4, highlighted
    PictureElement{"Image13", {283, 3, 28, 23}},    // close glyph, highlighted
    PictureElement{"Image14", {266, 392, 47, 50}},  // web-log face, highlighted
    PictureElement{"Image15", {120, 377, 77, 62}},  // calculate glyph, hover look
    PictureElement{"Image16", {120, 377, 67, 62}},  // calculate glyph, pressed look
};
// clang-format on

// The calculate command shows this picture.
inline constexpr std::string_view kPressedLook = "Image16";

// A text display: transparent, centred, "宋体" bold, starting empty.
struct DisplayElement {
    std::string_view name;
    std::string_view role;  // what a screen reader calls it
    QRect geometry;
    int pointSize;
    QColor colour;
    bool copyable;          // the text can be selected and copied
    std::string_view unit;  // what a screen reader says after a number shown
};

// The result displays' text colour, and the mass display's when the mass
// comes with a transport-rule warning.
inline constexpr QColor kResultColour(0, 0, 192);
inline constexpr int kResultPointSize = 15;
inline constexpr QColor kWarningColour(192, 0, 0);

// The result displays' tooltip, after any note on the result.
inline constexpr std::string_view kCopyHint = "可选中复制，或右键点击“复制”";

// clang-format off
inline constexpr std::array kDisplays{
    DisplayElement{"Label1",  "温度范围下限", {56, 243, 83, 25},   12, QColor(0, 0, 192), false, "℃"},     // lower end of the range
    DisplayElement{"Label2",  "临界温度",     {184, 240, 81, 25},  12, QColor(0, 0, 255), false, "℃"},     // upper end of the range
    DisplayElement{"Label3",  "密度",         {32, 336, 121, 25},  kResultPointSize, kResultColour, true,  "g/mL"},  // liquid density
    DisplayElement{"Label27", "允许充装量",   {176, 336, 121, 25}, kResultPointSize, kResultColour, true,  "kg"},    // permitted filling mass
};
// clang-format on

// What a hit area does with a click, or, for the title band, with a press.
enum class Command {
    dragWindow,  // a press of any button moves the window with the pointer
    close,       // ends the program
    calculate,   // shows the pressed look and fills the result displays
    openLink,    // opens the element's page in the browser
};

// An invisible element over its artwork that receives the pointer.
struct HitAreaElement {
    std::string_view name;
    std::string_view role;  // what a screen reader calls it; a link's is its page's name
    QRect geometry;
    std::array<std::string_view, 2> pictures;  // shown while the pointer is over it
    Command command;
    std::string_view toolTip;  // a link's names its page
    const LinkTarget* link = nullptr;
};

// A hit area that opens its configured page, which names it for screen readers and tooltips.
constexpr HitAreaElement linkArea(std::string_view name, QRect geometry,
                                  std::array<std::string_view, 2> pictures) {
    const LinkTarget& link = linkOf(name);
    return {name, link.title, geometry, pictures, Command::openLink, "打开网页：", &link};
}

// In front of every picture, so that a highlighted button still gets the pointer.
// clang-format off
inline constexpr std::array kHitAreas{
    HitAreaElement{"Label13", "标题栏",             {0, 0, 257, 33},     {},                   Command::dragWindow, "按住拖动窗口"},                            // title band
    HitAreaElement{"Label10", "关闭",               {288, 8, 17, 17},    {"Image13"},          Command::close,      "关闭计算器"},                              // close glyph
    linkArea("Label4",  {136, 56, 25, 25},  {"Image1", "Image7"}),  // small logo of company 1
    linkArea("Label5",  {192, 56, 33, 25},  {"Image2", "Image8"}),  // small logo of company 2
    linkArea("Label6",  {240, 56, 33, 25},  {"Image3", "Image9"}),  // small logo of company 3
    linkArea("Label7",  {224, 400, 33, 33}, {"Image4"}),            // badge of company 4
    linkArea("Label11", {272, 400, 33, 33}, {"Image14"}),           // web-log face
    HitAreaElement{"Label12", "计算",               {128, 384, 49, 49},  {"Image15"},          Command::calculate,  "计算密度和允许充装量（回车键同样计算）"},  // calculate glyph
};
// clang-format on

// The working-pressure box of the gases filled by their cylinder's pressure,
// in the free band between the entry boxes' panel and the range panel, under
// the volume box; its caption to its left. Shown only for those gases.
namespace pressure_elements {
inline constexpr QRect kBox{232, 186, 73, 20};       // Combo3, MPa
inline constexpr QRect kCaption{104, 186, 122, 20};  // Label28, right-aligned
// The mark in the mass display's box, right of the centred mass, and its
// legend in the free band above the result panel; shown with a low-pressure
// result of a high-pressure liquefied gas.
inline constexpr QRect kMark{282, 338, 13, 13};       // Label29
inline constexpr QRect kLegend{8, 286, 300, 16};      // Label30
inline constexpr QColor kCaptionColour(31, 78, 134);  // the artwork's captions
inline constexpr QColor kMarkColour(160, 64, 0);
}  // namespace pressure_elements

}  // namespace gasfill
