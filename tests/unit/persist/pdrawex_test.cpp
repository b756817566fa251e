// Tests of the decoding library through the entry points the archive loads at run time.
#include <gtest/gtest.h>

#include <string>

#include "persist/pdrawex_library.h"
#include "unit/persist/archive_test_support.h"

namespace mizuto::persist {
namespace {

using testing::Bytes;

// These are the return codes as the tests see them: kSpace when the output room is too small,
// kMode for a mode the library refuses, kKey when no usable key is set, and kAuth when the sealed
// data or the key does not match.
constexpr int kSpace = -3, kMode = -2, kKey = -5, kAuth = -6;

// Loads the library for each test and burns the key before and after it, so no test inherits a
// cipher key from another.
class PDrawEx : public ::testing::Test {
 protected:
  void SetUp() override {
    lib_ = LoadPDrawEx(testing::PDrawExPath());
    ASSERT_NE(lib_, nullptr) << testing::PDrawExPath();
    lib_->BurnKey();
  }
  void TearDown() override {
    if (lib_ != nullptr) lib_->BurnKey();
  }

  Bytes Encode(const Bytes& in, int mode) {
    // EncodeBound gives the room to reserve for this size and mode. EncodeBlock then sets n to the
    // bytes it wrote, and the buffer is cut to that length.
    std::uint32_t n = lib_->EncodeBound(static_cast<std::uint32_t>(in.size()), mode);
    Bytes out(n);
    EXPECT_EQ(
        lib_->EncodeBlock(in.data(), out.data(), mode, static_cast<std::uint32_t>(in.size()), &n),
        0);
    out.resize(n);
    return out;
  }

  int Decode(const Bytes& in, int mode, Bytes& out) {
    std::uint32_t n = static_cast<std::uint32_t>(out.size());
    // n goes in as the room in out and comes back as the decoded length. out is resized only on
    // success, so after an error it keeps its size.
    const int rc =
        lib_->DecodeBlock(in.data(), out.data(), mode, static_cast<std::uint32_t>(in.size()), &n);
    if (rc == 0) out.resize(n);
    return rc;
  }

  const PDrawExApi* lib_ = nullptr;
};

TEST_F(PDrawEx, IsTheExpectedBuildWithTheStandardCrc) {
  EXPECT_EQ(lib_->ExBuild(), 368);
  const std::string check = "123456789";
  // 0xCBF43926 is the standard CRC-32 check value for "123456789".
  EXPECT_EQ(lib_->CRC32(check.data(), 9), 0xCBF43926u);
  EXPECT_EQ(LoadPDrawEx("libpdrawex.so"), nullptr);  // never searched for on the system path
}

TEST_F(PDrawEx, EveryModeRoundTripsAndNeverWritesPastTheDestination) {
  const std::string key = "round trip key";
  ASSERT_EQ(lib_->SetBFishKey(key.data(), static_cast<int>(key.size())), 0);
  // The inputs cover empty data, a single byte, 100000 bytes of noise and 100000 zeros.
  const Bytes inputs[] = {{}, {42}, testing::Noise(100000, 5), Bytes(100000, 0)};
  for (int mode : {kPDrawModeStored, kPDrawModePacked, kPDrawModeSecured}) {
    for (const Bytes& in : inputs) {
      const Bytes packed = Encode(in, mode);
      Bytes out(in.size());
      ASSERT_EQ(Decode(packed, mode, out), 0) << "mode " << mode << " size " << in.size();
      EXPECT_EQ(out, in);
      if (in.empty()) continue;
      // One byte short, with a guard after the room the library was told about.
      Bytes small(in.size(), 0xEE);
      // The library is told one byte less than the decoded size. It must answer kSpace and leave
      // the guard byte after that room untouched.
      std::uint32_t room = static_cast<std::uint32_t>(in.size() - 1);
      EXPECT_EQ(lib_->DecodeBlock(packed.data(), small.data(), mode,
                                  static_cast<std::uint32_t>(packed.size()), &room),
                kSpace)
          << "mode " << mode << " size " << in.size();
      EXPECT_EQ(small.back(), 0xEE);
    }
  }
}

TEST_F(PDrawEx, TheCipherRefusesMissingKeysAndAlteredData) {
  const Bytes plain = testing::Text("enciphered entry");
  Bytes out(plain.size()), none(8);
  std::uint32_t n = 8;
  // Secured mode with no key set fails with kKey.
  EXPECT_EQ(lib_->EncodeBlock(plain.data(), none.data(), kPDrawModeSecured, 16, &n), kKey);
  EXPECT_EQ(lib_->SetBFishKey("abc", 3), kKey);
  // Keys of 3 and 57 bytes are refused, while the 4-byte key below is accepted.
  EXPECT_EQ(lib_->SetBFishKey(std::string(57, 'k').data(), 57), kKey);
  // Mode 2 is none of the three modes, so it gives kMode.
  EXPECT_EQ(lib_->EncodeBlock(plain.data(), out.data(), 2, 16, &n), kMode);

  ASSERT_EQ(lib_->SetBFishKey("abcd", 4), 0);
  const Bytes sealed = Encode(plain, kPDrawModeSecured);
  // Flipping one bit at any position of the sealed block must be caught as kAuth.
  for (std::size_t i = 0; i < sealed.size(); ++i) {
    Bytes altered = sealed;
    altered[i] ^= 0x01;
    EXPECT_EQ(Decode(altered, kPDrawModeSecured, out), kAuth) << "byte " << i;
  }
  ASSERT_EQ(lib_->SetBFishKey("abce", 4), 0);
  // A key that differs in one byte also fails with kAuth, and after BurnKey the same data fails
  // with kKey.
  EXPECT_EQ(Decode(sealed, kPDrawModeSecured, out), kAuth);
  lib_->BurnKey();
  EXPECT_EQ(Decode(sealed, kPDrawModeSecured, out), kKey);
}

}  // namespace
}  // namespace mizuto::persist
