// A small application. Its first tick draws four coloured quarters, and it tells the shell what
// happens to it through `openWebPage`.
#pragma once

/// Key codes that are orders to the application.
enum TestCardOrder : int {
    ORDER_USE_SERVICES = 900,
    ORDER_REPORT_NAME = 901,
    ORDER_REPORT_PAD = 902,
    ORDER_TRY_NEW = 903,
    ORDER_UI_STATUS = 1000,  ///< Plus the status.
};

/// Each report is also a line of this private file, since a run in a window has no trace.
constexpr char kReportFile[] = "reports.txt";

/// Makes `GxCreateFrameT1` fail.
extern bool g_testCardRefusesToStart;
