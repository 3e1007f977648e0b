#pragma once
// The python that imports openpyxl, which tests use as another spreadsheet program; empty when none does.

#include <cstdlib>
#include <string>

inline std::string OpenpyxlPython() {
    for (const char* python : {"python3", "/usr/bin/python3"})
        if (std::system((std::string(python) + " -c 'import openpyxl' > /dev/null 2>&1").c_str()) == 0)
            return python;
    return {};
}
