// SPDX-License-Identifier: MIT
// Tests of how pack and unpack treat the files they are given: outputs that
// are devices, FIFOs, links, private or existing files; inputs that cannot
// seek or are folders; a terminal or a failing standard output; and a
// signal in the middle of a run.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "cli/commands.h"
#include "compress_test_util.h"
#include "support/cli_runner.h"
#include "support/temp_folder.h"

namespace vx {
namespace {

namespace fs = std::filesystem;
using cli::Args;
using cli::testing::CliRun;
using cli::testing::RunTool;

class CliFiles : public testing_support::TempFolderTest {
 protected:
  void SetUp() override {
    TempFolderTest::SetUp();
    Write("in", data_);
  }
  unsigned Mode(const std::string& name) const {
    struct stat st = {};
    EXPECT_EQ(lstat(Path(name).c_str(), &st), 0) << name;
    return st.st_mode;
  }
  // The packed form of data_, for unpack.
  std::string Packed() const {
    const CliRun packed = RunTool({"pack", "-", "-"}, data_);
    EXPECT_EQ(packed.code, 0) << packed.err;
    return packed.out;
  }

  const std::string data_ = test::RandomBytes(700, 5) + std::string(3000, 'v');
};

TEST_F(CliFiles, ExistingOutputsKeepWhatTheyAre) {
  // A link stays a link; the file it points to gets the output.
  Write("target", "old");
  fs::create_symlink("target", Path("link"));
  ASSERT_EQ(RunTool({"pack", "-f", Path("in"), Path("link")}).code, 0);
  EXPECT_TRUE(S_ISLNK(Mode("link")));
  EXPECT_EQ(RunTool({"unpack", Path("target"), "-"}).out, data_);

  // A private file stays private.
  Write("private", "old");
  chmod(Path("private").c_str(), 0600);
  ASSERT_EQ(RunTool({"pack", "--force", Path("in"), Path("private")}).code, 0);
  EXPECT_EQ(Mode("private") & 07777, 0600u);

  // A new file takes the input's permission bits.
  chmod(Path("in").c_str(), 0640);
  ASSERT_EQ(RunTool({"pack", Path("in"), Path("new")}).code, 0);
  EXPECT_EQ(Mode("new") & 07777, 0640u);

  // Without --force an existing file is not replaced, by pack or by unpack.
  Write("kept", "old");
  Write("packed", Packed());
  for (const auto& [command, input] : {std::pair{"pack", "in"}, std::pair{"unpack", "packed"}}) {
    const CliRun refused = RunTool({command, Path(input), Path("kept")});
    EXPECT_EQ(refused.code, 1) << command;
    EXPECT_NE(refused.err.find("Cannot create file " + Path("kept") + ": File exists"), std::string::npos)
        << refused.err;
    EXPECT_EQ(Read("kept"), "old");
  }
  EXPECT_EQ(Files(), (std::vector<std::string>{"in", "kept", "link", "new", "packed", "private", "target"}));
}

// OUT may be as long as a name can be; no temporary name is left behind.
TEST_F(CliFiles, OutputNamesOfAnyLengthAreWritten) {
  for (const size_t length : {size_t{200}, size_t{249}, size_t{255}}) {
    const std::string name(length, 'n');
    const CliRun packed = RunTool({"pack", Path("in"), Path(name)});
    EXPECT_EQ(packed.code, 0) << length << ": " << packed.err;
    EXPECT_EQ(RunTool({"unpack", Path(name), "-"}).out, data_) << length;
    const CliRun replaced = RunTool({"pack", "-f", "--method", "non", Path("in"), Path(name)});
    EXPECT_EQ(replaced.code, 0) << length << ": " << replaced.err;
    EXPECT_EQ(Files(), (std::vector<std::string>{"in", name}));
    fs::remove(Path(name));
  }
}

// OUT naming the input itself is refused, with -f too, and IN is kept.
TEST_F(CliFiles, TheInputIsNeverItsOwnOutput) {
  fs::create_symlink("in", Path("alias"));
  Write("words", "Word\nBALL\n");
  for (const Args& args :
       {Args{"pack", Path("in"), Path("in")}, Args{"pack", "-f", Path("in"), Path("alias")},
        Args{"build-dictionary", Path("words"), Path("words")},
        Args{"build-dictionary", "-f", Path("words"), Path("words")}}) {
    const CliRun run = RunTool(args);
    EXPECT_EQ(run.code, 1) << args[0];
    EXPECT_NE(run.err.find("it is the input file"), std::string::npos) << run.err;
    EXPECT_EQ(Read("in"), data_);
    EXPECT_EQ(Read("words"), "Word\nBALL\n");
  }
}

TEST_F(CliFiles, AFifoIsWrittenInPlaceAndReadWhole) {
  ASSERT_EQ(mkfifo(Path("fifo").c_str(), 0600), 0);
  std::string received;
  std::thread reader([&] {
    std::ifstream f(Path("fifo"), std::ios::binary);
    received.assign(std::istreambuf_iterator<char>(f), {});
  });
  const CliRun packed = RunTool({"pack", Path("in"), Path("fifo")});
  reader.join();
  EXPECT_EQ(packed.code, 0) << packed.err;
  EXPECT_TRUE(S_ISFIFO(Mode("fifo")));

  // The same FIFO as an input is read to its end.
  std::thread writer([&] { std::ofstream(Path("fifo"), std::ios::binary) << received; });
  const CliRun unpacked = RunTool({"unpack", Path("fifo"), "-"});
  writer.join();
  EXPECT_EQ(unpacked.code, 0) << unpacked.err;
  EXPECT_TRUE(unpacked.out == data_);
  EXPECT_EQ(Files(), (std::vector<std::string>{"fifo", "in"}));
}

TEST_F(CliFiles, DeviceNodesAreWrittenInPlace) {
  if (geteuid() != 0) GTEST_SKIP() << "making device nodes needs root";
  // Nodes of our own, in our own folder, for the system's null and full devices.
  ASSERT_EQ(mknod(Path("null").c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
  ASSERT_EQ(mknod(Path("full").c_str(), S_IFCHR | 0666, makedev(1, 7)), 0);
  Write("packed", Packed());

  EXPECT_EQ(RunTool({"unpack", Path("packed"), Path("null")}).code, 0);
  EXPECT_EQ(RunTool({"pack", Path("in"), Path("null")}).code, 0);
  const CliRun full = RunTool({"pack", Path("in"), Path("full")});
  EXPECT_EQ(full.code, 1);
  EXPECT_NE(full.err.find("Cannot write file " + Path("full") + ": No space left on device"),
            std::string::npos)
      << full.err;
  EXPECT_TRUE(S_ISCHR(Mode("null")));
  EXPECT_TRUE(S_ISCHR(Mode("full")));
  EXPECT_EQ(Files(), (std::vector<std::string>{"full", "in", "null", "packed"}));
}

TEST_F(CliFiles, InputsThatAreNotFilesOrPipesAreRefused) {
  fs::create_directory(Path("folder"));
  for (const char* command : {"pack", "unpack"}) {
    const CliRun run = RunTool({command, Path("folder"), Path("out")});
    EXPECT_EQ(run.code, 1);
    EXPECT_NE(run.err.find("Cannot open file " + Path("folder") + ": Is a directory"), std::string::npos)
        << run.err;
  }
  const CliRun search = RunTool({"search", "--word-list", Path("folder"), "2"});
  EXPECT_NE(search.err.find("Is a directory"), std::string::npos) << search.err;
  const CliRun missing = RunTool({"pack", Path("missing"), Path("out")});
  EXPECT_NE(missing.err.find("Cannot open file " + Path("missing") + ": No such file or directory"),
            std::string::npos);
  EXPECT_EQ(Files(), (std::vector<std::string>{"folder", "in"}));
}

TEST_F(CliFiles, DataWithoutAHeaderIsNotUnpacked) {
  const std::string text = "plain text that was never packed, long enough to have a header";
  Write("plain", text);
  const CliRun unpacked = RunTool({"unpack", Path("plain"), "-"});
  EXPECT_EQ(unpacked.code, 1);
  EXPECT_NE(unpacked.err.find("not a packed stream: " + Path("plain")), std::string::npos) << unpacked.err;
  const CliRun search = RunTool({"search", "--packed", Path("plain"), "2"});
  EXPECT_EQ(search.code, 1);
  EXPECT_NE(search.err.find("not a packed dictionary: " + Path("plain")), std::string::npos) << search.err;

  // What pack stores without a header is short: 20 bytes or fewer.
  const CliRun shortPacked = RunTool({"pack", "-", "-"}, "short");
  EXPECT_EQ(shortPacked.out, "short");
  EXPECT_EQ(RunTool({"unpack", "-", "-"}, "short").out, "short");
  // Incompressible data of any other length goes behind a header.
  const std::string noise = test::RandomBytes(300, 9);
  const CliRun stored = RunTool({"pack", "-", "-"}, noise);
  EXPECT_EQ(stored.out.substr(5, 3), "NON");
  EXPECT_TRUE(RunTool({"unpack", "-", "-"}, stored.out).out == noise);
}

TEST_F(CliFiles, PackedDataGoesToATerminalOnlyWhenForced) {
  const CliRun refused = RunTool({"pack", Path("in"), "-"}, "", {false, true});
  EXPECT_EQ(refused.code, 1);
  EXPECT_EQ(refused.out, "");
  EXPECT_NE(refused.err.find("refusing to write packed data to a terminal; use -f to force"),
            std::string::npos);
  EXPECT_EQ(RunTool({"pack", "-f", Path("in"), "-"}, "", {false, true}).code, 0);
  // Unpacked data is what the user asked to see.
  Write("packed", Packed());
  EXPECT_EQ(RunTool({"unpack", Path("packed"), "-"}, "", {false, true}).code, 0);
}

// A standard output that fails its writes with the given error.
class FailingOutput : public std::streambuf {
 protected:
  int_type overflow(int_type) override { return traits_type::eof(); }
  std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

TEST_F(CliFiles, FailedWritesToStandardOutputAreReported) {
  for (const int error : {ENOSPC, EPIPE}) {
    std::vector<std::vector<std::string>> calls = {
        {"word", "hello"}, {"search", "2255"}, {"dictionary"}, {"unpack", Path("packed"), "-"}};
    Write("packed", Packed());
    for (const auto& call : calls) {
      FailingOutput failing;
      std::ostream out(&failing);
      std::istringstream in;
      std::ostringstream err;
      cli::Streams io{in, out, err, false, false, [error] { return error; }};
      EXPECT_EQ(cli::RunCli(call, io), 1) << call[0];
      if (error == EPIPE) {
        EXPECT_EQ(err.str(), "") << call[0];  // a reader that went away is no failure to tell
      } else {
        EXPECT_NE(err.str().find("cannot write to standard output: No space left on device"),
                  std::string::npos)
            << call[0] << ": " << err.str();
      }
    }
  }
}

#ifdef VORLANDIX_CLI
// Starts the real tool; prepare runs in the child just before it.
pid_t StartCli(const std::vector<std::string>& args, const std::function<void()>& prepare = nullptr) {
  const pid_t child = fork();
  if (child == 0) {
    if (prepare) prepare();
    std::vector<char*> argv{const_cast<char*>("vorlandix-cli")};
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    execv(VORLANDIX_CLI, argv.data());
    _exit(127);
  }
  return child;
}

int WaitFor(pid_t child) {
  int status = 0;
  waitpid(child, &status, 0);
  return status;
}

// Whether the child holds a file of folder open: its unnamed output.
bool WritesInto(pid_t child, const fs::path& folder) {
  std::error_code error;
  for (const auto& fd : fs::directory_iterator("/proc/" + std::to_string(child) + "/fd", error)) {
    const std::string to = fs::read_symlink(fd.path(), error).string();
    if (!error && to.rfind(folder.string() + "/", 0) == 0) return true;
  }
  return false;
}

// A signal in the middle of a run, even one that cannot be caught, leaves no
// temporary file behind; a catchable one ends the process by that signal.
TEST_F(CliFiles, ASignalMidRunLeavesNoTemporaryFile) {
  Write("big", test::RandomBytes(40 << 20, 3));
  for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGKILL}) {
    const pid_t child = StartCli({"pack", "-f", Path("big"), Path("out")});
    ASSERT_GE(child, 0);
    for (int i = 0; i < 500 && !WritesInto(child, dir_); ++i) usleep(10000);
    EXPECT_TRUE(WritesInto(child, dir_));
    kill(child, signal);
    const int status = WaitFor(child);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
    EXPECT_EQ(Files(), (std::vector<std::string>{"big", "in"})) << signal;
  }
}

// A file that takes OUT's name while pack runs is never replaced without -f:
// the run fails with "File exists" and the file stays.
TEST_F(CliFiles, AnOutputMadeWhilePackingIsKept) {
  Write("big", test::RandomBytes(24 << 20, 4));
  const pid_t child = StartCli({"pack", Path("big"), Path("out")});
  ASSERT_GE(child, 0);
  for (int i = 0; i < 500 && !WritesInto(child, dir_); ++i) usleep(10000);
  Write("out", "precious\n");
  const int status = WaitFor(child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
  EXPECT_EQ(Read("out"), "precious\n");
  EXPECT_EQ(Files(), (std::vector<std::string>{"big", "in", "out"}));
}

// Standard input and error redirected to files of the folder, for a child.
void RedirectInAndErr(const std::string& in, const std::string& err) {
  dup2(open(in.c_str(), O_RDONLY), STDIN_FILENO);
  dup2(open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), STDERR_FILENO);
}

// A closed standard output is reported, not filled by the first file the
// tool opens (here the copy of standard input).
TEST_F(CliFiles, AClosedStandardOutputIsReported) {
  const pid_t child = StartCli({"pack", "-", "-"}, [this] {
    RedirectInAndErr(Path("in"), Path("err"));
    close(STDOUT_FILENO);
  });
  const int status = WaitFor(child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
  EXPECT_EQ(Read("err"), "vorlandix-cli pack: cannot write to standard output: Bad file descriptor\n");
  // A run that writes nothing there does not need it.
  const pid_t quiet = StartCli({"pack", Path("in"), Path("out")}, [] { close(STDOUT_FILENO); });
  EXPECT_EQ(WaitFor(quiet), 0);
}

// A temporary file that cannot be written names its folder, not "standard input".
TEST_F(CliFiles, AFullTemporaryFolderIsNamed) {
  fs::create_directory(Path("tmp"));
  const pid_t child = StartCli({"pack", "-", Path("out")}, [this] {
    RedirectInAndErr(Path("in"), Path("err"));
    setenv("TMPDIR", Path("tmp").c_str(), 1);
    signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{1024, 1024};
    setrlimit(RLIMIT_FSIZE, &limit);
  });
  const int status = WaitFor(child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
  EXPECT_EQ(Read("err"), "vorlandix-cli pack: Cannot write file a temporary file in " + Path("tmp") +
                             " (for standard input): File too large\n");
  EXPECT_EQ(Files(), (std::vector<std::string>{"err", "in", "tmp"}));
}

// Two runs without -f to one new OUT: exactly one puts its output there.
TEST_F(CliFiles, OfTwoRunsToOneNewOutputOneWins) {
  for (int round = 0; round < 10; ++round) {
    fs::remove(Path("out"));
    const pid_t first = StartCli({"pack", Path("in"), Path("out")});
    const pid_t second = StartCli({"pack", "--method", "non", Path("in"), Path("out")});
    const int a = WaitFor(first);
    const int b = WaitFor(second);
    ASSERT_TRUE(WIFEXITED(a) && WIFEXITED(b));
    EXPECT_EQ(WEXITSTATUS(a) + WEXITSTATUS(b), 1) << round;
    EXPECT_EQ(RunTool({"unpack", Path("out"), "-"}).out, data_);
  }
}
#endif

}  // namespace
}  // namespace vx
