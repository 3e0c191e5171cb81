// Log lines for developers, and the ways out of the program.
#pragma once

/// Logs the use of the handset's heap and of the block allocator.
void GsPutMemoryInfo(const char* title);

/// Both return, since only the shell can end the application on this platform.
void GsExitLog(int code, const char* message);
void GsExit(int code);
