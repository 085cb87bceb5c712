/*
 * Runs a command and turns whatever it throws into a false result, with an error box for all but
 * EAbort.
 */
#include "CommandRunner.h"

#include "EAbort.h"
#include "TPrompter.h"

#include <QtGlobal>
#include <exception>

namespace {

void ShowErrorBox(const QString& message) noexcept {
    try {
        Prompter().ShowError(message);
    } catch (const std::exception& error) {
        // An exception leaving this noexcept function would end the program, so a failing box
        // falls back to the log.
        qCritical("%s (while showing: %s)", error.what(), qUtf8Printable(message));
    } catch (...) {
        qCritical("%s", qUtf8Printable(message));
    }
}

} // namespace

bool RunCommand(const std::function<void()>& command) noexcept {
    try {
        command();
        return true;
    } catch (const EAbort&) {
    } catch (const std::exception& error) {
        // EAbort is a std::exception too, so its handler must stay above this one.
        ShowErrorBox(QString::fromUtf8(error.what()));
    } catch (...) {
        ShowErrorBox(kUnknownErrorText);
    }
    return false;
}
