#include "CellPictureDecoder.h"

#include <wincodec.h>
#include <wrl/client.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <utility>

#include "ResourceIds.h"
#include "morlune/CellPictureSizes.h"

namespace morlune {

using Microsoft::WRL::ComPtr;

namespace {

// The resource that holds each picture, by CellImageSlot.
constexpr std::array<int, CellImageCount> PictureResourceIds{
    MORLUNE_EMPTY_CELL_PICTURE, MORLUNE_CAT_PICTURE, MORLUNE_CROSS_PICTURE, MORLUNE_FENCE_PICTURE};

}  // namespace

std::optional<ScaledCellPicture> DecodeScaledCellPicture(std::span<const std::byte> encoded,
                                                         int size) {
  if (encoded.empty()) return std::nullopt;
  ComPtr<IWICImagingFactory> factory;
  if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                              IID_PPV_ARGS(&factory)))) {
    return std::nullopt;
  }
  ComPtr<IWICStream> stream;
  if (FAILED(factory->CreateStream(&stream))) return std::nullopt;
  // WIC only reads the buffer, though its signature does not say so.
  auto* bytes = reinterpret_cast<BYTE*>(const_cast<std::byte*>(encoded.data()));
  if (FAILED(stream->InitializeFromMemory(bytes, static_cast<DWORD>(encoded.size())))) {
    return std::nullopt;
  }
  ComPtr<IWICBitmapDecoder> decoder;
  if (FAILED(factory->CreateDecoderFromStream(stream.Get(), nullptr, WICDecodeMetadataCacheOnDemand,
                                              &decoder))) {
    return std::nullopt;
  }
  ComPtr<IWICBitmapFrameDecode> frame;
  if (FAILED(decoder->GetFrame(0, &frame))) return std::nullopt;
  UINT width = 0;
  UINT height = 0;
  if (size <= 0 || FAILED(frame->GetSize(&width, &height)) || width != static_cast<UINT>(size) ||
      height != static_cast<UINT>(size)) {
    return std::nullopt;
  }
  // Straight (not premultiplied) BGRA with no dithering keeps every color exactly as stored,
  // so BackgroundGray stays 128,128,128.
  ComPtr<IWICFormatConverter> converter;
  if (FAILED(factory->CreateFormatConverter(&converter)) ||
      FAILED(converter->Initialize(frame.Get(), GUID_WICPixelFormat32bppBGRA,
                                   WICBitmapDitherTypeNone, nullptr, 0.0,
                                   WICBitmapPaletteTypeCustom))) {
    return std::nullopt;
  }
  ScaledCellPicture picture{size, std::vector<SurfacePixel>(width * height)};
  const UINT stride = width * sizeof(SurfacePixel);
  if (FAILED(converter->CopyPixels(nullptr, stride, stride * height,
                                   reinterpret_cast<BYTE*>(picture.pixels.data())))) {
    return std::nullopt;
  }
  // BGRA bytes read as 0xAARRGGBB; the board is opaque, so alpha is set rather than kept.
  for (SurfacePixel& pixel : picture.pixels)
    pixel |= 0xFF000000u;
  return picture;
}

std::optional<CellPicture> DecodeCellPicture(std::span<const std::byte> encoded) {
  const auto decoded = DecodeScaledCellPicture(encoded, CellImageSize);
  if (!decoded) return std::nullopt;
  CellPicture picture;
  std::copy(decoded->pixels.begin(), decoded->pixels.end(), picture.pixels.begin());
  return picture;
}

namespace {

// The bytes of one RCDATA resource of the program; empty when it is missing.
std::span<const std::byte> ResourceBytes(HINSTANCE module, int id) {
  HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(id), RT_RCDATA);
  if (found == nullptr) return {};
  HGLOBAL loaded = LoadResource(module, found);
  if (loaded == nullptr) return {};
  const void* data = LockResource(loaded);
  if (data == nullptr) return {};
  return {static_cast<const std::byte*>(data), SizeofResource(module, found)};
}

}  // namespace

std::span<const std::byte> EmbeddedPictureBytes(HINSTANCE module, CellImage image) {
  return ResourceBytes(module, PictureResourceIds[CellImageSlot(image)]);
}

CellPictureSet LoadCellPictures(HINSTANCE module) {
  return DecodeCellPictures(
      [module](CellImage image) { return DecodeCellPicture(EmbeddedPictureBytes(module, image)); });
}

std::span<const std::byte> EmbeddedScaledPictureBytes(HINSTANCE module, CellImage image, int size) {
  return ResourceBytes(module,
                       MORLUNE_SCALED_PICTURE_ID(size, static_cast<int>(CellImageSlot(image))));
}

ScaledPictureSet LoadScaledPictureSet(HINSTANCE module, int size) {
  ScaledPictureSet set(size);
  for (const CellImage image : AllCellImages) {
    if (auto picture =
            DecodeScaledCellPicture(EmbeddedScaledPictureBytes(module, image, size), size)) {
      set.Set(image, std::move(*picture));
    }
  }
  return set;
}

std::vector<int> EmbeddedScaledPictureSizes() {
  return {std::begin(ScaledCellPictureSizes), std::end(ScaledCellPictureSizes)};
}

}  // namespace morlune
