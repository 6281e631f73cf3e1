// main.cpp - entry of vorlandix-cli.
#include <unistd.h>

#include <iostream>

#include "cli/commands.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  vx::cli::Streams io{std::cin, std::cout, std::cerr, isatty(STDERR_FILENO) != 0};
  const int code = vx::cli::RunCli(vx::cli::Args(argv + 1, argv + argc), io);
  std::cout.flush();
  return code;
}
