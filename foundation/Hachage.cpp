#include "foundation/Hachage.h"

#include "foundation/Cryptage.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "foundation/CryptographieMS.h"
#include "foundation/RessourcesFondation.h"
#include "platform/Exceptions.h"
#include "platform/Flux.h"
#include "platform/Format.h"

namespace {

// Streams other than memory streams are read in pieces of this size.
constexpr int32_t kTailleMorceauHachage = 16384;
// Large enough for any digest of the provider.
constexpr uint32_t kTailleHachageMax = 64;
// Texts are hashed through their UTF-8 form this many units at a time.
constexpr size_t kTailleMorceauTexte = 2048;

bool EstSurrogatHaut(Char ACaractere) { return ACaractere >= 0xD800 && ACaractere <= 0xDBFF; }
bool EstSurrogatBas(Char ACaractere) { return ACaractere >= 0xDC00 && ACaractere <= 0xDFFF; }

[[noreturn]] void LeverEchecHachage() {
  const TErreurCrypto erreur = DerniereErreurCrypto();
  throw Exception(Format(LoadResString(rsEchecHachage), {erreur.Code, erreur.Message}));
}

THachageCrypto* CreerHachage(uint32_t AAlgorithme) {
  THachageCrypto* hachage = CreerHachageCrypto(TSingletonCryptographieMS::GetContexte(), AAlgorithme);
  if (hachage == nullptr) LeverEchecHachage();
  return hachage;
}

void LireValeur(THachageCrypto* AHachage, uint32_t ATailleHachage, void* AValeur) {
  uint8_t valeur[kTailleHachageMax];
  uint32_t taille = sizeof valeur;
  if (!LireValeurHachageCrypto(AHachage, valeur, taille)) LeverEchecHachage();
  if (taille != ATailleHachage) throw Exception(LoadResString(rsTailleHachageInattendue));
  std::memcpy(AValeur, valeur, taille);
}

// The hash object is destroyed whatever happens.
struct HachageDetenu {
  THachageCrypto* Hachage;
  ~HachageDetenu() { DetruireHachageCrypto(Hachage); }
};


}  // namespace

namespace Hachage {

void Hacher(uint32_t AAlgorithme, const void* ABuffer, size_t ATaille, uint32_t ATailleHachage, void* AHachage) {
  HachageDetenu detenu{CreerHachage(AAlgorithme)};
  if (!HacherDonneesCrypto(detenu.Hachage, ABuffer, ATaille)) LeverEchecHachage();
  LireValeur(detenu.Hachage, ATailleHachage, AHachage);
}

void HacherFlux(uint32_t AAlgorithme, TStream& AFlux, void* AHachage, uint32_t ATailleHachage) {
  if (auto* memoire = dynamic_cast<TCustomMemoryStream*>(&AFlux)) {
    Hacher(AAlgorithme, memoire->Memory(), static_cast<size_t>(memoire->GetSize()), ATailleHachage, AHachage);
    return;
  }
  const int64_t position = AFlux.GetPosition();
  const int64_t taille = AFlux.GetSize();
  HachageDetenu detenu{CreerHachage(AAlgorithme)};
  try {
    AFlux.SetPosition(0);
    std::vector<uint8_t> morceau(static_cast<size_t>(std::min<int64_t>(taille, kTailleMorceauHachage)));
    for (int64_t reste = taille; reste > 0;) {
      const auto n = static_cast<int32_t>(std::min<int64_t>(reste, kTailleMorceauHachage));
      AFlux.ReadBuffer(morceau.data(), n);
      if (!HacherDonneesCrypto(detenu.Hachage, morceau.data(), static_cast<size_t>(n))) LeverEchecHachage();
      reste -= n;
    }
    LireValeur(detenu.Hachage, ATailleHachage, AHachage);
  } catch (...) {
    try {
      AFlux.SetPosition(position);
    } catch (...) {
      // The failure that stopped the hashing is the one reported.
    }
    throw;
  }
  AFlux.SetPosition(position);
}

TypeHachageMD5 MD5Buffer(const void* ABuffer, size_t ATaille) {
  TypeHachageMD5 hachage;
  Hacher(kAlgorithmeMD5, ABuffer, ATaille, hachage.size(), hachage.data());
  return hachage;
}

TypeHachageMD5 MD5Octets(const std::vector<uint8_t>& AOctets) { return MD5Buffer(AOctets.data(), AOctets.size()); }

TypeHachageMD5 MD5Chaine(ChaineVue AChaine) { return MD5Chaines(AChaine, ChaineVue()); }

TypeHachageMD5 MD5Chaines(ChaineVue APremiere, ChaineVue ASeconde) {
  HachageDetenu detenu{CreerHachage(kAlgorithmeMD5)};
  // Texts are read in pieces through a buffer on the stack: an answer of a
  // few hundred kilobytes is neither copied whole nor allocated for.
  char utf8[3 * kTailleMorceauTexte];
  const auto hacherMorceau = [&](ChaineVue AMorceau) {
    const char* fin = EcrireUtf8(AMorceau, utf8);
    if (!HacherDonneesCrypto(detenu.Hachage, utf8, static_cast<size_t>(fin - utf8))) LeverEchecHachage();
  };
  const auto hacherTexte = [&](ChaineVue ATexte) {
    while (!ATexte.empty()) {
      size_t taille = std::min(ATexte.size(), kTailleMorceauTexte);
      // A pair of surrogates is encoded whole, in the next piece.
      if (taille < ATexte.size() && EstSurrogatHaut(ATexte[taille - 1])) --taille;
      hacherMorceau(ATexte.substr(0, taille));
      ATexte.remove_prefix(taille);
    }
  };
  if (!APremiere.empty() && !ASeconde.empty() && EstSurrogatHaut(APremiere.back()) &&
      EstSurrogatBas(ASeconde.front())) {
    // The pair the two texts make where they meet.
    hacherTexte(APremiere.substr(0, APremiere.size() - 1));
    const Char paire[2] = {APremiere.back(), ASeconde.front()};
    hacherMorceau(ChaineVue(paire, 2));
    hacherTexte(ASeconde.substr(1));
  } else {
    hacherTexte(APremiere);
    hacherTexte(ASeconde);
  }
  TypeHachageMD5 hachage;
  LireValeur(detenu.Hachage, hachage.size(), hachage.data());
  return hachage;
}

TypeHachageMD5 MD5Flux(TStream& AFlux) {
  TypeHachageMD5 hachage;
  HacherFlux(kAlgorithmeMD5, AFlux, hachage.data(), hachage.size());
  return hachage;
}

TypeHachageSHA256 SHA256Buffer(const void* ABuffer, size_t ATaille) {
  TypeHachageSHA256 hachage;
  Hacher(kAlgorithmeSHA256, ABuffer, ATaille, hachage.size(), hachage.data());
  return hachage;
}

TypeHachageSHA256 SHA256Chaine(ChaineVue AChaine) {
  const std::string utf8 = VersUtf8(AChaine);
  return SHA256Buffer(utf8.data(), utf8.size());
}

Chaine MD5EnHexa(const TypeHachageMD5& AHachage) {
  return Cryptage::BinaireEnHexa(AHachage.data(), static_cast<int32_t>(AHachage.size()));
}

Chaine SHA256EnHexa(const TypeHachageSHA256& AHachage) {
  return Cryptage::BinaireEnHexa(AHachage.data(), static_cast<int32_t>(AHachage.size()));
}

TypeHachageSHA256 HexaEnSHA256(ChaineVue AHexa) {
  TypeHachageSHA256 hachage{};
  Cryptage::HexaEnBinaire(AHexa, hachage.data(), static_cast<int32_t>(hachage.size()));
  return hachage;
}

bool MD5Egaux(const TypeHachageMD5& AHachage1, const TypeHachageMD5& AHachage2) { return AHachage1 == AHachage2; }

bool MD5Differents(const TypeHachageMD5& AHachage1, const TypeHachageMD5& AHachage2) {
  return AHachage1 != AHachage2;
}

bool SHA256Egaux(const TypeHachageSHA256& AHachage1, const TypeHachageSHA256& AHachage2) {
  return AHachage1 == AHachage2;
}

}  // namespace Hachage
