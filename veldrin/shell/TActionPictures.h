#pragma once

#include <QIcon>

// The pictures of the main window's actions, drawn here by number: 5 delete sheet, 6 new sheet,
// 7 open, 8 save, 10 resize, 14 print, 17 AND, 18 line, 19 NOT, 20 one-shot, 21 OR, 22 set-reset,
// 24 text, 25 switch, 26 pushbutton, 27 delay, 28 inspector, 29 Run, 30 Design, 31 receiving
// connector, 32 sending connector, 33 voting, 34 new diagram.
namespace TActionPictures {
QIcon Picture(int number);
}
