/*
 * Gives each engine test a fresh headless runtime, a driver that feeds it input and frames, and
 * scratch folders for its files. Log lines go into a shared list that tests can search afterwards.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/headless.h"
#include "engine/runtime.h"
#include "support/temp_dir.h"

namespace engine_tests {

using ScratchFolder = testing_support::TempDir;

// One headless runtime with its own resource and documents folders and a captured log.
class EngineTest : public ::testing::Test {
protected:
    // The folders and the log list are members with their own initialisers, so they exist before
    // this body uses them. The sink holds its own share of the list, and the driver refers to the
    // runtime, so it is made after it and destroyed before it.
    explicit EngineTest(int pixelWidth = 1024, int pixelHeight = 768) {
        engine::RuntimeConfig config;
        config.resourceDir = resources.path();
        config.documentsDir = documents.path();
        config.pixelWidth = pixelWidth;
        config.pixelHeight = pixelHeight;
        config.logSink = [lines = logLines](const std::string& line) { lines->push_back(line); };
        runtime = std::make_unique<engine::Runtime>(std::move(config));
        driver = std::make_unique<engine::HeadlessDriver>(*runtime);
    }

    engine::Runtime& rt() { return *runtime; }
    engine::Group& stage() { return runtime->stage(); }
    // Counts matching lines, not matches: a line that holds the fragment twice adds one.
    int logCount(const std::string& fragment) const {
        int count = 0;
        for (const auto& line : *logLines) count += line.find(fragment) != std::string::npos ? 1 : 0;
        return count;
    }

    ScratchFolder resources;
    ScratchFolder documents;
    std::shared_ptr<std::vector<std::string>> logLines = std::make_shared<std::vector<std::string>>();
    std::unique_ptr<engine::Runtime> runtime;
    std::unique_ptr<engine::HeadlessDriver> driver;
};

}  // namespace engine_tests
