#pragma once

// The application's title, "Veldrin Exec": the name the desktop lists the program under. It
// is not appended to window captions, which stand as each window sets them ("Veldrin
// Executive" for the main window).
void SetApplicationTitle();
