// Passes interleaved stereo 32-bit floats from standard input, through a plug-in, to standard
// output. scripts/run does the rest.

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <cstdlib>

#include "tools/hosted_plug_in.h"

namespace {

constexpr int32_t kBlockSize = 512;

// Matches one frame of the stream, left sample first, so whole blocks are read and written without
// conversion.
struct TFrame {
  float Left, Right;
};

void PassThrough(CHostedPlugIn& plugIn) {
  TFrame frames[kBlockSize];
  float left[kBlockSize], right[kBlockSize];
  float* channels[] = {left, right};
  // Counts whole frames only: 1000 frames come as 512 and then 488. Zero means the end or an
  // error, which ferror tells apart below.
  while (const size_t count = std::fread(frames, sizeof(TFrame), kBlockSize, stdin)) {
    for (size_t i = 0; i < count; ++i) {
      left[i] = frames[i].Left;
      right[i] = frames[i].Right;
    }
    plugIn.Process(channels, channels, static_cast<int32_t>(count));
    for (size_t i = 0; i < count; ++i) frames[i] = {left[i], right[i]};
    std::fwrite(frames, sizeof(TFrame), count, stdout);
  }
  // Flushing first brings out write errors that buffering would still hide from ferror.
  std::fflush(stdout);
  if (std::ferror(stdin) || std::ferror(stdout)) throw std::runtime_error("lost some of the audio");
}

}  // namespace

int main(int argc, char** argv) try {
  if (argc != 3) throw std::runtime_error("usage: varlo_host PLUG_IN SAMPLE_RATE <IN >OUT");
  // In text mode Windows would alter bytes that look like line ends and could stop at a 0x1A byte.
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
  CHostedPlugIn plugIn(argv[1], std::strtof(argv[2], nullptr), kBlockSize);
  PassThrough(plugIn);
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  std::fprintf(stderr, "%s\n", error.what());
  return EXIT_FAILURE;
}
