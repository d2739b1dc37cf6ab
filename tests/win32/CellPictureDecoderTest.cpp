// The pictures built into the program, decoded by the system's own decoder, and what the
// decoder makes of bytes that are not a cell picture.
#include "CellPictureDecoder.h"

#include <windows.h>

#include <gtest/gtest.h>
#include <wincodec.h>
#include <wrl/client.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "TestPictures.h"

namespace morlune::testing {
namespace {

using Microsoft::WRL::ComPtr;
constexpr SurfacePixel BackgroundGrayPixel = ToSurfacePixel(BackgroundGray);

// A PNG made here with the system's encoder, from pixels the test chooses.
std::vector<std::byte> EncodePng(int width, int height, const std::vector<SurfacePixel>& pixels) {
  // Each COM object is released by its ComPtr on every return path. Any failing step yields an
  // empty vector, which every caller rejects with ASSERT_FALSE(png.empty()).
  ComPtr<IWICImagingFactory> factory;
  ComPtr<IStream> stream;
  ComPtr<IWICBitmapEncoder> encoder;
  ComPtr<IWICBitmapFrameEncode> frame;
  // Passing TRUE makes the stream free its HGLOBAL when the stream is released, so the memory read
  // below needs no freeing here.
  if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                              IID_PPV_ARGS(&factory))) ||
      FAILED(CreateStreamOnHGlobal(nullptr, TRUE, &stream)) ||
      FAILED(factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, &encoder)) ||
      FAILED(encoder->Initialize(stream.Get(), WICBitmapEncoderNoCache)) ||
      FAILED(encoder->CreateNewFrame(&frame, nullptr)) || FAILED(frame->Initialize(nullptr)) ||
      FAILED(frame->SetSize(static_cast<UINT>(width), static_cast<UINT>(height)))) {
    return {};
  }
  // The frame is asked for 32bpp BGRA so that each SurfacePixel is four bytes of a row. The stride
  // below rests on that.
  WICPixelFormatGUID format = GUID_WICPixelFormat32bppBGRA;
  frame->SetPixelFormat(&format);
  // WritePixels takes a non-const buffer, so it gets a copy rather than the caller's const pixels.
  std::vector<SurfacePixel> copy = pixels;
  // Rows are packed with no padding. For the 16-pixel test picture, stride is 64 bytes and the
  // buffer is 64 * 16 = 1024 bytes.
  const UINT stride = static_cast<UINT>(width) * 4;
  if (FAILED(frame->WritePixels(static_cast<UINT>(height), stride,
                                stride * static_cast<UINT>(height),
                                reinterpret_cast<BYTE*>(copy.data()))) ||
      FAILED(frame->Commit()) || FAILED(encoder->Commit())) {
    return {};
  }
  HGLOBAL memory = nullptr;
  // The stream's HGLOBAL can be larger than what was written. Stat's cbSize gives the encoded
  // length, and only that many bytes are copied while the memory is locked.
  GetHGlobalFromStream(stream.Get(), &memory);
  STATSTG status{};
  stream->Stat(&status, STATFLAG_NONAME);
  const auto* bytes = static_cast<const std::byte*>(GlobalLock(memory));
  std::vector<std::byte> encoded(bytes, bytes + status.cbSize.QuadPart);
  GlobalUnlock(memory);
  return encoded;
}

// Checks the pictures compiled into the running module, not files on disk.
TEST(CellPictureDecoderTest, EveryBuiltInPictureIsAWhiteDiscOnExactlyBackgroundGray) {
  for (const CellImage image : AllCellImages) {
    // Names the picture in any failure, since every picture shares one loop.
    SCOPED_TRACE(CellImageName(image));
    const auto bytes = EmbeddedPictureBytes(GetModuleHandleW(nullptr), image);
    ASSERT_FALSE(bytes.empty());
    const auto picture = DecodeCellPicture(bytes);
    ASSERT_TRUE(picture.has_value());
    const auto at = [&](int x, int y) { return picture->pixels[PixelIndex(x, y)]; };
    // Checks the four corners (0,0), (0,last), (last,0) and (last,last). Each must equal the
    // background exactly, with no tolerance.
    for (const int corner : {0, CellImageSize - 1}) {
      EXPECT_EQ(at(corner, 0), BackgroundGrayPixel);
      EXPECT_EQ(at(corner, CellImageSize - 1), BackgroundGrayPixel);
    }
    EXPECT_NE(at(20, 20), BackgroundGrayPixel);
    // The disc's top edge is white in every picture but the cat's, whose ears touch it.
    if (image != CatImage) {
      // Opaque white, alpha included.
      EXPECT_EQ(at(20, 1), 0xFFFFFFFFu);
    }
    // Every pixel's top byte, its alpha, must be fully opaque.
    for (const SurfacePixel pixel : picture->pixels)
      ASSERT_EQ(pixel >> 24, 0xFFu);
  }
  // The set loaded as the game loads it must also hold the fence picture.
  EXPECT_EQ(LoadCellPictures(GetModuleHandleW(nullptr)).Find(FenceImage) != nullptr, true);
}

// A path that cannot be opened gives an empty vector rather than an error. The caller's
// ASSERT_FALSE(committed.empty()) catches that.
std::vector<std::byte> ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  // The extra parentheses keep this a variable, not a function declaration.
  const std::vector<char> bytes((std::istreambuf_iterator<char>(file)),
                                std::istreambuf_iterator<char>());
  std::vector<std::byte> result(bytes.size());
  std::transform(bytes.begin(), bytes.end(), result.begin(),
                 [](char byte) { return static_cast<std::byte>(byte); });
  return result;
}

// Each picture is built in from the file of its own name: the game draws the cat where it
// means the cat.
TEST(CellPictureDecoderTest, EachBuiltInPictureIsTheCommittedFileOfItsName) {
  for (const CellImage image : AllCellImages) {
    // The directory comes from the build through MORLUNE_ASSETS_DIR. Each file is named after
    // CellImageName plus ".png".
    const std::string path =
        MORLUNE_ASSETS_DIR "/pictures/" + std::string(CellImageName(image)) + ".png";
    SCOPED_TRACE(path);
    const std::vector<std::byte> committed = ReadFile(path);
    ASSERT_FALSE(committed.empty());
    const auto fromFile = DecodeCellPicture(committed);
    const auto builtIn = DecodeCellPicture(EmbeddedPictureBytes(GetModuleHandleW(nullptr), image));
    ASSERT_TRUE(fromFile.has_value());
    ASSERT_TRUE(builtIn.has_value());
    // Decoded pixels are compared, not bytes, so two encodings of the same image still match.
    EXPECT_EQ(builtIn->pixels, fromFile->pixels);
  }
}

TEST(CellPictureDecoderTest, ColorsComeThroughExactlyAsStored) {
  // Grays one step either side of BackgroundGray must stay apart from it.
  const SurfacePixel samples[] = {BackgroundGrayPixel, 0xFF818080u, 0xFF807F80u,
                                  0xFF000000u,         0xFFFFFFFFu, 0xFF123456u};
  std::vector<SurfacePixel> pixels(static_cast<std::size_t>(CellImageSize * CellImageSize));
  for (std::size_t index = 0; index < pixels.size(); ++index) {
    // The six samples repeat across the picture. Index 7, for example, gets samples[1].
    pixels[index] = samples[index % std::size(samples)];
  }
  const std::vector<std::byte> png = EncodePng(CellImageSize, CellImageSize, pixels);
  ASSERT_FALSE(png.empty());
  const auto picture = DecodeCellPicture(png);
  ASSERT_TRUE(picture.has_value());
  for (std::size_t index = 0; index < pixels.size(); ++index) {
    // On failure the stream prints the index of the first pixel that differs.
    ASSERT_EQ(picture->pixels[index], pixels[index]) << index;
  }
}

TEST(CellPictureDecoderTest, BytesThatAreNotAFortyByFortyPictureDecodeToNothing) {
  // This is a valid PNG, rejected only for its size.
  const std::vector<std::byte> wrongSize =
      EncodePng(16, 16, std::vector<SurfacePixel>(16 * 16, 0xFFFFFFFFu));
  ASSERT_FALSE(wrongSize.empty());
  std::vector<std::byte> truncated =
      EncodePng(CellImageSize, CellImageSize,
                std::vector<SurfacePixel>(CellImageSize * CellImageSize, 0xFFFFFFFFu));
  // Keeping a third of the file cuts the image data short while the signature and header stay
  // intact.
  truncated.resize(truncated.size() / 3);
  // Two hundred identical bytes, with no PNG signature.
  const std::vector<std::byte> noise(200, std::byte{0x5A});
  const std::vector<std::byte>* const undecodable[] = {&wrongSize, &truncated, &noise};
  for (const std::vector<std::byte>* bytes : undecodable) {
    EXPECT_FALSE(DecodeCellPicture(*bytes).has_value()) << bytes->size() << " bytes";
  }
  // Empty input must also decode to nothing.
  EXPECT_FALSE(DecodeCellPicture({}).has_value());
}

}  // namespace
}  // namespace morlune::testing
