// vyr-set: the editor's file operations without a window.

#include <CLI/CLI.hpp>

#include <cerrno>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/restore_command.h"
#include "model/errors.h"

namespace {

// Message texts carry the window's line breaks; the terminal wants its own.
void PrintError(std::string text)
{
    for (auto at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at))
        text.erase(at, 1);
    std::cerr << text << '\n';
}

}  // namespace

int main(int argc, char** argv)
{
    using namespace vyr::cli;

    CLI::App app{"VYR Editor's set operations from the command line.", "vyr-set"};
    app.set_version_flag("--version", std::string("vyr-set ") + VYR_VERSION);
    app.require_subcommand(1);
    app.fallthrough(false);

    std::string file;
    std::string second;
    std::vector<std::string> files;
    bool force = false;
    std::vector<std::pair<CLI::App*, std::function<int()>>> commands;
    auto command = [&](const char* name, const char* about, std::function<int()> run) {
        CLI::App* sub = app.add_subcommand(name, about);
        commands.emplace_back(sub, std::move(run));
        return sub;
    };

    command("info", "What FILE is, whether its checksum holds, and a summary of it.",
            [&] { return Info(file, std::cout); })
        ->add_option("FILE", file, "A .vye set file, a qelstate.sav or a vyr.exe")
        ->required();
    command("check", "Checksum verdict per file; status 1 when one does not hold.",
            [&] { return Check(files, std::cout, std::cerr); })
        ->add_option("FILE", files, "Set files, saved-state files and executables")
        ->required();
    {
        CLI::App* sub = command("new", "Write a set holding the defaults.", [&] { return New(file, force); });
        sub->add_option("SET", file, "The .vye file to create")->required();
        sub->add_flag("-f,--force", force, "Replace SET if it exists");
    }

    using Exchange = int (*)(const std::string&, const std::string&, std::ostream&);
    const struct {
        const char* name;
        const char* about;
        Exchange run;
    } exchanges[] = {
        {"import-sav", "Take GAMEDIR/qelstate.sav into SET (rewrites SET).",
         [](const std::string& s, const std::string& g, std::ostream&) { return ImportSav(s, g); }},
        {"export-sav", "Write SET's image to GAMEDIR/qelstate.sav (the first time keeping qelstate.sav.bak).",
         [](const std::string& s, const std::string& g, std::ostream& o) { return ExportSav(s, g, o); }},
        {"import-exe", "Take the values of GAMEDIR/vyr.exe into SET (rewrites SET).",
         [](const std::string& s, const std::string& g, std::ostream&) { return ImportExe(s, g); }},
        {"export-exe", "Patch SET's values into GAMEDIR/vyr.exe (the first time keeping vyr.exe.bak).",
         [](const std::string& s, const std::string& g, std::ostream& o) { return ExportExe(s, g, o); }},
    };
    for (const auto& x : exchanges) {
        CLI::App* sub = command(x.name, x.about, [&, run = x.run] { return run(file, second, std::cout); });
        sub->add_option("SET", file, "A .vye set file")->required();
        sub->add_option("GAMEDIR", second, "The game folder, which holds vyr.exe and qelstate.sav")->required();
    }

    command("fix-checksum", "Renew the checksum of a qelstate.sav edited by other means (keeping FILE.bak).",
            [&] { return FixChecksum(file, std::cout); })
        ->add_option("FILE", file, "A saved-state file")
        ->required();
    command("dump", "Print the whole set as JSON.", [&] { return Dump(file, std::cout); })
        ->add_option("SET", file, "A .vye set file")
        ->required();
    {
        CLI::App* sub = command("load", "Write the set a JSON dump describes; a value out of range writes nothing.",
                                [&] { return Load(file, second, std::cin); });
        sub->add_option("JSON", file, "The JSON file, or - for the standard input")->required();
        sub->add_option("SET", second, "The .vye file to write")->required();
    }
    {
        CLI::App* sub = command("diff", "The fields in which two sets differ; status 1 when any does.",
                                [&] { return Diff(file, second, std::cout); });
        sub->add_option("A", file, "A .vye set file")->required();
        sub->add_option("B", second, "A .vye set file")->required();
    }

    RestoreRequest restore;
    {
        CLI::App* sub = command("restore",
                                "Put GAMEDIR's qelstate.sav (--sav) and vyr.exe (--exe) back from their backups, "
                                "keeping the backups; without either, list the backups.",
                                [&] { return Restore(restore, std::cout); });
        sub->add_option("GAMEDIR", restore.gameDir, "The game folder")->required();
        sub->add_flag("--sav", restore.stateFile, "Restore qelstate.sav from qelstate.sav.bak");
        sub->add_flag("--exe", restore.executable, "Restore vyr.exe from vyr.exe.bak");
    }

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // Help and version end well; every other parse error is a usage error.
        return app.exit(e) == 0 ? ExitOk : ExitError;
    }

    int status = ExitError;
    try {
        for (const auto& [sub, run] : commands)
            if (sub->parsed())
                status = run();
    } catch (const std::exception& e) {
        // Failure, IoError, ConvertError, RangeError all carry the text for the player.
        PrintError(e.what());
        return ExitError;
    }
    std::cout.flush();
    if (!std::cout) {
        PrintError("stdout: " + vyr::IoErrorText(errno));
        return ExitError;
    }
    return status;
}
