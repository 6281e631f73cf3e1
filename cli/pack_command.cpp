// Placeholder until this command lands.
#include <ostream>

#include "cli/commands.h"

namespace vx::cli {

int RunPackCommand(const Args&, Streams& io) {
  io.err << "vorlandix-cli: this command is not available yet\n";
  return 1;
}

}  // namespace vx::cli
