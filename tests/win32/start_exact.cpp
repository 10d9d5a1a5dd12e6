// start_exact APPLICATION COMMAND-LINE [HOLD] [INPUT]: starts APPLICATION with
// exactly the command-line text COMMAND-LINE, byte for byte (wine would
// quote a Linux argument vector its own way), and ends with its exit code.
// The texts arrive hexadecimal, so no quoting touches them on the way in.
// HOLD, when not "-", is a file held open without sharing while the program
// runs; INPUT, when given, is written into a pipe that is the program's
// standard input, whose writing end is closed before the program reads.

#include <windows.h>

#include <string>

namespace {

std::string fromHex(const char* hex) {
  std::string bytes;
  for (std::size_t i = 0; hex[i] != '\0' && hex[i + 1] != '\0'; i += 2) {
    bytes.push_back(static_cast<char>(std::stoi(std::string(hex + i, 2), nullptr, 16)));
  }
  return bytes;
}

HANDLE inputPipeHolding(const std::string& bytes) {
  SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
  HANDLE reading = nullptr;
  HANDLE writing = nullptr;
  if (!CreatePipe(&reading, &writing, &inherit, 1 << 16)) ExitProcess(250);
  SetHandleInformation(writing, HANDLE_FLAG_INHERIT, 0);
  DWORD written = 0;
  WriteFile(writing, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  CloseHandle(writing);
  return reading;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return 251;
  const std::string application = fromHex(argv[1]);
  std::string commandLine = fromHex(argv[2]);
  HANDLE held = INVALID_HANDLE_VALUE;
  if (argc > 3 && std::string(argv[3]) != "-") {
    held = CreateFileA(fromHex(argv[3]).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
    if (held == INVALID_HANDLE_VALUE) return 252;
  }
  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
  startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
  if (argc > 4) startup.hStdInput = inputPipeHolding(fromHex(argv[4]));
  PROCESS_INFORMATION process = {};
  if (!CreateProcessA(application.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr,
                      nullptr, &startup, &process)) {
    return 253;
  }
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD code = 254;
  GetExitCodeProcess(process.hProcess, &code);
  if (held != INVALID_HANDLE_VALUE) CloseHandle(held);
  return static_cast<int>(code);
}
