#pragma once

#include <QString>
#include <QStringList>
#include <map>
#include <vector>

namespace vemiro::frame
{

// One menu item: empty name = a separator; items = the entries of a submenu.
struct MenuItemSpec {
    QString name{};
    QString caption{};
    bool enabled = true;
    QString handler{}; // empty: the item's name followed by "_Click"
    QString shortcut{};
    bool checked = false;
    std::vector<MenuItemSpec> items{};
};

struct MenuSpec {
    QString name{};
    QString caption{};
    std::vector<MenuItemSpec> items{};
};

struct ButtonSpec {
    QString name{};
    QString caption{};
    QString toolTip{};
};

// Which colour a window starts with each time it is loaded.
enum class StartColour { ButtonFace, LightGrey, DarkGrey };

// What one of the nine main windows has of its own in the shared frame. The tables fill it with
// designated initialisers, so each value names its field; a field left out is empty.
struct WindowSpec {
    QString form{};
    QString caption{};
    std::vector<MenuSpec> menus{}; // File, Modifica, Visualizza, ?; the window-number menu follows
    QString numberMenuCaption{};
    std::map<int, QString> toolTips{}; // tool-bar tips that differ from the common ones
    std::map<int, QString> pictures{}; // pictures that differ from the common ones
    std::vector<int> disabledButtons{};
    std::map<int, QString> buttonHandlers{}; // buttons 1 to 4, 18 and 19
    QString passoToolTip{};
    QString aiutoToolTip{};
    QString guidainlineaToolTip{};
    double guidainlineaWidth{};
    ButtonSpec ownButton{};
    QString exitButton{};
    bool hasForum{};
    QString deleteFilter{}; // empty: the window deletes no files
    QString startFileName{};
    StartColour startColour{};
    QString chapter{};     // the window's guide chapter
    QString chapterName{}; // its name in the own-window question
    bool questionTitled{};
    int helpStyle{};
    bool helpTitled{};
};

inline constexpr int windowCount = 9;

// The window numbered 1 to 9.
const WindowSpec& windowSpec(int numerofinestra);
// Common tool-bar tip and picture subject of button 1 to 20.
QString commonToolTip(int button);
QString commonPicture(int button);
// The handler of item k of menu Visualizza: fin1_Click, fin2_Click, fin3_click .. fin9_click.
QString switchHandler(int k);
// The help text of the window numbered 1 to 9, lines joined by CR.
QString helpText(int numerofinestra);

} // namespace vemiro::frame
