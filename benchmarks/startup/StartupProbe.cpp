// Measures how the game starts against floor programs, on an X display with no window manager.
//
//   morlune_startup_probe [OPTIONS] GAME FLOOR [REFERENCE...]
//     --runs N            timed rounds (default 21)
//     --callgrind-runs N  runs of each program under callgrind (default 0: none)
//     --frame-goal R      the most the game's first frame may take, as a multiple of FLOOR's
//     --memory-goal R     the most the game's peak memory may be, as a multiple of FLOOR's
//
// Timed rounds: every program starts once in each round, the game first in even rounds and
// last in odd ones, so neither side always follows the other. A program is timed from its
// start until its first window shows drawn content: the pixel at the window's centre is no
// longer the black that a window which has drawn nothing shows on a black root. Then it is
// left 300 ms, as a person would look at it, and closed the way a window manager's close
// button does (WM_DELETE_WINDOW); its peak memory is its maximum resident set as wait4
// reports it. Each round pairs the game with each other program: one ratio for the first
// frame and one for the peak memory. The report gives the median and spread of those paired
// ratios, so a burst of load on the machine moves both sides of a pair, not one median.
//
// Callgrind runs: each program under valgrind's callgrind, closed as soon as its first frame
// shows; the count is every instruction it executed from its start to its exit. Unlike the
// times it does not depend on how busy the machine is.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "StartupStatistics.h"

namespace {

using Clock = std::chrono::steady_clock;
using morlune::Spread;

[[noreturn]] void Fail(const std::string& why) {
  std::fprintf(stderr, "startup_probe: %s\n", why.c_str());
  std::exit(1);
}

struct Options {
  int runs = 21;
  int callgrindRuns = 0;
  std::optional<double> frameGoal;
  std::optional<double> memoryGoal;
  std::vector<std::string> programs;  // the game first, then the floor, then any others
};

Options ParseOptions(int argc, char* argv[]) {
  const char* usage =
      "usage: startup_probe [--runs N] [--callgrind-runs N] [--frame-goal R] [--memory-goal R] "
      "GAME FLOOR [REFERENCE...]";
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    const bool hasValue = i + 1 < argc;
    if (argument == "--runs" && hasValue) {
      options.runs = std::max(1, std::atoi(argv[++i]));
    } else if (argument == "--callgrind-runs" && hasValue) {
      options.callgrindRuns = std::max(0, std::atoi(argv[++i]));
    } else if (argument == "--frame-goal" && hasValue) {
      options.frameGoal = std::atof(argv[++i]);
    } else if (argument == "--memory-goal" && hasValue) {
      options.memoryGoal = std::atof(argv[++i]);
    } else if (argument.rfind("--", 0) == 0) {
      Fail(usage);
    } else {
      options.programs.push_back(argument);
    }
  }
  if (options.programs.size() < 2) Fail(usage);
  return options;
}

std::string NameOf(const std::string& path) {
  return std::filesystem::path(path).filename().string();
}

unsigned long CentrePixel(Display* display, Window window) {
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, window, &attributes)) return 0;
  XImage* image = XGetImage(display, window, attributes.width / 2, attributes.height / 2, 1, 1,
                            AllPlanes, ZPixmap);
  if (image == nullptr) return 0;
  const unsigned long pixel = XGetPixel(image, 0, 0) & 0xFFFFFF;
  XDestroyImage(image);
  return pixel;
}

// What a window manager sends when its close button is pressed.
void AskToClose(Display* display, Window window) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(display, window, False, NoEventMask, &event);
  XFlush(display);
}

struct Started {
  pid_t pid = 0;
  Window window = 0;
  double secondsToFirstFrame = 0;
};

// Starts a command and waits until the first window it maps shows drawn content.
Started StartAndWaitForFirstFrame(Display* display, const std::vector<std::string>& command,
                                  std::chrono::seconds bound,
                                  std::chrono::microseconds pollInterval) {
  const Window root = DefaultRootWindow(display);
  XSelectInput(display, root, SubstructureNotifyMask);
  XSync(display, True);

  std::vector<char*> arguments;
  for (const std::string& part : command)
    arguments.push_back(const_cast<char*>(part.c_str()));
  arguments.push_back(nullptr);

  Started started;
  const Clock::time_point start = Clock::now();
  started.pid = fork();
  if (started.pid < 0) Fail("fork failed");
  if (started.pid == 0) {
    execvp(arguments[0], arguments.data());
    _exit(127);
  }

  const Clock::time_point deadline = start + bound;
  const std::string what = NameOf(command.back());
  while (started.window == 0) {
    if (Clock::now() > deadline) Fail(what + " showed no window");
    int status = 0;
    if (waitpid(started.pid, &status, WNOHANG) == started.pid) Fail(what + " ended at start");
    while (XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type == MapNotify && started.window == 0) started.window = event.xmap.window;
    }
    if (started.window == 0) std::this_thread::sleep_for(pollInterval);
  }
  while (CentrePixel(display, started.window) == 0) {
    if (Clock::now() > deadline) Fail(what + " drew nothing");
    std::this_thread::sleep_for(pollInterval);
  }
  started.secondsToFirstFrame = std::chrono::duration<double>(Clock::now() - start).count();
  XSelectInput(display, root, NoEventMask);
  XSync(display, True);
  return started;
}

// Closes the program's window and waits for it to end; returns its peak resident set in KiB.
long CloseAndWait(Display* display, const Started& started, const std::string& what,
                  std::chrono::seconds bound) {
  AskToClose(display, started.window);
  const Clock::time_point deadline = Clock::now() + bound;
  int status = 0;
  rusage usage{};
  while (true) {
    const pid_t ended = wait4(started.pid, &status, WNOHANG, &usage);
    if (ended == started.pid) break;
    if (ended < 0) Fail("wait4 failed");
    if (Clock::now() > deadline) {
      kill(started.pid, SIGKILL);
      waitpid(started.pid, &status, 0);
      Fail(what + " did not end when its window was closed");
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    Fail(what + " did not exit cleanly when its window was closed");
  }
  return usage.ru_maxrss;
}

struct Timed {
  std::vector<double> seconds;
  std::vector<double> kilobytes;
};

std::vector<Timed> TimeRounds(Display* display, const Options& options) {
  std::vector<Timed> timed(options.programs.size());
  std::vector<std::size_t> order(options.programs.size());
  for (std::size_t i = 0; i < order.size(); ++i)
    order[i] = i;
  for (int round = 0; round < options.runs; ++round) {
    // The game first in even rounds, last in odd ones.
    std::vector<std::size_t> thisRound = order;
    if (round % 2 == 1) std::rotate(thisRound.begin(), thisRound.begin() + 1, thisRound.end());
    for (const std::size_t which : thisRound) {
      const std::string& program = options.programs[which];
      const Started started = StartAndWaitForFirstFrame(
          display, {program}, std::chrono::seconds(60), std::chrono::microseconds(200));
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
      const long kilobytes =
          CloseAndWait(display, started, NameOf(program), std::chrono::seconds(60));
      timed[which].seconds.push_back(started.secondsToFirstFrame);
      timed[which].kilobytes.push_back(static_cast<double>(kilobytes));
    }
  }
  return timed;
}

std::uint64_t CountInstructions(Display* display, const std::string& program,
                                const std::filesystem::path& folder, int run) {
  const std::filesystem::path output =
      folder / (NameOf(program) + "." + std::to_string(run) + ".callgrind");
  const std::vector<std::string> command = {"valgrind", "--tool=callgrind", "-q",
                                            "--callgrind-out-file=" + output.string(), program};
  // Everything runs many times slower under callgrind; poll gently so as not to slow it more.
  const Started started = StartAndWaitForFirstFrame(display, command, std::chrono::seconds(900),
                                                    std::chrono::microseconds(20000));
  CloseAndWait(display, started, NameOf(program) + " under callgrind", std::chrono::seconds(900));
  std::ifstream file(output);
  std::stringstream text;
  text << file.rdbuf();
  const std::optional<std::uint64_t> total = morlune::CallgrindTotal(text.str());
  if (!total) Fail("no instruction count in " + output.string());
  return *total;
}

std::string Thousands(std::uint64_t value) {
  std::string digits = std::to_string(value);
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
    digits.insert(at, ",");
  return digits;
}

void PrintRatios(const char* figure, const std::vector<double>& ratios,
                 std::optional<double> goal) {
  const Spread s = morlune::SpreadOf(ratios);
  std::printf("  %-12s median %.3f   quartiles %.3f to %.3f   range %.3f to %.3f", figure, s.median,
              s.lowerQuartile, s.upperQuartile, s.minimum, s.maximum);
  if (goal) std::printf("   goal %.2f or less: %s", *goal, s.median <= *goal ? "met" : "NOT met");
  std::printf("\n");
}

}  // namespace

int main(int argc, char* argv[]) {
  const Options options = ParseOptions(argc, argv);
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) Fail("cannot open the X display");

  const std::vector<Timed> timed = TimeRounds(display, options);
  std::printf("Start-up: %d rounds; every program once a round, the game first in even rounds\n",
              options.runs);
  std::printf("and last in odd ones.\n");
  std::printf("%-28s %18s %18s\n", "program (medians)", "first frame", "peak RSS");
  for (std::size_t i = 0; i < options.programs.size(); ++i) {
    std::printf("%-28s %15.1f ms %14.0f KiB\n", NameOf(options.programs[i]).c_str(),
                morlune::SpreadOf(timed[i].seconds).median * 1000,
                morlune::SpreadOf(timed[i].kilobytes).median);
  }
  for (std::size_t i = 1; i < options.programs.size(); ++i) {
    std::printf("%s / %s, paired by round%s:\n", NameOf(options.programs[0]).c_str(),
                NameOf(options.programs[i]).c_str(), i == 1 ? " (the floor)" : "");
    PrintRatios("first frame", morlune::PairedRatios(timed[0].seconds, timed[i].seconds),
                i == 1 ? options.frameGoal : std::nullopt);
    PrintRatios("peak RSS", morlune::PairedRatios(timed[0].kilobytes, timed[i].kilobytes),
                i == 1 ? options.memoryGoal : std::nullopt);
  }

  if (options.callgrindRuns > 0) {
    std::string folderTemplate =
        (std::filesystem::temp_directory_path() / "morlune-callgrind.XXXXXX").string();
    if (mkdtemp(folderTemplate.data()) == nullptr) {
      Fail("cannot make a folder for callgrind's output");
    }
    const std::filesystem::path folder = folderTemplate;
    std::vector<double> medians;
    std::printf(
        "Instructions from start to exit, the window closed at its first frame "
        "(callgrind, %d run(s) each):\n",
        options.callgrindRuns);
    for (const std::string& program : options.programs) {
      std::vector<double> counts;
      for (int run = 0; run < options.callgrindRuns; ++run) {
        counts.push_back(static_cast<double>(CountInstructions(display, program, folder, run)));
      }
      const Spread s = morlune::SpreadOf(counts);
      medians.push_back(s.median);
      std::printf("  %-28s median %15s   range %s to %s", NameOf(program).c_str(),
                  Thousands(static_cast<std::uint64_t>(s.median)).c_str(),
                  Thousands(static_cast<std::uint64_t>(s.minimum)).c_str(),
                  Thousands(static_cast<std::uint64_t>(s.maximum)).c_str());
      if (medians.size() > 1) std::printf("   game / this %.3f", medians.front() / s.median);
      std::printf("\n");
    }
    std::filesystem::remove_all(folder);
  }
  XCloseDisplay(display);
  return 0;
}
