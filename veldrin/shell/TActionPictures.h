#pragma once

#include <QIcon>

// The pictures of the main window's actions. The numbers are the actions' image indices, as the
// window's picture list has always numbered them.
enum class TActionPicture : int {
    None = -1,
    DeleteSheet = 5,
    NewSheet = 6,
    Open = 7,
    Save = 8,
    Resize = 10,
    Print = 14,
    And = 17,
    Line = 18,
    Not = 19,
    OneShot = 20,
    Or = 21,
    SetReset = 22,
    Text = 24,
    Switch = 25,
    PushButton = 26,
    Delay = 27,
    Inspector = 28,
    Run = 29,
    Design = 30,
    ReceivingConnector = 31,
    SendingConnector = 32,
    Voting = 33,
    NewDiagram = 34,
};

namespace TActionPictures {
// The picture drawn for the toolbar and menus; an empty one for None.
QIcon Picture(TActionPicture picture);
} // namespace TActionPictures
