// Random terminal input for the key decoder. Bytes 0xfd and 0xfe can never be typed (no UTF-8
// character holds them), so they stand for the passing of time: 0xfd settles at once, 0xfe and
// the byte after it report that many milliseconds without input.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/key_decoder.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tabulor::KeyDecoder decoder;
  std::size_t bytes = 0;
  std::size_t keys = 0;
  auto drain = [&] {
    while (decoder.HasKey()) {
      std::string key = decoder.NextKey();
      ++keys;
      bool wellFormed = key.size() == 1 || (key.size() == 2 && key[0] == '\0');
      if (!wellFormed) std::abort();
    }
  };
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == 0xfd) {
      decoder.Timeout();
      if (decoder.Pending()) std::abort();
    } else if (data[i] == 0xfe && i + 1 < size) {
      decoder.Idle(data[++i]);
    } else {
      decoder.Add(data[i]);
      ++bytes;
    }
    drain();
  }
  decoder.Timeout();
  drain();
  if (decoder.Pending() || keys > bytes) std::abort();
  return 0;
}
