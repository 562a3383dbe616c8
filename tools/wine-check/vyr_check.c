// SPDX-License-Identifier: GPL-3.0-or-later
/* A stand-in for the game's vyr.exe, built for Windows, to see what reaches
   the game that Play starts (directly on Windows, through Wine on Linux).

   It writes into the folder named by the environment's VYR_PLAY_RECORD:
     cwd      its working folder, as Windows names it (UTF-8)
     prefix   the environment's WINEPREFIX, or "(unset)"
     args     each argument after the program's name, one a line (UTF-8)
     seen.sav, seen.exe   copies of qelstate.sav and vyr.exe as it finds
              them in its working folder
   Then, when the record folder holds changed.sav, it copies that over the
   qelstate.sav of its working folder, as the game writes its state. When
   the folder holds "wait" it waits (at most 20 seconds) until "go" appears.
   It exits with the number in the record folder's "status" (0 without one).

   The editor pads this program to the length of the game's vyr.exe before
   Play patches it: the places of the patch table then lie in the padding,
   past what Windows loads. */

#include <windows.h>
#include <shellapi.h>
#include <stdio.h>
#include <stdlib.h>
#include <wchar.h>

static wchar_t record[32768];

static void record_path(wchar_t *out, size_t size, const wchar_t *name)
{
    _snwprintf(out, size, L"%ls\\%ls", record, name);
    out[size - 1] = L'\0';
}

static void put_line(FILE *file, const wchar_t *text)
{
    int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, NULL, 0, NULL, NULL);
    char *bytes = malloc(size > 0 ? (size_t)size : 1);
    if (!bytes)
        exit(4);
    if (size <= 0 || !WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes, size, NULL, NULL))
        bytes[0] = '\0';
    fprintf(file, "%s\n", bytes);
    free(bytes);
}

static FILE *open_record(const wchar_t *name)
{
    wchar_t path[32768];
    record_path(path, sizeof path / sizeof path[0], name);
    FILE *file = _wfopen(path, L"wb");
    if (!file)
        exit(5);
    return file;
}

static int record_exists(const wchar_t *name)
{
    wchar_t path[32768];
    record_path(path, sizeof path / sizeof path[0], name);
    return GetFileAttributesW(path) != INVALID_FILE_ATTRIBUTES;
}

int main(void)
{
    if (!GetEnvironmentVariableW(L"VYR_PLAY_RECORD", record, sizeof record / sizeof record[0]))
        return 6;

    wchar_t text[32768];
    FILE *file = open_record(L"cwd");
    GetCurrentDirectoryW(sizeof text / sizeof text[0], text);
    put_line(file, text);
    fclose(file);

    file = open_record(L"prefix");
    if (GetEnvironmentVariableW(L"WINEPREFIX", text, sizeof text / sizeof text[0]))
        put_line(file, text);
    else
        put_line(file, L"(unset)");
    fclose(file);

    int count = 0;
    wchar_t **argv = CommandLineToArgvW(GetCommandLineW(), &count);
    file = open_record(L"args");
    for (int i = 1; argv && i < count; ++i)
        put_line(file, argv[i]);
    fclose(file);

    wchar_t path[32768];
    record_path(path, sizeof path / sizeof path[0], L"seen.sav");
    CopyFileW(L"qelstate.sav", path, FALSE);
    record_path(path, sizeof path / sizeof path[0], L"seen.exe");
    CopyFileW(L"vyr.exe", path, FALSE);
    if (record_exists(L"changed.sav")) {
        record_path(path, sizeof path / sizeof path[0], L"changed.sav");
        CopyFileW(path, L"qelstate.sav", FALSE);
    }
    if (record_exists(L"wait"))
        for (int n = 0; n < 400 && !record_exists(L"go"); ++n)
            Sleep(50);

    int status = 0;
    record_path(path, sizeof path / sizeof path[0], L"status");
    FILE *status_file = _wfopen(path, L"rb");
    if (status_file) {
        if (fscanf(status_file, "%d", &status) != 1)
            status = 0;
        fclose(status_file);
    }
    return status;
}
