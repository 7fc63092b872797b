#pragma once

// A dialog template as data: caption, size and font of the dialog, and its controls in window
// order with id, kind, text, position and size in dialog units, and styles.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

enum class ControlKind {
    PushButton,
    DefaultPushButton,
    RadioButton,
    StaticText,
    Icon,
    Edit,
    UpDown,
    ProgressBar,
    ListBox,
    EtchedHorizontalLine,
};

// Styles of controls, with the meaning the window system gives them.
namespace Style {
inline constexpr std::uint32_t None = 0;
inline constexpr std::uint32_t Group = 1U << 0;    // starts a group (radio group, static group)
inline constexpr std::uint32_t TabStop = 1U << 1;  // reached by Tab
inline constexpr std::uint32_t Disabled = 1U << 2; // starts disabled
inline constexpr std::uint32_t Hidden = 1U << 3;   // starts hidden
inline constexpr std::uint32_t Border = 1U << 4;
inline constexpr std::uint32_t ReadOnly = 1U << 5;     // edit: typing changes nothing
inline constexpr std::uint32_t Number = 1U << 6;       // edit: digits only
inline constexpr std::uint32_t Center = 1U << 7;       // edit: text centred
inline constexpr std::uint32_t UpperCase = 1U << 8;    // edit: text forced to capitals
inline constexpr std::uint32_t AutoHScroll = 1U << 9;  // edit: scrolls as text is typed
inline constexpr std::uint32_t AutoBuddy = 1U << 10;   // up-down: attaches to the preceding control
inline constexpr std::uint32_t SetBuddyInt = 1U << 11; // up-down: writes its position into it
inline constexpr std::uint32_t AlignRight = 1U << 12;  // up-down: sits at its right edge
inline constexpr std::uint32_t ArrowKeys = 1U << 13;   // up-down: reacts to the arrow keys
inline constexpr std::uint32_t Smooth = 1U << 14;      // progress: a smooth bar
inline constexpr std::uint32_t Sort = 1U << 15;        // list box: items kept sorted
inline constexpr std::uint32_t Notify = 1U << 16;      // list box: notifies its parent
inline constexpr std::uint32_t NoIntegralHeight = 1U << 17;
inline constexpr std::uint32_t VScroll = 1U << 18;
inline constexpr std::uint32_t NoPrefix = 1U << 19;  // static: an ampersand is an ampersand
inline constexpr std::uint32_t Multiline = 1U << 20; // edit: lines of text, scrolled
} // namespace Style

// Styles of dialogs.
namespace DialogStyle {
inline constexpr std::uint32_t SystemMenu = 1U << 0;
inline constexpr std::uint32_t AppWindow = 1U << 1; // its own taskbar button
} // namespace DialogStyle

struct ControlTemplate {
    int id;
    ControlKind kind;
    std::string_view text;
    int x;
    int y;
    int width;
    int height;
    std::uint32_t style;
    int resourceId = 0; // the icon of an icon control
};

struct DialogTemplate {
    int id;
    std::string_view caption;
    int x;
    int y;
    int width;
    int height;
    std::string_view fontName;
    int pointSize;
    std::uint32_t style;
    std::span<const ControlTemplate> controls;
};

// An entry of the string table.
struct StringResource {
    int id;
    std::string_view text;
};

// The template with that id in the resource module (resource_module.h), or null.
const DialogTemplate* FindDialogTemplate(int id);
// The string with that id from the resource module's string table, empty when there is none.
std::string_view FindString(int id);

// A string of the string table, as a framework string.
inline std::string AfxLoadString(int id) {
    return std::string(FindString(id));
}
