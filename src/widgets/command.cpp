// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/command.h"

#include <QCoreApplication>
#include <exception>
#include <new>

#include "model/text/errors.h"
#include "model/text/messages.h"
#include "widgets/prompter.h"
#include "widgets/text.h"

// Runs the command and reports a caught exception through the prompter, returning true only if
// nothing was thrown. The first matching handler wins, so std::exception must stay last: placed
// earlier, it would take bad_alloc and its translated text.
bool RunCommand(Prompter& prompter, const std::function<void()>& command)
{
    try {
        command();
        return true;
    } catch (const vyr::IoError& error) {
        prompter.ShowError(ShownText(vyr::msg::FileErrorReport(error)));
    } catch (const vyr::VyrError& error) {
        prompter.ShowError(ShownText(error.Message()));
    } catch (const std::bad_alloc&) {
        prompter.ShowError(QCoreApplication::translate("RunCommand", "Out of memory"));
    } catch (const std::exception& error) {
        prompter.ShowError(QString::fromLocal8Bit(error.what()));
    }
    return false;
}
