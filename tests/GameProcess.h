#pragma once

// Runs the game binary itself as a child process, the way CI and a person at a
// terminal do, with its standard error on a pipe.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace dv::test {

struct GameChild {
    pid_t pid = -1;
    int stderrFd = -1;
};

inline GameChild SpawnGame(const std::vector<std::string>& args) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return {};
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(pipeFds[1], STDERR_FILENO);
        close(pipeFds[0]);
        close(pipeFds[1]);
        static std::string binary = DEEPVEIN_GAME_BINARY;
        std::vector<char*> argv{binary.data()};
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(binary.c_str(), argv.data());
        _exit(127);
    }
    close(pipeFds[1]);
    return {pid, pipeFds[0]};
}

// Reads the child's standard error until `marker` shows up or the pipe closes.
inline std::string ReadUntil(int fd, const std::string& marker) {
    std::string text;
    char buffer[512];
    while (text.find(marker) == std::string::npos) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n <= 0) break;
        text.append(buffer, static_cast<size_t>(n));
    }
    return text;
}

// Exit code, or minus the signal when the child was killed.
inline int WaitGame(const GameChild& child) {
    int status = 0;
    waitpid(child.pid, &status, 0);
    close(child.stderrFd);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

struct GameRun {
    int exitCode = -1;
    std::string errors;  // everything the game wrote to standard error
};

// Runs the game to its end; the pipe is drained all along so the child never
// blocks on a full one.
inline GameRun RunGame(const std::vector<std::string>& args) {
    const GameChild child = SpawnGame(args);
    if (child.pid < 0) return {};
    std::string errors = ReadUntil(child.stderrFd, "\x01never");
    return {WaitGame(child), std::move(errors)};
}

// Plays `script` on the saved game in `dataDir` (at four times speed, seed 3)
// and kills the game with SIGKILL, as a power cut would, the moment its
// standard error shows `marker`; answers what it wrote until then. A game
// that ends before the marker fails the test.
inline std::string KillWhen(const std::string& dataDir, const std::string& script,
                            const std::string& marker) {
    const GameChild child = SpawnGame({"--headless", "--seed", "3", "--speed", "4", "--quit-after", "30",
                                       "--data-dir", dataDir, "--script", script});
    EXPECT_GE(child.pid, 0);
    const std::string text = ReadUntil(child.stderrFd, marker);
    kill(child.pid, SIGKILL);
    EXPECT_EQ(WaitGame(child), -SIGKILL) << "the game ended before " << marker << ":\n" << text;
    return text;
}

}  // namespace dv::test
