// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// File › Export Table and Import Table: one of the set's tables for a
// spreadsheet, and one read back as one step of the history.

#include <QCoreApplication>
#include <string>
#include <utility>

#include "model/sharing/set_tables.h"
#include "shell/command_context.h"

class QMenu;

class TTableController {
    Q_DECLARE_TR_FUNCTIONS(TMainForm)

public:
    explicit TTableController(const CommandContext& context);

    // The two menus, one item per table, at the foot of `fileMenu`.
    void AddTableItems(QMenu* fileMenu);
    void ExportTableClick(vyr::SetTable table);
    void ImportTableClick(vyr::SetTable table);
    // The name of the separator Export Table last wrote with, as zazir.ini
    // keeps it; empty: the locale's.
    const std::string& Separator() const { return separator_; }
    void SetSeparator(std::string separator) { separator_ = std::move(separator); }

private:
    // Runs `body(info, request)` as one command with typing ended: the
    // table's facts, and a file request that opens in the set's folder.
    template <class Body>
    void RunTableCommand(vyr::SetTable table, Body body);

    CommandContext context_;
    std::string separator_;
};
