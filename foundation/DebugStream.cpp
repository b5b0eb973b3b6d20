#include "foundation/DebugStream.h"

#include <algorithm>
#include <cstring>
#include <string>

MK_DEFINIR_CLASSE(TDebugStream, TBytesStream, nullptr)

void TDebugStream::AjouterChaine(ChaineVue AChaine) {
  const std::string utf8 = VersUtf8(AChaine);
  const auto compte = static_cast<int32_t>(utf8.size());
  const uint8_t octetsCompte[4] = {static_cast<uint8_t>(compte), static_cast<uint8_t>(compte >> 8),
                                   static_cast<uint8_t>(compte >> 16), static_cast<uint8_t>(compte >> 24)};
  WriteBuffer(octetsCompte, 4);
  if (compte > 0) WriteBuffer(utf8.data(), compte);
}

void TDebugStream::Decoder(const std::vector<uint8_t>& AData, int32_t ALongueur, std::vector<Chaine>& AChaines) {
  AChaines.clear();
  const int64_t fin = std::min<int64_t>(ALongueur, static_cast<int64_t>(AData.size()));
  int64_t offset = 0;
  while (offset < static_cast<int64_t>(ALongueur) - 1) {
    if (offset + 4 > fin) break;
    const int32_t compte = static_cast<int32_t>(static_cast<uint32_t>(AData[offset]) |
                                                (static_cast<uint32_t>(AData[offset + 1]) << 8) |
                                                (static_cast<uint32_t>(AData[offset + 2]) << 16) |
                                                (static_cast<uint32_t>(AData[offset + 3]) << 24));
    offset += 4;
    if (compte < 0 || offset + compte > fin) break;
    AChaines.push_back(
        DepuisUtf8(std::string_view(reinterpret_cast<const char*>(AData.data() + offset), static_cast<size_t>(compte))));
    offset += compte;
  }
}
