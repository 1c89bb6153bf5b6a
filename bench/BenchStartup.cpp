// Start-up time of lumop against mpv, under one X server, in one run: from launch until the
// program's control channel answers a request. Rounds alternate between the two programs; the
// median of each is printed with their ratio.
//
//   bench_startup LUMOP [ROUNDS]             (bench/startup.sh runs it under its own X server)
//   bench_startup LUMOP ROUNDS --menu DISC   (bench/startup.sh --menu): until the first frame of
//       the menu is shown: lumop started on DISC/LUMO.INI until its menu video is past its first
//       frame, against mpv started on the disc's menu video until it is past its first frame.
#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr auto kGiveUp = std::chrono::seconds(30);

struct Program {
    const char* name;
    std::vector<std::string> arguments;  // the program first
    std::string socket;                  // its control channel
    std::string request;                 // one line it answers
    // Whether the reply line tells that the program is where the time is taken; none: any reply.
    std::function<bool(const std::string&)> ready;
};

// The integer after "key": in a JSON reply line, inside the object "within":{ (the whole line
// when within is empty), or -1.
long NumberAfter(const std::string& reply, const std::string& key, const std::string& within = {}) {
    const size_t from = within.empty() ? 0 : reply.find("\"" + within + "\":{");
    if (from == std::string::npos) return -1;
    const size_t at = reply.find("\"" + key + "\":", from);
    return at == std::string::npos ? -1 : std::atol(reply.c_str() + at + key.size() + 3);
}

// One request on the socket; true once a whole reply line has come back and is ready.
bool Answers(const std::string& socketPath, const std::string& request,
             const std::function<bool(const std::string&)>& ready) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, socketPath.c_str(), sizeof address.sun_path - 1);
    bool answered = false;
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::write(fd, request.data(), request.size()) == static_cast<ssize_t>(request.size())) {
        std::string reply;
        char byte = 0;
        while (::read(fd, &byte, 1) == 1) {
            if (byte == '\n') {
                answered = !ready || ready(reply);
                break;
            }
            reply += byte;
        }
    }
    ::close(fd);
    return answered;
}

pid_t Launch(const Program& program) {
    const pid_t pid = ::fork();
    if (pid != 0) return pid;
    // Neither program's messages belong in the report.
    const int quiet = ::open("/dev/null", O_WRONLY);
    ::dup2(quiet, STDOUT_FILENO);
    ::dup2(quiet, STDERR_FILENO);
    std::vector<char*> argv;
    for (const std::string& word : program.arguments)
        argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    ::execvp(argv[0], argv.data());
    std::_Exit(127);
}

// Milliseconds from launch until the channel answers; negative when it never does.
double TimeToAnswer(const Program& program) {
    fs::remove(program.socket);
    const Clock::time_point start = Clock::now();
    const pid_t pid = Launch(program);
    double elapsed = -1;
    while (Clock::now() - start < kGiveUp) {
        if (Answers(program.socket, program.request, program.ready)) {
            elapsed = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            break;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    return elapsed;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc == 4 || (argc == 5 && std::strcmp(argv[3], "--menu") != 0) || argc > 5) {
        std::fprintf(stderr, "usage: bench_startup LUMOP [ROUNDS] [--menu DISC]\n");
        return 64;
    }
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 9;
    const std::string disc = argc == 5 ? fs::absolute(argv[4]).string() : std::string();

    // A home of its own for lumop: program folder (its settings), runtime and config folders.
    char pattern[] = "/tmp/bench-startup-XXXXXX";
    const fs::path home = ::mkdtemp(pattern);
    for (const char* folder : {"bin", "runtime", "config"}) fs::create_directories(home / folder);
    fs::permissions(home / "runtime", fs::perms::owner_all, fs::perm_options::replace);
    fs::copy_file(argv[1], home / "bin/lumop");
    ::setenv("XDG_RUNTIME_DIR", (home / "runtime").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);

    std::vector<Program> programs = {
        {"lumop",
         {(home / "bin/lumop").string()},
         (home / "runtime/lumora-player").string(),
         "{\"request\":\"state\"}\n",
         {}},
        {"mpv",
         {"mpv", "--no-config", "--idle", "--force-window",
          "--input-ipc-server=" + (home / "mpv-socket").string()},
         (home / "mpv-socket").string(),
         "{\"command\":[\"get_property\",\"idle-active\"]}\n",
         {}},
    };
    if (!disc.empty()) {
        // Both until the menu video has gone past its first frame on the screen.
        programs[0].arguments.push_back(disc + "/LUMO.INI");
        programs[0].ready = [](const std::string& reply) {
            return reply.find("\"PlayerState\":\"Menu\"") != std::string::npos &&
                   NumberAfter(reply, "PositionFrames", "Video") >= 1;
        };
        programs[1].arguments = {"mpv",
                                 "--no-config",
                                 "--force-window",
                                 "--mute=yes",
                                 "--input-ipc-server=" + (home / "mpv-socket").string(),
                                 disc + "/MENU/MENU.AVI"};
        programs[1].request = "{\"command\":[\"get_property\",\"estimated-frame-number\"]}\n";
        programs[1].ready = [](const std::string& reply) {
            return NumberAfter(reply, "data") >= 1;
        };
    }
    // One unmeasured start each, so both run from a warm disk cache.
    for (const Program& program : programs) TimeToAnswer(program);

    std::vector<std::vector<double>> times(programs.size());
    for (int round = 0; round < rounds; ++round) {
        for (size_t i = 0; i < programs.size(); ++i) {
            const double ms = TimeToAnswer(programs[i]);
            if (ms < 0) {
                std::fprintf(stderr, "%s never answered\n", programs[i].name);
                return 1;
            }
            times[i].push_back(ms);
        }
    }
    fs::remove_all(home);

    const double lumop = Median(times[0]);
    const double mpv = Median(times[1]);
    for (size_t i = 0; i < programs.size(); ++i) {
        std::printf("%-6s", programs[i].name);
        for (const double ms : times[i]) std::printf(" %6.1f", ms);
        std::printf("   median %6.1f ms\n", Median(times[i]));
    }
    std::printf("ratio lumop / mpv: %.2f (median of %d)\n", lumop / mpv, rounds);
    return 0;
}
