// Small real-mode services: peeks and pokes of conventional memory by segment
// and offset, the video BIOS calls of the text screens and of screen blanking,
// the text-mode line input, the free-memory query, port access, and a few
// services that nothing calls in this edition (the resident-driver request,
// the disk-speed test and the writable-directory test).
#pragma once
#include <cstdint>

// Conventional memory at segment * 16 + offset (BIOS data, the video window
// at A000h, the text screen at B800h).
std::uint8_t PeekByte(std::uint16_t segment, std::uint16_t offset);
std::uint16_t PeekWord(std::uint16_t segment, std::uint16_t offset);
void PokeByte(std::uint16_t segment, std::uint16_t offset, std::uint8_t value);
void PokeWord(std::uint16_t segment, std::uint16_t offset, std::uint16_t value);

// Scrolls the whole 80x25 text screen up (attribute 02h, green on black) and
// puts the cursor at row 0, column 0 of page 0.
void ClearTextScreen();

// Video refresh off / on through the video BIOS (AX 1201h / 1200h, BL 36h).
void ScreenOff();
void ScreenOn();

// Text-mode line editor on the console. The buffer holds at most `maximum`
// characters plus the terminating zero (maximum + 1 bytes). Text already in
// the buffer is shown first and kept. Letters, digits (ASCII) and "." are
// echoed and appended while fewer than `maximum` are held; Backspace removes
// the last one; Enter ends the input. Ctrl-C prints the abort line and ends
// the program with exit code 0. Returns the address of the terminating zero.
char* InputLine(char* buffer, int maximum);

// DPMI free-memory information: *largest := the largest free block in bytes,
// *lockable := the maximum lockable pages.
void GetFreeMemory(int* largest, int* lockable);

// Port access that remembers the last port and value.
extern int LastPort;
extern int LastPortValue;
int PortRead(int port);
void PortWrite(int port, int value);

// Request to a resident driver on interrupt 80h (simulated real-mode
// interrupt) with EAX, EBX and ECX; returns EAX afterwards. Unused.
std::uint32_t ResidentDriverRequest(std::uint32_t eax, std::uint32_t ebx, std::uint32_t ecx);

// Reads 500,000 bytes of the named file twice into a heap block and returns
// the BIOS timer ticks that took, or -1 when the file cannot be opened or is
// shorter. Unused.
int DiskSpeedTest(const char* name);

// Whether the current directory takes new files: creates and deletes the
// file "092018vc.qwe"; 1 when it could be created, else 0. Unused.
int CurrentDirectoryWritable();

// Load-time values of this group (the remembered port and value).
void ResetRealModeState();
