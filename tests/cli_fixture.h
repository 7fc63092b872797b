#pragma once

// letterloom-cli run as a user runs it, in a folder of its own that the test fills with files.

#include "run_command.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

inline CommandResult RunCli(const std::string& arguments) {
    return RunCommand(std::string(LETTERLOOM_CLI) + " " + arguments);
}

class CliTest : public testing::Test {
protected:
    void SetUp() override {
        m_directory = std::filesystem::temp_directory_path() /
                      ("letterloom-cli-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_directory);
    }
    void TearDown() override { std::filesystem::remove_all(m_directory); }

    [[nodiscard]] std::string Path(const std::string& name) const {
        return (m_directory / name).string();
    }

    std::filesystem::path m_directory;
};
