// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A replica of a dialog in plain Qt: the dialog's widget tree read as it is
// shown (each widget's nearest Qt class, its texts, geometry, font, palette,
// states and its layouts), kept in a file, and built again from that file
// with Qt's own classes alone. The replica is the floor beside which
// dialog_bench judges a dialog's first opening: the same widgets shown the
// same way, with none of the dialog's own code.

#include <QImage>
#include <QString>

#include <memory>

class QDialog;
class QWidget;

// Reads `dialog`'s widget tree (shown and painted) and writes it to `file`; false if it cannot be written.
bool SaveDialogTree(const QDialog& dialog, const QString& file);

struct ReplicaNode;
// The tree `file` holds; nullptr if it cannot be read.
std::shared_ptr<const ReplicaNode> LoadDialogTree(const QString& file);

// Builds the replica `tree` describes, a QDialog under `parent`, not yet shown.
QDialog* BuildReplica(const ReplicaNode& tree, QWidget* parent);

// The share (0 to 1) of pixels that differ between two grabs; 1 when their sizes differ.
double DifferingShare(const QImage& a, const QImage& b);

// Writes to standard error each widget whose geometry differs between a dialog and its replica.
void TellGeometryDifferences(const QWidget& dialog, const QWidget& replica, const QString& path);
