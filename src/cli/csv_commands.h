// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// vyr-set export-csv and import-csv: a table of a set for a spreadsheet, and back.

#include "cli/commands.h"

namespace vyr::cli {

// `vyr-set export-csv SET TABLE`, for the command table.
Command ExportCsvCommand();

// `vyr-set import-csv SET TABLE FILE`, for the command table.
Command ImportCsvCommand();

}  // namespace vyr::cli
