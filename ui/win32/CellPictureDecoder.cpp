/*
 * Decodes the program's cell pictures from RCDATA resources with WIC. ResourceBytes finds one
 * resource's raw bytes, and DecodePictureBytes turns any encoded bytes into straight BGRA pixels.
 * EmbeddedPictures joins the two into a PictureDecoder, which the set loaders hand to
 * DecodeCellPictures and DecodeScaledPictures to ask for each picture at each size. Each failure
 * along the way becomes an empty span or nothing rather than an error.
 */
#include "CellPictureDecoder.h"

#include <wincodec.h>
#include <wrl/client.h>

#include <array>
#include <vector>

#include "ResourceIds.h"

namespace morlune {

using Microsoft::WRL::ComPtr;

namespace {

// The resource that holds each picture at the board's size, by CellImageSlot.
constexpr std::array<int, CellImageCount> PictureResourceIds{
    MORLUNE_EMPTY_CELL_PICTURE, MORLUNE_CAT_PICTURE, MORLUNE_CROSS_PICTURE, MORLUNE_FENCE_PICTURE};

// The bytes of one RCDATA resource of the program; empty when it is missing.
std::span<const std::byte> ResourceBytes(HINSTANCE module, int id) {
  // The span points into the loaded module's image, not a copy, so it stays valid only while the
  // module stays loaded; nothing has to be freed.
  HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(id), RT_RCDATA);
  if (found == nullptr) return {};
  HGLOBAL loaded = LoadResource(module, found);
  if (loaded == nullptr) return {};
  const void* data = LockResource(loaded);
  if (data == nullptr) return {};
  return {static_cast<const std::byte*>(data), SizeofResource(module, found)};
}

}  // namespace

std::optional<DecodedPixels> DecodePictureBytes(std::span<const std::byte> encoded) {
  if (encoded.empty()) return std::nullopt;
  // A new factory for each picture; on a thread without COM this call fails and the picture is
  // nothing.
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
  // Only the first frame is read; a file with more frames gives just that one.
  if (FAILED(decoder->GetFrame(0, &frame))) return std::nullopt;
  UINT width = 0;
  UINT height = 0;
  if (FAILED(frame->GetSize(&width, &height))) return std::nullopt;
  // Straight (not premultiplied) BGRA with no dithering keeps every color exactly as stored,
  // so BackgroundGray stays 128,128,128; its bytes read as 0xAARRGGBB.
  ComPtr<IWICFormatConverter> converter;
  if (FAILED(factory->CreateFormatConverter(&converter)) ||
      FAILED(converter->Initialize(frame.Get(), GUID_WICPixelFormat32bppBGRA,
                                   WICBitmapDitherTypeNone, nullptr, 0.0,
                                   WICBitmapPaletteTypeCustom))) {
    return std::nullopt;
  }
  DecodedPixels pixels{static_cast<int>(width), static_cast<int>(height),
                       std::vector<SurfacePixel>(static_cast<std::size_t>(width) * height)};
  const UINT stride = width * sizeof(SurfacePixel);
  // Rows are packed without padding, width pixels each, so stride times height bytes is exactly
  // the vector's width times height pixels; the null rectangle copies the whole frame.
  if (FAILED(converter->CopyPixels(nullptr, stride, stride * height,
                                   reinterpret_cast<BYTE*>(pixels.pixels.data())))) {
    return std::nullopt;
  }
  return pixels;
}

std::optional<CellPicture> DecodeCellPicture(std::span<const std::byte> encoded) {
  return ToCellPicture(DecodePictureBytes(encoded));
}

std::span<const std::byte> EmbeddedPictureBytes(HINSTANCE module, CellImage image, int size) {
  // At CellImageSize the picture comes from the fixed table; any other size names its resource
  // from the size and the slot, so a size with no resource built in gives an empty span and then
  // no picture.
  const int place = static_cast<int>(CellImageSlot(image));
  return ResourceBytes(module, size == CellImageSize ? PictureResourceIds[CellImageSlot(image)]
                                                     : MORLUNE_SCALED_PICTURE_ID(size, place));
}

namespace {

PictureDecoder EmbeddedPictures(HINSTANCE module) {
  // The module handle is captured by value, so the decoder can be called for any image and size
  // after this returns.
  return [module](CellImage image, int size) {
    return DecodePictureBytes(EmbeddedPictureBytes(module, image, size));
  };
}

}  // namespace

CellPictureSet LoadCellPictures(HINSTANCE module) {
  return DecodeCellPictures(EmbeddedPictures(module));
}

ScaledPictureSet LoadScaledPictureSet(HINSTANCE module, int size) {
  return DecodeScaledPictures(size, EmbeddedPictures(module));
}

}  // namespace morlune
