#include "foundation/FluxEnPlace.h"

#include <climits>
#include <cstring>
#include <utility>

#include "foundation/BinaryFormatter.h"

MK_DEFINIR_CLASSE(TFluxMemoireEnPlace, TMemoryStream, nullptr)

TFluxMemoireEnPlace::TFluxMemoireEnPlace(std::vector<uint8_t>&& AOctets) : FOctetsRepris(std::move(AOctets)) {
  LireEnPlace(FOctetsRepris.data(), static_cast<int64_t>(FOctetsRepris.size()));
}

void TFluxMemoireEnPlace::Referencer(const uint8_t* AMemoire, int64_t ATaille) {
  LireEnPlace(AMemoire, ATaille);
  // Bytes of another owner: those taken over earlier are no longer read.
  std::vector<uint8_t>().swap(FOctetsRepris);
}

void TFluxMemoireEnPlace::LireEnPlace(const uint8_t* AMemoire, int64_t ATaille) {
  if (!FEnPlace) TMemoryStream::Clear();
  FEnPlace = ATaille > 0;
  // Never written through while in place: Materialiser copies first.
  SetPointer(FEnPlace ? const_cast<uint8_t*>(AMemoire) : nullptr, FEnPlace ? ATaille : 0);
  FPosition = 0;
}

void TFluxMemoireEnPlace::Materialiser() {
  if (!FEnPlace) return;
  FEnPlace = false;
  // The bytes taken over stay alive until they are copied.
  const std::vector<uint8_t> repris = std::move(FOctetsRepris);
  const uint8_t* source = FMemoire;
  const int64_t taille = FTaille;
  const int64_t position = FPosition;
  SetPointer(nullptr, 0);
  FPosition = 0;
  TMemoryStream::SetSize(taille);
  if (taille > 0) std::memcpy(FMemoire, source, static_cast<size_t>(taille));
  FPosition = position;
}

int32_t TFluxMemoireEnPlace::Write(const void* ABuffer, int32_t ACount) {
  if (ACount > 0) Materialiser();
  return TMemoryStream::Write(ABuffer, ACount);
}

void TFluxMemoireEnPlace::SetSize(int64_t ASize) {
  if (ASize >= 0) Materialiser();
  TMemoryStream::SetSize(ASize);
}

int32_t LireFluxEnPlace(TBinaryFormatter& AFormatter, TFluxMemoireEnPlace& ADestination) {
  auto* source = dynamic_cast<TCustomMemoryStream*>(AFormatter.GetStream());
  if (source == nullptr || ADestination.GetSize() != 0) return AFormatter.ReadStream(&ADestination);
  const int64_t debut = source->GetPosition();
  const int64_t disponibles = source->GetSize() - debut;
  if (disponibles < 4) return AFormatter.ReadStream(&ADestination);
  const uint8_t* octets = source->Memory() + debut;
  const auto taille = static_cast<int32_t>(static_cast<uint32_t>(octets[0]) | static_cast<uint32_t>(octets[1]) << 8 |
                                           static_cast<uint32_t>(octets[2]) << 16 |
                                           static_cast<uint32_t>(octets[3]) << 24);
  if (taille <= 0 || taille > INT32_MAX - 4 || disponibles - 4 < taille) return AFormatter.ReadStream(&ADestination);
  ADestination.Referencer(octets + 4, taille);
  source->SetPosition(debut + 4 + taille);
  return 4 + taille;
}
