// SPDX-License-Identifier: GPL-3.0-or-later
/* A stand-in for vyrjam.exe, built for Windows, to see what reaches a
   converter the editor starts through Wine.

   It reads its command line as the wide string Windows keeps
   (GetCommandLineW) and splits it as Windows programs do
   (CommandLineToArgvW), then writes, in its working folder, "<texture>.log"
   with one "key hex" line each (the hex of the UTF-8 bytes, so blanks, tabs
   and quotes stay exact):

     cmdline  the whole command line
     arg      each argument after the program's name, in order
     cwd      the working folder, as Windows names it
     unixcwd  the same folder as Wine's Unix path, where Wine tells it
     bitmap   "opened N bytes" or "cannot open, error N" for the -b file
     stdin    what reading the standard input gives: "end" at once (the
              null device), "N bytes", or "error N" (no input at all)

   and writes the texture file named after -j into its working folder.
   Exits 0 when the texture file is written, 2 without -j, 3 when it cannot
   write it.

   Two bitmap names make it misbehave once the log is written, as a broken
   converter would: one with "hang" in it never ends (it waits to be
   stopped), one with "crash" in it ends with an access violation. */

#include <windows.h>
#include <shellapi.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <wchar.h>

static char *utf8_of(const wchar_t *text)
{
    int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, NULL, 0, NULL, NULL);
    char *bytes = malloc(size > 0 ? (size_t)size : 1);
    if (!bytes)
        exit(4);
    if (size <= 0 || !WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes, size, NULL, NULL))
        bytes[0] = '\0';
    return bytes;
}

static void put_hex(FILE *log, const char *key, const char *bytes)
{
    fprintf(log, "%s ", key);
    for (const unsigned char *b = (const unsigned char *)bytes; *b; ++b)
        fprintf(log, "%02x", *b);
    fputc('\n', log);
}

static void put_wide(FILE *log, const char *key, const wchar_t *text)
{
    char *bytes = utf8_of(text);
    put_hex(log, key, bytes);
    free(bytes);
}

typedef char *(CDECL *UnixNameOf)(const wchar_t *);

static LONG WINAPI end_with_the_code(EXCEPTION_POINTERS *exception)
{
    TerminateProcess(GetCurrentProcess(), exception->ExceptionRecord->ExceptionCode);
    return EXCEPTION_EXECUTE_HANDLER;
}

int main(void)
{
    const wchar_t *line = GetCommandLineW();
    int argc = 0;
    wchar_t **argv = CommandLineToArgvW(line, &argc);
    if (!argv)
        return 5;

    const wchar_t *bitmap = NULL, *texture = NULL;
    for (int i = 1; i < argc; ++i) {
        if (wcsncmp(argv[i], L"-b", 2) == 0 && !bitmap)
            bitmap = argv[i] + 2;
        else if (wcsncmp(argv[i], L"-j", 2) == 0 && !texture)
            texture = argv[i] + 2;
    }
    if (!texture || !*texture)
        return 2;

    size_t logSize = wcslen(texture) + 5;
    wchar_t *logName = malloc(logSize * sizeof(wchar_t));
    if (!logName)
        return 4;
    swprintf(logName, logSize, L"%ls.log", texture);
    FILE *log = _wfopen(logName, L"wb");
    if (!log)
        return 3;

    put_wide(log, "cmdline", line);
    for (int i = 1; i < argc; ++i)
        put_wide(log, "arg", argv[i]);

    wchar_t folder[4096];
    DWORD length = GetCurrentDirectoryW(sizeof folder / sizeof folder[0], folder);
    if (length > 0 && length < sizeof folder / sizeof folder[0]) {
        put_wide(log, "cwd", folder);
        UnixNameOf unixName = (UnixNameOf)(void *)GetProcAddress(GetModuleHandleW(L"kernel32.dll"),
                                                                  "wine_get_unix_file_name");
        if (unixName) {
            char *name = unixName(folder);
            if (name) {
                put_hex(log, "unixcwd", name);
                HeapFree(GetProcessHeap(), 0, name);
            }
        }
    }

    if (bitmap) {
        HANDLE file = CreateFileW(bitmap, GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING, 0, NULL);
        char note[64];
        if (file == INVALID_HANDLE_VALUE) {
            snprintf(note, sizeof note, "cannot open, error %lu", (unsigned long)GetLastError());
        } else {
            LARGE_INTEGER size;
            if (!GetFileSizeEx(file, &size))
                size.QuadPart = -1;
            snprintf(note, sizeof note, "opened %lld bytes", (long long)size.QuadPart);
            CloseHandle(file);
        }
        put_hex(log, "bitmap", note);
    }
    {
        char buffer[16], note[64];
        DWORD got = 0;
        HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
        if (input == NULL || input == INVALID_HANDLE_VALUE)
            snprintf(note, sizeof note, "error %lu", (unsigned long)ERROR_INVALID_HANDLE);
        else if (!ReadFile(input, buffer, sizeof buffer, &got, NULL))
            snprintf(note, sizeof note, "error %lu", (unsigned long)GetLastError());
        else if (got == 0)
            snprintf(note, sizeof note, "end");
        else
            snprintf(note, sizeof note, "%lu bytes", (unsigned long)got);
        put_hex(log, "stdin", note);
    }
    fclose(log);

    if (bitmap && wcsstr(bitmap, L"hang"))
        for (;;)
            Sleep(1000);
    if (bitmap && wcsstr(bitmap, L"crash")) {
        /* Ends at once with the exception's code, as a crash does where no
           one is asked about it: no error box to click, and no debugger,
           which Wine would start whatever the error mode says. */
        SetErrorMode(SEM_NOGPFAULTERRORBOX);
        SetUnhandledExceptionFilter(end_with_the_code);
        RaiseException(EXCEPTION_ACCESS_VIOLATION, 0, 0, NULL);
    }

    HANDLE out = CreateFileW(texture, GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, NULL);
    if (out == INVALID_HANDLE_VALUE)
        return 3;
    static const char body[] = "texture written by the wine-check converter\n";
    DWORD written = 0;
    BOOL ok = WriteFile(out, body, sizeof body - 1, &written, NULL);
    CloseHandle(out);
    LocalFree(argv);
    return ok && written == sizeof body - 1 ? 0 : 3;
}
