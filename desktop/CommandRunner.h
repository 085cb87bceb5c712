#pragma once

#include <QString>
#include <functional>
#include <utility>

// Every action, menu command, mouse, key and timer handler runs through RunCommand, so no
// exception ever crosses Qt's event loop. An error stops the command, the application's default
// error box shows its message (Prompter().ShowError), and the program carries on. EAbort stops a
// command without a box.
//
//   connect(action, &QAction::triggered, this, Guarded([this] { SheetNewExecute(); }));
//   void TLogicInput::mousePressEvent(QMouseEvent* event) {
//       RunCommand([&] { MouseDown(event); });
//   }
//
// Returns true when the command ran to its end.
bool RunCommand(const std::function<void()>& command) noexcept;

// A handler for connect() that runs command through RunCommand.
template <class TCommand> auto Guarded(TCommand command) {
    return [command = std::move(command)] { RunCommand(command); };
}

// The text the default error box shows for an exception that is not a std::exception.
inline constexpr char kUnknownErrorText[] = "Unknown error";
