// Developer facilities that this edition carries but never switches on: the
// status trace to a printer device or a trace stream, two number writers, a
// loader for a list of sample files, and requests to a resident driver on
// interrupt 80h behind a switch that is always set.
#pragma once

// The name of the trace output ("txt" from the start sequences; "LPT2" the
// printer device; "LPT1" keeps the trace stream open at fatal stops).
constexpr int kTraceDeviceBytes = 16;
extern char TraceDevice[kTraceDeviceBytes];
// The trace stream (CommonTable entry 10): a DOS handle, -1 while closed.
// Nothing opens it in this edition.
extern int TraceStream;
// 1 = the interrupt 80h requests are not made (never written).
extern int DriverSwitch;
// Files read by LoadSoundList.
extern int SoundListCount;

// Sets TraceDevice (at most 15 characters are kept).
void SetTraceDevice(const char* name);

void TraceWrite(const char* text);
void TraceStatus();
void TraceNumber(int number);
void TraceNumberLpt1(int number);
void LoadSoundList();
void DriverCall80(int n);
void DriverStop80();

// The fatal stops of the sprite table and the block queue call this before
// their message: the trace stream is closed when one is open and the trace
// device is not "LPT1".
void CloseTraceForFatal();

// Two empty routines of the set; the level start calls the first.
void TraceEmptyHook();
int TraceIdentity(int value);

// Load-time values of this group: no device name (the start sequences set
// "txt"), no stream, the switch set, no sound list.
void ResetTraceState();
