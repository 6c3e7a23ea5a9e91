#pragma once

#include <filesystem>

#include "app/CommandLine.h"

namespace yonkai {

// Sets up the engine services, opens the first scene and runs frames until
// the player quits (or, headless, until the run's stopping rule is met).
// Returns the process exit status.
int RunGame(const CommandLine& commandLine, const std::filesystem::path& executableDir);

}  // namespace yonkai
