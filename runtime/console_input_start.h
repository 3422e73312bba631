#pragma once

// The standard-input half of StartConsole: forgets the buffer, the end of the input and the
// input status.
void StartConsoleInput();
