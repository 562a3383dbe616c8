// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A scripted Prompter for window tests: records every message and question
// with its kind, and answers from queues. Nothing ever blocks.

#include <QString>
#include <QStringList>
#include <deque>
#include <optional>
#include <vector>

#include "widgets/prompter.h"

class FakePrompter : public Prompter {
public:
    enum class Kind { Error, Information, Question, OpenFile, SaveFile };
    struct Record {
        Kind kind;
        QString text;                                 // message text, empty for file dialogs
        FileRequest request;                          // for file dialogs
        std::vector<vyr::FieldDifference> changes{};  // for ConfirmChanges
    };

    void ShowError(const QString& text) override { records.push_back({Kind::Error, text, {}}); }
    void ShowInformation(const QString& text) override { records.push_back({Kind::Information, text, {}}); }
    Answer AskSaveChanges() override;
    // Records a Question with the text; Yes from `answers` says yes, a dry queue says no.
    bool Confirm(const QString& question) override;
    // Records a Question with the text and the changes; answered as Confirm is.
    bool ConfirmChanges(const QString& question, const std::vector<vyr::FieldDifference>& changes) override;
    std::optional<QString> OpenFileDialog(const FileRequest& request) override;
    std::optional<QString> SaveFileDialog(const FileRequest& request) override;

    // Answers used in order; when a queue runs dry the question is
    // cancelled, which a test notices in `records`.
    std::deque<Answer> answers;
    std::deque<std::optional<QString>> files;
    // The filter a save dialog's player picks, in order; when the queue is
    // dry, the one the dialog started on.
    std::deque<QString> filters;
    std::vector<Record> records;

    int Count(Kind kind) const;
    // Texts of every error and information message, in order.
    QStringList Messages() const;
    void Clear() { records.clear(); }

private:
    std::optional<QString> NextFile();
};
