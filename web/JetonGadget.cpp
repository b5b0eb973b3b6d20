#include "web/JetonGadget.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <limits>
#include <memory>
#include <mutex>

#include "foundation/ChiffreurAES128.h"
#include "foundation/CreationUnique.h"
#include "foundation/Cryptage.h"
#include "platform/Chaines.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"
#include "web/CryptageInternet.h"
#include "web/RessourcesWeb.h"

MK_DEFINIR_CLASSE(TCleJetonGadget, TClasseFinalisable, nullptr)

namespace {

constexpr int32_t cTailleBlocJeton = 16;
constexpr int32_t cLongueurCleJeton = 16;

// The cipher and its key text while the key lives: made by the first page
// that writes a token, whichever thread builds it (the cipher itself may be
// shared by threads).
std::atomic<TChiffreurAES128*> gChiffreurJeton{nullptr};
std::mutex gVerrouJeton;
// Under gVerrouJeton.
Chaine gCleJeton;

}  // namespace

TChiffreurAES128& TCleJetonGadget::Chiffreur() {
  return ObtenirOuCreer(gChiffreurJeton, gVerrouJeton, [] {
    gCleJeton = TCryptageInternet::GenererAleas(cLongueurCleJeton);
    auto* chiffreur = new TChiffreurAES128(gCleJeton, TChiffreurAES128::ModeECB);
    EnregistrerFinalisation<TCleJetonGadget>();
    return chiffreur;
  });
}

void TCleJetonGadget::Finaliser() {
  const std::lock_guard<std::mutex> garde(gVerrouJeton);
  delete gChiffreurJeton.exchange(nullptr);
  std::fill(gCleJeton.begin(), gCleJeton.end(), u'\0');
  gCleJeton.clear();
}

namespace JetonGadget {

Chaine ChiffrerIdentPourUrl(uint32_t AIdent) {
  const std::string clair = VersUtf8(Format(u"%.16d", {static_cast<int64_t>(AIdent)}));
  std::array<uint8_t, cTailleBlocJeton> bloc{};
  std::copy_n(clair.begin(), cTailleBlocJeton, bloc.begin());
  TCleJetonGadget::Chiffreur().ChiffrerPaddingMaison(bloc.data(), cTailleBlocJeton);
  return Cryptage::BinaireEnHexa(bloc.data(), cTailleBlocJeton);
}

uint32_t DechiffrerIdentDeUrl(ChaineVue AJeton) {
  if (AJeton.size() != 2 * cTailleBlocJeton) throw Exception(LoadResString(VlmHttpErreurDechiffrement));
  std::array<uint8_t, cTailleBlocJeton> bloc{};
  Cryptage::HexaEnBinaire(UpperCase(AJeton), bloc.data(), cTailleBlocJeton);
  TCleJetonGadget::Chiffreur().DechiffrerPaddingMaison(bloc.data(), cTailleBlocJeton);
  const Chaine clair = DepuisUtf8(std::string(bloc.begin(), bloc.end()));
  const int64_t ident = StrToInt64(clair);
  // Idents are unsigned 32-bit: anything else is not one of ours, and is
  // refused with the integer-conversion error of the text.
  if (ident < 0 || ident > std::numeric_limits<uint32_t>::max()) return static_cast<uint32_t>(StrToInt(clair));
  return static_cast<uint32_t>(ident);
}

}  // namespace JetonGadget
