#include "foundation/ChiffreurAES128.h"

#include <cstring>
#include <string>

#include "foundation/Hachage.h"
#include "platform/Crypto.h"

MK_DEFINIR_CLASSE(TChiffreurAES128, TObject, nullptr)

TChiffreurAES128::TChiffreurAES128(const TypeCleChiffrement& ACle, uint32_t AMode)
    : FCle(ImporterCleChiffrement(kAlgorithmeAES128, ACle)) {
  AffecterMode(AMode);
}

TChiffreurAES128::TChiffreurAES128(ChaineVue ACle, uint32_t AMode)
    : TChiffreurAES128(Hachage::MD5Chaine(ACle), AMode) {}

TChiffreurAES128::TChiffreurAES128(uint32_t AMode) : FCle(GenererCleChiffrement(kAlgorithmeAES128)) {
  AffecterMode(AMode);
}

TChiffreurAES128::~TChiffreurAES128() { DetruireCleCrypto(FCle); }

void TChiffreurAES128::AffecterMode(uint32_t AMode) {
  const uint8_t mode[4] = {static_cast<uint8_t>(AMode), static_cast<uint8_t>(AMode >> 8),
                           static_cast<uint8_t>(AMode >> 16), static_cast<uint8_t>(AMode >> 24)};
  if (!EcrireParametreCleCrypto(FCle, kParametreCleMode, mode, sizeof mode)) {
    // The constructor fails: the key would otherwise be left behind.
    DetruireCleCrypto(FCle);
    FCle = nullptr;
    LeverEchecChiffrement();
  }
}

TypeVecteurInitialisation TChiffreurAES128::GenererVecteurInitialisation() {
  TypeVecteurInitialisation vecteur;
  if (!GenererAleatoireCrypto(TSingletonCryptographieMS::GetContexte(), vecteur.data(), vecteur.size()))
    LeverEchecChiffrement();
  return vecteur;
}

int32_t TChiffreurAES128::TailleAvecPadding(int32_t ATailleSansPadding) { return (ATailleSansPadding | 15) + 1; }

int32_t TChiffreurAES128::TailleAvecPaddingMaison(int32_t ATaille) { return (ATaille + 15) & ~15; }

void TChiffreurAES128::Chiffrer(const void* AAChiffrer, int32_t ATailleAChiffrer, int32_t ATailleChiffre,
                                void* AChiffre) {
  if (ATailleAChiffrer < 0 || ATailleAChiffrer > INT32_MAX - 16 ||
      ATailleChiffre != TailleAvecPadding(ATailleAChiffrer))
    LeverEchecChiffrementTaille();
  if (ATailleAChiffrer > 0) std::memmove(AChiffre, AAChiffrer, static_cast<size_t>(ATailleAChiffrer));
  auto taille = static_cast<uint32_t>(ATailleAChiffrer);
  if (!ChiffrerCrypto(FCle, true, AChiffre, taille, static_cast<uint32_t>(ATailleChiffre))) LeverEchecChiffrement();
  if (taille != static_cast<uint32_t>(ATailleChiffre)) LeverEchecChiffrementTaille();
}

std::vector<uint8_t> TChiffreurAES128::Chiffrer(const void* AAChiffrer, int32_t ATailleAChiffrer) {
  if (ATailleAChiffrer < 0 || ATailleAChiffrer > INT32_MAX - 16) LeverEchecChiffrementTaille();
  std::vector<uint8_t> chiffre(static_cast<size_t>(TailleAvecPadding(ATailleAChiffrer)));
  Chiffrer(AAChiffrer, ATailleAChiffrer, static_cast<int32_t>(chiffre.size()), chiffre.data());
  return chiffre;
}

std::vector<uint8_t> TChiffreurAES128::Chiffrer(const std::vector<uint8_t>& AAChiffrer) {
  if (AAChiffrer.size() > static_cast<size_t>(INT32_MAX)) LeverEchecChiffrementTaille();
  return Chiffrer(AAChiffrer.data(), static_cast<int32_t>(AAChiffrer.size()));
}

std::vector<uint8_t> TChiffreurAES128::Chiffrer(ChaineVue AAChiffrer) {
  std::string utf8 = VersUtf8(AAChiffrer);
  if (utf8.size() > static_cast<size_t>(INT32_MAX)) LeverEchecChiffrementTaille();
  std::vector<uint8_t> chiffre = Chiffrer(utf8.data(), static_cast<int32_t>(utf8.size()));
  EffacerMemoireCrypto(utf8.data(), utf8.size());
  return chiffre;
}

bool TChiffreurAES128::TryDechiffrer(const void* ADechiffrer, void* ADechiffre, int32_t& ATailleDechiffre,
                                     int32_t ATailleBuffers) {
  ATailleDechiffre = 0;
  if (ATailleBuffers < 0) return false;
  if (ATailleBuffers > 0) std::memmove(ADechiffre, ADechiffrer, static_cast<size_t>(ATailleBuffers));
  auto taille = static_cast<uint32_t>(ATailleBuffers);
  if (!DechiffrerCrypto(FCle, true, ADechiffre, taille)) return false;
  ATailleDechiffre = static_cast<int32_t>(taille);
  return true;
}

std::vector<uint8_t> TChiffreurAES128::Dechiffrer(const void* ADechiffrer, int32_t ATaille) {
  if (ATaille < 0) LeverEchecChiffrementTaille();
  std::vector<uint8_t> dechiffre(static_cast<size_t>(ATaille));
  int32_t taille = 0;
  if (!TryDechiffrer(ADechiffrer, dechiffre.data(), taille, ATaille)) LeverEchecChiffrement();
  dechiffre.resize(static_cast<size_t>(taille));
  return dechiffre;
}

std::vector<uint8_t> TChiffreurAES128::Dechiffrer(const std::vector<uint8_t>& ADechiffrer) {
  if (ADechiffrer.size() > static_cast<size_t>(INT32_MAX)) LeverEchecChiffrementTaille();
  return Dechiffrer(ADechiffrer.data(), static_cast<int32_t>(ADechiffrer.size()));
}

void TChiffreurAES128::TraiterPaddingMaison(bool AChiffrer, void* ADonnees, int32_t ATailleDonnees) {
  if (ATailleDonnees < 0 || ATailleDonnees % 16 != 0) LeverEchecChiffrementTaille();
  auto taille = static_cast<uint32_t>(ATailleDonnees);
  const bool reussi = AChiffrer ? ChiffrerCrypto(FCle, false, ADonnees, taille, taille)
                                : DechiffrerCrypto(FCle, false, ADonnees, taille);
  if (!reussi) LeverEchecChiffrement();
  if (taille != static_cast<uint32_t>(ATailleDonnees)) LeverEchecChiffrementTaille();
}

void TChiffreurAES128::ChiffrerPaddingMaison(void* ADonnees, int32_t ATailleDonnees) {
  TraiterPaddingMaison(true, ADonnees, ATailleDonnees);
}

void TChiffreurAES128::DechiffrerPaddingMaison(void* ADonnees, int32_t ATailleDonnees) {
  TraiterPaddingMaison(false, ADonnees, ATailleDonnees);
}

TypeCleChiffrement TChiffreurAES128::Cle() const { return ExporterCleChiffrement(FCle); }

uint32_t TChiffreurAES128::Mode() const {
  uint8_t mode[8];
  uint32_t taille = sizeof mode;
  if (!LireParametreCleCrypto(FCle, kParametreCleMode, mode, taille)) LeverEchecChiffrement();
  if (taille != 4) LeverEchecChiffrementTaille();
  return static_cast<uint32_t>(mode[0]) | static_cast<uint32_t>(mode[1]) << 8 |
         static_cast<uint32_t>(mode[2]) << 16 | static_cast<uint32_t>(mode[3]) << 24;
}

TypeVecteurInitialisation TChiffreurAES128::VecteurInitialisation() const {
  uint8_t vecteur[32];
  uint32_t taille = sizeof vecteur;
  if (!LireParametreCleCrypto(FCle, kParametreCleIV, vecteur, taille)) LeverEchecChiffrement();
  TypeVecteurInitialisation resultat;
  if (taille != resultat.size()) LeverEchecChiffrementTaille();
  std::memcpy(resultat.data(), vecteur, resultat.size());
  return resultat;
}

void TChiffreurAES128::SetVecteurInitialisation(const TypeVecteurInitialisation& AVecteur) {
  if (!EcrireParametreCleCrypto(FCle, kParametreCleIV, AVecteur.data(), AVecteur.size())) LeverEchecChiffrement();
}
