#include "testing/display.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <thread>

namespace test {

Child::Child(const std::vector<std::string>& command, const std::string& display, const std::string& folder) {
    std::vector<char*> arguments;
    for (const std::string& argument : command) arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);

    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0 || (id_ = fork()) < 0) throw std::runtime_error("cannot start " + command[0]);
    if (id_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        setpgid(0, 0);
        dup2(ends[1], STDOUT_FILENO);
        dup2(open("/dev/null", O_WRONLY), STDERR_FILENO);
        setenv("DISPLAY", display.c_str(), 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (folder.empty() || chdir(folder.c_str()) == 0) execvp(arguments[0], arguments.data());
        _exit(127);
    }
    close(ends[1]);
    output_ = ends[0];
}

Child::~Child() {
    // Asked first, so that an X server removes its socket.
    if (running()) ::kill(id_, SIGTERM);
    eventually([this] { return !running(); }, 2);
    kill();
    close(output_);
}

bool Child::running() {
    if (!collected_) collected_ = waitpid(id_, nullptr, WNOHANG) != 0;
    return !collected_;
}

std::string Child::readLine(double limit) {
    std::string line;
    pollfd waiting{output_, POLLIN};
    char byte = 0;
    while (poll(&waiting, 1, static_cast<int>(limit * 1000)) > 0 && read(output_, &byte, 1) == 1 && byte != '\n') {
        line += byte;
    }
    return line;
}

void Child::kill() {
    ::kill(-id_, SIGKILL);
    if (!running()) return;
    ::kill(id_, SIGKILL);
    waitpid(id_, nullptr, 0);
    collected_ = true;
}

Display::Display(platform::Size size) : folder_(std::filesystem::temp_directory_path() / "velmora-display-XXXXXX") {
    if (!mkdtemp(folder_.data())) throw std::runtime_error("cannot make " + folder_);
    const std::string format = std::to_string(size.width) + "x" + std::to_string(size.height) + "x24";
    server_ =
        start({"Xvfb", "-displayfd", "1", "-screen", "0", format, "-fbdir", folder_, "-nolisten", "tcp", "-noreset"});
    name_ = ":" + server_->readLine();
    if (name_ == ":") throw std::runtime_error("Xvfb did not start");

    windowManager_ = start({"openbox", "--sm-disable", "--startup", "echo ready"});
    while (windowManager_->readLine() != "ready") {
        if (!windowManager_->running()) throw std::runtime_error("openbox did not start");
    }
}

Display::~Display() {
    windowManager_.reset();
    server_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

std::unique_ptr<Child> Display::start(const std::vector<std::string>& command, const std::string& folder) const {
    return std::make_unique<Child>(command, name_, folder);
}

std::string Display::xdotool(std::vector<std::string> arguments) const {
    arguments.insert(arguments.begin(), {"env", "LC_ALL=C.UTF-8", "xdotool"});
    const auto tool = start(arguments);
    std::string line = tool->readLine();
    eventually([&] { return !tool->running(); });
    return line;
}

void Display::click(platform::Point position) const {
    xdotool({"mousemove", std::to_string(position.x), std::to_string(position.y), "click", "1"});
}

std::string Display::activeTitle() const {
    return xdotool({"getactivewindow", "getwindowname"});
}

int Display::activeProcess() const {
    return std::atoi(xdotool({"getactivewindow", "getwindowpid"}).c_str());
}

platform::Canvas Display::screen() const {
    // The server keeps its screen in a window dump: 32-bit header words, a name, a colour table, then the rows.
    enum Word { HeaderSize = 0, Width = 4, Height = 5, BytesPerRow = 12, Colours = 19, WordCount = 25 };
    constexpr int bytesPerColour = 12;
    std::ifstream dump(folder_ + "/Xvfb_screen0", std::ios::binary);
    std::uint32_t header[WordCount] = {};
    dump.read(reinterpret_cast<char*>(header), sizeof header);
    const auto word = [&](Word index) { return static_cast<int>(ntohl(header[index])); };

    platform::Canvas picture(word(Width), word(Height));
    std::uint32_t* pixel = picture.editPixels(picture.bounds());
    for (int y = 0; y < picture.height(); ++y) {
        dump.seekg(word(HeaderSize) + word(Colours) * bytesPerColour + y * word(BytesPerRow));
        dump.read(reinterpret_cast<char*>(pixel), picture.width() * 4);
        for (int x = 0; x < picture.width(); ++x) *pixel++ |= 0xff000000;
    }
    return picture;
}

bool eventually(const std::function<bool()>& done, double limit) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(limit);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

}  // namespace test
