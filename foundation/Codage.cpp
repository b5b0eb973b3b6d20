#include "foundation/Codage.h"

#include <array>

#include "foundation/CryptographieMS.h"
#include "platform/Crypto.h"

MK_DEFINIR_CLASSE(TCustomCodage, TClasseNonInstanciable, nullptr)

namespace {

// Hands out characters of an alphabet drawn from random bytes. A byte at or
// above the largest multiple of the alphabet's length is thrown away, so that
// every character is as likely as any other.
class TTirage {
 public:
  explicit TTirage(ChaineVue AAlphabet)
      : FAlphabet(AAlphabet), FLimite(256 - 256 % static_cast<unsigned>(AAlphabet.size())) {}
  ~TTirage() { EffacerMemoireCrypto(FOctets.data(), FOctets.size()); }
  TTirage(const TTirage&) = delete;
  TTirage& operator=(const TTirage&) = delete;

  char16_t Suivant() {
    for (;;) {
      if (FPosition == FOctets.size()) {
        if (!GenererAleatoireCrypto(TSingletonCryptographieMS::GetContexte(), FOctets.data(), FOctets.size()))
          LeverEchecChiffrement();
        FPosition = 0;
      }
      const unsigned octet = FOctets[FPosition++];
      if (octet < FLimite) return FAlphabet[octet % FAlphabet.size()];
    }
  }

 private:
  const ChaineVue FAlphabet;
  const unsigned FLimite;
  std::array<uint8_t, 64> FOctets{};
  size_t FPosition = FOctets.size();
};

}  // namespace

Chaine TCustomCodage::GetRandomString(int32_t ANombreCaracteres, bool ASansRepetition, bool AAvecChiffres,
                                      bool AMelangerMinEtMaj) {
  Chaine alphabet = u"ABCDEFHJKMNPQRSTUVWXYZ";
  if (AAvecChiffres) alphabet += u"2345789";
  if (AMelangerMinEtMaj) alphabet += u"abcdefhjkmnpqrstuvwxyz";
  Chaine resultat;
  if (alphabet.empty() || ANombreCaracteres <= 0) return resultat;
  const bool sansRepetition = ASansRepetition && static_cast<size_t>(ANombreCaracteres) < alphabet.size();
  TTirage tirage(alphabet);
  resultat.reserve(static_cast<size_t>(ANombreCaracteres));
  while (resultat.size() < static_cast<size_t>(ANombreCaracteres)) {
    char16_t caractere = tirage.Suivant();
    while (sansRepetition && resultat.find(caractere) != Chaine::npos) caractere = tirage.Suivant();
    resultat += caractere;
  }
  return resultat;
}

Chaine TCustomCodage::GetRandomStringDAlphabet(ChaineVue AAlphabet, int32_t ANombreCaracteres) {
  Chaine resultat;
  if (AAlphabet.empty() || AAlphabet.size() > 256 || ANombreCaracteres <= 0) return resultat;
  TTirage tirage(AAlphabet);
  resultat.reserve(static_cast<size_t>(ANombreCaracteres));
  while (resultat.size() < static_cast<size_t>(ANombreCaracteres)) resultat += tirage.Suivant();
  return resultat;
}
