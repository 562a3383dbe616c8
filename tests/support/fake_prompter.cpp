// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/fake_prompter.h"

// Plays back replies the test has queued and logs each prompt in `records` before it looks at a
// queue, so a prompt that finds its queue dry is still on record. The three questions share the
// `answers` queue and both file dialogs share `files`, so replies must be queued in the order the
// prompts come, whatever their kind.
Prompter::Answer FakePrompter::AskSaveChanges()
{
    records.push_back({Kind::Question, QStringLiteral("Do you want to save changes?"), {}});
    if (answers.empty())
        return Answer::Cancel;
    const Answer answer = answers.front();
    answers.pop_front();
    return answer;
}

bool FakePrompter::Confirm(const QString& question)
{
    records.push_back({Kind::Question, question, {}});
    if (answers.empty())
        return false;
    const Answer answer = answers.front();
    answers.pop_front();
    // Anything but Yes refuses, so a scripted Cancel reads as a no here.
    return answer == Answer::Yes;
}

bool FakePrompter::ConfirmChanges(const QString& question, const std::vector<vyr::FieldDifference>& changes)
{
    records.push_back({Kind::Question, question, {}, changes});
    if (answers.empty())
        return false;
    const Answer answer = answers.front();
    answers.pop_front();
    return answer == Answer::Yes;
}

std::optional<QString> FakePrompter::OpenFileDialog(const FileRequest& request)
{
    records.push_back({Kind::OpenFile, {}, request});
    return NextFile();
}

std::optional<QString> FakePrompter::SaveFileDialog(const FileRequest& request)
{
    records.push_back({Kind::SaveFile, {}, request});
    // A request without chosenFilter leaves `filters` untouched; one with it uses up an entry even
    // when the file reply is a cancel.
    if (request.chosenFilter) {
        *request.chosenFilter = filters.empty() ? request.selectedFilter : filters.front();
        if (!filters.empty())
            filters.pop_front();
    }
    return NextFile();
}

std::optional<QString> FakePrompter::NextFile()
{
    std::optional<QString> file;
    if (!files.empty()) {
        // An entry may itself be empty, a scripted cancel, which the caller sees just as it sees a
        // dry queue.
        file.swap(files.front());
        files.pop_front();
    }
    return file;
}

int FakePrompter::Count(Kind kind) const
{
    int n = 0;
    for (const auto& r : records)
        n += r.kind == kind;
    return n;
}

QStringList FakePrompter::Messages() const
{
    QStringList texts;
    for (const auto& r : records)
        if (r.kind == Kind::Error || r.kind == Kind::Information)
            texts << r.text;
    return texts;
}
