// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/play_controller.h"

#include <QTimer>
#include <system_error>

#include "bitmaps/game_process.h"
#include "exchange/exe_exchange.h"
#include "exchange/program_kind.h"
#include "exchange/sav_exchange.h"
#include "model/text/errors.h"
#include "model/files/file_io.h"
#include "model/text/messages.h"
#include "model/layout/state_image.h"
#include "widgets/prompter.h"
#include "widgets/text.h"

namespace {

// The system the editor was built for, as the launch rules name it.
vyr::LaunchSystem ThisSystem()
{
    // A backslash as separator means Windows; anything else counts as Posix.
    return vyr::PathSeparator() == '\\' ? vyr::LaunchSystem::Windows : vyr::LaunchSystem::Posix;
}

}  // namespace

// Keeps references to the set and the prompter, so both must outlive the controller. The timer is
// only prepared here; Play starts it once a game runs.
TPlayController::TPlayController(vyr::EditSet& set, Prompter& prompter, ExportBoth exportBoth, Say say, QObject* parent)
    : QObject(parent), set_(set), prompter_(prompter), exportBoth_(std::move(exportBoth)), say_(std::move(say))
{
    timer_ = new QTimer(this);
    timer_->setInterval(500);
    connect(timer_, &QTimer::timeout, this, &TPlayController::Poll);
}

void TPlayController::SetPollInterval(std::chrono::milliseconds interval)
{
    timer_->setInterval(interval);
}

bool TPlayController::MayChangeGameFiles(const vyr::msg::Text& question)
{
    return !running_ || prompter_.Confirm(ShownText(question));
}

// Reads only the first StateImageSize bytes, so Play and Poll compare images of the same length.
std::optional<std::vector<std::uint8_t>> TPlayController::StateFileBytes() const
{
    try {
        return vyr::ReadFileStart(vyr::StateFilePath(set_), vyr::StateImageSize);
    } catch (const vyr::IoError&) {
        return std::nullopt;  // gone or cut short: nothing the import would take either
    }
}

void TPlayController::Play()
{
    if (!MayChangeGameFiles(vyr::msg::GameRunningPlay))
        return;
    // The exports say what went wrong themselves; nothing starts after one failed.
    if (!exportBoth_())
        return;
    // Taken after the exports and before the start, so that Poll compares with what the game was
    // given, not with an older file.
    exportedState_ = StateFileBytes();

    const std::string folder = game_process::WholeFolder(set_.GamePath().Str());
    const std::string game = folder + vyr::PathSeparator() + vyr::ExecutableName;
    const vyr::LaunchPlan plan =
        vyr::PlanGameLaunch(folder, vyr::ProgramKindOf(game), ownCommand_, game_process::FindTools(), ThisSystem());
    if (!plan.refusal.Empty()) {
        prompter_.ShowError(ShownText(plan.refusal));
        return;
    }
    try {
        process_ = game_process::Start(plan);
    } catch (const std::system_error& error) {
        prompter_.ShowError(ShownText(game_process::StartFailure(error, plan.program)));
        return;
    }
    running_ = true;
    // Reached only once a process has started. An offer left by the last game is withdrawn now, as
    // the exports have since rewritten the state file it spoke of.
    if (changedState_) {
        changedState_ = false;
        emit changesOffered(false);
    }
    say_(vyr::msg::GameStarted(folder), false);
    timer_->start();
    emit runningChanged(true);
}

void TPlayController::Poll()
{
    vyr::msg::Text reason;
    const game_process::State state = game_process::Poll(process_, reason);
    if (state == game_process::State::Running)
        return;
    // The timer stops and the fields change before any signal goes out, so a slot that asks
    // Running() or GameChangedState() gets the new answer.
    timer_->stop();
    running_ = false;
    process_ = 0;
    const vyr::msg::Text text = reason.Empty() ? vyr::msg::GameEnded : vyr::msg::GameEndedWith(reason);
    const auto now = StateFileBytes();
    // A file that can't be read now is no change. If it could not be read after the export but can
    // be now, the empty optional differs from the bytes and that counts as one.
    changedState_ = now && now != exportedState_;
    say_(text, true);
    emit runningChanged(false);
    emit changesOffered(changedState_);
    if (changedState_)
        emit gameChangedState();
}
