#pragma once
// The python that imports openpyxl, which tests use as another spreadsheet program; empty when none does.
// Debian's, for which the run script installs openpyxl, comes first: a "python3" found on the PATH may be a
// shim that runs several shells before python at every call. Looked for once a process.

#include <cstdlib>
#include <string>

inline const std::string& OpenpyxlPython() {
    static const std::string found = [] {
        for (const char* python : {"/usr/bin/python3", "python3"})
            if (std::system((std::string(python) + " -c 'import openpyxl' > /dev/null 2>&1").c_str()) == 0)
                return std::string(python);
        return std::string();
    }();
    return found;
}
