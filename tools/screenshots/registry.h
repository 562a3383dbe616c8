// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Each window registers a function that builds it on a prepared set and
// returns the widget to photograph; main() renders them all.

#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/layout/edit_set.h"
#include "support/fake_prompter.h"

struct ShotContext {
    vyr::EditSet& set;  // holds the defaults, with names filled in
    FakePrompter& prompter;
    std::string scratchDir;  // a temporary folder for settings and game files
};

using ShotMaker = std::function<std::unique_ptr<QWidget>(ShotContext&)>;

struct Shot {
    std::string name;  // file name without .png
    ShotMaker make;
};

std::vector<Shot>& Shots();

struct ShotRegistrar {
    ShotRegistrar(std::string name, ShotMaker make) { Shots().push_back({std::move(name), std::move(make)}); }
};

#define VYR_SHOT_CAT2(a, b) a##b
#define VYR_SHOT_CAT(a, b) VYR_SHOT_CAT2(a, b)
#define REGISTER_SHOT(name, maker) static ShotRegistrar VYR_SHOT_CAT(shotRegistrar_, __LINE__)(name, maker)
