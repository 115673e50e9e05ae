#include "tests/support/PrinterQueue.h"

#include <windows.h>
#include <winspool.h>

#include "tests/support/TempFiles.h"

namespace testing_support {

namespace {

// Where the queue puts the PDFs it makes of print jobs.
const char* const kPdfFolders[] = {"Z:\\root\\PDF\\", "Z:\\var\\spool\\cups-pdf\\ANONYMOUS\\"};

// The queue writes the end-of-file mark last.
bool IsComplete(const std::string& pdf)
{
    const std::string bytes = ReadFileBytes(pdf);
    const size_t mark = bytes.rfind("%%EOF");
    return mark != std::string::npos && bytes.find_first_not_of(" \r\n", mark + 5) == std::string::npos;
}

// Starts a command of the host system (Wine starts programs given by their Unix path). Neither
// its end nor its exit code reaches this side, so callers wait for the files it makes.
bool StartHostCommand(const std::string& command)
{
    std::string line = "/bin/sh -c \"" + command + "\"";
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    if (!CreateProcessA(NULL, &line[0], NULL, NULL, FALSE, 0, NULL, NULL, &startup, &process))
        return false;
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
    return true;
}

}  // namespace

std::string DefaultPrinter()
{
    char name[256] = "";
    DWORD size = sizeof name;
    return GetDefaultPrinterA(name, &size) ? name : "";
}

std::set<std::string> Pdfs()
{
    std::set<std::string> found;
    for (const char* folder : kPdfFolders) {
        WIN32_FIND_DATAA data;
        HANDLE search = FindFirstFileA((std::string(folder) + "*.pdf").c_str(), &data);
        if (search == INVALID_HANDLE_VALUE)
            continue;
        do
            found.insert(std::string(folder) + data.cFileName);
        while (FindNextFileA(search, &data));
        FindClose(search);
    }
    return found;
}

std::string WaitForNewPdf(const std::set<std::string>& earlier)
{
    for (int attempt = 0; attempt < 600; ++attempt) {
        for (const std::string& pdf : Pdfs()) {
            if (!earlier.count(pdf) && IsComplete(pdf))
                return pdf;
        }
        Sleep(100);
    }
    return "";
}

std::string PdfText(const std::string& pdf)
{
    std::string hostPath = pdf.substr(2);  // Z: is the host's root
    for (char& c : hostPath)
        if (c == '\\')
            c = '/';
    const std::string hostText = hostPath + ".txt";
    // The text file appears whole, renamed once pdftotext has finished it.
    if (!StartHostCommand("pdftotext -layout '" + hostPath + "' '" + hostText + ".part' && mv '" + hostText +
                          ".part' '" + hostText + "'"))
        return "(pdftotext not started)";
    const std::string text = "Z:" + hostText;
    for (int attempt = 0; attempt < 100 && !FileExists(text); ++attempt)
        Sleep(100);
    if (!FileExists(text))
        return "(pdftotext made no text of " + hostPath + ")";
    const std::string printed = ReadFileBytes(text);
    DeleteFileA(text.c_str());
    DeleteFileA(pdf.c_str());
    return printed;
}

size_t Pages(const std::string& printed)
{
    size_t pages = 0;
    for (char c : printed)
        pages += c == '\f';
    return pages;
}

}  // namespace testing_support
