#include "foundation/ChiffreurRC4.h"

#include <cstring>
#include <string>

#include "foundation/Hachage.h"
#include "platform/Crypto.h"

MK_DEFINIR_CLASSE(TChiffreurRC4, TObject, nullptr)

TChiffreurRC4::TChiffreurRC4(const TypeCleChiffrement& ACle) : FCle(ImporterCleChiffrement(kAlgorithmeRC4, ACle)) {}

TChiffreurRC4::TChiffreurRC4(ChaineVue ACle) : TChiffreurRC4(Hachage::MD5Chaine(ACle)) {}

TChiffreurRC4::TChiffreurRC4() : FCle(GenererCleChiffrement(kAlgorithmeRC4)) {}

TChiffreurRC4::~TChiffreurRC4() { DetruireCleCrypto(FCle); }

void TChiffreurRC4::Chiffrer(const void* AAChiffrer, int32_t ATailleAChiffrer, int32_t ATailleChiffre,
                             void* AChiffre) {
  // Checked before the copy: a smaller output buffer would be overrun.
  if (ATailleAChiffrer < 0 || ATailleChiffre != ATailleAChiffrer) LeverEchecChiffrementTaille();
  if (ATailleAChiffrer > 0) std::memmove(AChiffre, AAChiffrer, static_cast<size_t>(ATailleAChiffrer));
  auto taille = static_cast<uint32_t>(ATailleAChiffrer);
  if (!ChiffrerCrypto(FCle, true, AChiffre, taille, static_cast<uint32_t>(ATailleChiffre))) LeverEchecChiffrement();
  if (taille != static_cast<uint32_t>(ATailleChiffre)) LeverEchecChiffrementTaille();
}

std::vector<uint8_t> TChiffreurRC4::Chiffrer(const void* AAChiffrer, int32_t ATailleAChiffrer) {
  if (ATailleAChiffrer < 0) LeverEchecChiffrementTaille();
  std::vector<uint8_t> chiffre(static_cast<size_t>(ATailleAChiffrer));
  Chiffrer(AAChiffrer, ATailleAChiffrer, ATailleAChiffrer, chiffre.data());
  return chiffre;
}

std::vector<uint8_t> TChiffreurRC4::Chiffrer(const std::vector<uint8_t>& AAChiffrer) {
  if (AAChiffrer.size() > static_cast<size_t>(INT32_MAX)) LeverEchecChiffrementTaille();
  return Chiffrer(AAChiffrer.data(), static_cast<int32_t>(AAChiffrer.size()));
}

std::vector<uint8_t> TChiffreurRC4::Chiffrer(ChaineVue AAChiffrer) {
  std::string utf8 = VersUtf8(AAChiffrer);
  if (utf8.size() > static_cast<size_t>(INT32_MAX)) LeverEchecChiffrementTaille();
  std::vector<uint8_t> chiffre = Chiffrer(utf8.data(), static_cast<int32_t>(utf8.size()));
  EffacerMemoireCrypto(utf8.data(), utf8.size());
  return chiffre;
}

bool TChiffreurRC4::TryDechiffrer(const void* ASource, void* ADestination, int32_t ATaille) {
  if (ATaille < 0) return false;
  if (ATaille > 0) std::memmove(ADestination, ASource, static_cast<size_t>(ATaille));
  auto taille = static_cast<uint32_t>(ATaille);
  return DechiffrerCrypto(FCle, true, ADestination, taille) && taille == static_cast<uint32_t>(ATaille);
}

std::vector<uint8_t> TChiffreurRC4::Dechiffrer(const void* ADechiffrer, int32_t ATaille) {
  if (ATaille < 0) LeverEchecChiffrementTaille();
  std::vector<uint8_t> dechiffre(static_cast<size_t>(ATaille));
  if (!TryDechiffrer(ADechiffrer, dechiffre.data(), ATaille)) LeverEchecChiffrement();
  return dechiffre;
}

std::vector<uint8_t> TChiffreurRC4::Dechiffrer(const std::vector<uint8_t>& ADechiffrer) {
  if (ADechiffrer.size() > static_cast<size_t>(INT32_MAX)) LeverEchecChiffrementTaille();
  return Dechiffrer(ADechiffrer.data(), static_cast<int32_t>(ADechiffrer.size()));
}

TypeCleChiffrement TChiffreurRC4::Cle() const { return ExporterCleChiffrement(FCle); }
