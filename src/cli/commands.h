#pragma once

#include <vector>

namespace vorn::cli {

struct CommandSpec;

// tabrix-cli's commands, in the order its help lists them.
const std::vector<const CommandSpec*>& allCommands();

// Each command's own file defines it.
const CommandSpec& tablesCommand();
const CommandSpec& convertCommand();
const CommandSpec& statsCommand();
const CommandSpec& corrCommand();
const CommandSpec& ttestCommand();
const CommandSpec& anovaCommand();
const CommandSpec& forecastCommand();
const CommandSpec& cashflowCommand();
const CommandSpec& randomCommand();
const CommandSpec& primesCommand();
const CommandSpec& passkeyCommand();

}  // namespace vorn::cli
