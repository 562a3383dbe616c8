// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Everything that asks the player something or tells them something goes
// through this interface: the program answers with real message boxes and
// file dialogs, tests with a scripted fake.

#include <QCoreApplication>
#include <QString>
#include <optional>
#include <vector>

#include "model/sharing/set_compare.h"

class QWidget;

struct FileRequest {
    QString folder;         // starting folder, may be empty
    QString fileName;       // proposed name
    QString filter;         // e.g. "Zazir save (*.vye)"
    QString defaultSuffix;  // without the dot
    // Several filters, ";;" between them: the one to start on, and where the
    // save dialog puts the one the player picked (may be null).
    QString selectedFilter{};
    QString* chosenFilter = nullptr;
};

class Prompter {
public:
    enum class Answer { Yes, No, Cancel };

    virtual ~Prompter() = default;
    virtual void ShowError(const QString& text) = 0;
    virtual void ShowInformation(const QString& text) = 0;
    // "Do you want to save changes?" with Yes, No and Cancel.
    virtual Answer AskSaveChanges() = 0;
    // A question with Yes and No, No the default; true for Yes.
    virtual bool Confirm(const QString& question) = 0;
    // A question about a command that changes these fields, with each
    // field's old and new value; true to go on. Where no list can be shown,
    // the question lists them in its text.
    virtual bool ConfirmChanges(const QString& question, const std::vector<vyr::FieldDifference>& changes);
    // The file the player chose, named with the system's separators (backslashes on
    // Windows, where the file dialog gives '/'), as every path the editor
    // stores and shows is: this is where a chosen name enters the program.
    std::optional<QString> PickOpenFile(const FileRequest& request);
    // Asks before it overwrites an existing file.
    std::optional<QString> PickSaveFile(const FileRequest& request);

protected:
    // The dialogs themselves, which name the file as they do.
    virtual std::optional<QString> OpenFileDialog(const FileRequest& request) = 0;
    virtual std::optional<QString> SaveFileDialog(const FileRequest& request) = 0;
};

class QtPrompter final : public Prompter {
    Q_DECLARE_TR_FUNCTIONS(QtPrompter)

public:
    explicit QtPrompter(QWidget* parent = nullptr) : parent_(parent) {}
    void SetParent(QWidget* parent) { parent_ = parent; }

    void ShowError(const QString& text) override;
    void ShowInformation(const QString& text) override;
    Answer AskSaveChanges() override;
    bool Confirm(const QString& question) override;
    bool ConfirmChanges(const QString& question, const std::vector<vyr::FieldDifference>& changes) override;

protected:
    std::optional<QString> OpenFileDialog(const FileRequest& request) override;
    std::optional<QString> SaveFileDialog(const FileRequest& request) override;

private:
    QWidget* parent_;
};
