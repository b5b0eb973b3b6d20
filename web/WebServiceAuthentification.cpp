#include "web/WebServiceAuthentification.h"

#include "platform/Base64.h"
#include "platform/Chaines.h"
#include "platform/Crypto.h"
#include "web/SvcWConnexion.h"

namespace {

// The uri of the service, for a client that sends none.
constexpr char16_t kUriServiceAuthentification[] = u"/IJvSvcWPage";

}  // namespace

TWebServiceAuthentification::TWebServiceAuthentification(const Chaine& AIdentifiant,
                                                         TypeAuthentification ATypeAuthentification,
                                                         const Chaine& ARealm, const TypeMotDePasseCrypte& AMotDePasse,
                                                         TAuthentificationDigest::THorloge AHorloge)
    : FIdentifiant(AIdentifiant),
      FMotDePasse(AMotDePasse),
      FTypeAuthentification(ATypeAuthentification),
      FRealm(ARealm),
      FHorloge(std::move(AHorloge)) {
  if (FTypeAuthentification == TypeAuthentification::AuthDigest)
    FDigest = std::make_unique<TAuthentificationDigest>(FIdentifiant, FRealm, kUriServiceAuthentification, FHorloge);
}

TWebServiceAuthentification::~TWebServiceAuthentification() = default;

void TWebServiceAuthentification::SetIdentifiant(const Chaine& AIdentifiant) {
  FIdentifiant = AIdentifiant;
  // Challenges sent for another identifier are not answerable any more.
  if (FDigest) FDigest = std::make_unique<TAuthentificationDigest>(FIdentifiant, FRealm, kUriServiceAuthentification, FHorloge);
}

TXiDemandeAuthentification* TWebServiceAuthentification::TableDemandeAuthentification() const {
  return FDigest ? &FDigest->TableDemandeAuthentification() : nullptr;
}

uint8_t TWebServiceAuthentification::VerifieBasic(const Chaine& AAutorisation) const {
  std::string clair = VersAnsi(FIdentifiant + u":" + FMotDePasse.GetMotDePasse());
  const Chaine attendu = u"Basic " + DepuisUtf8(EncoderBase64(clair));
  EffacerMemoireCrypto(clair.data(), clair.size());
  return attendu == Trim(AAutorisation) ? VerdictAccepte : VerdictReponseFausse;
}

uint8_t TWebServiceAuthentification::VerifieAuthentification(TSvcWConnexion& AConnexion) {
  const Chaine autorisation = AConnexion.ValeurEntete(u"Authorization");
  switch (FTypeAuthentification) {
    case TypeAuthentification::AuthBasic:
      return VerifieBasic(autorisation);
    case TypeAuthentification::AuthDigest: {
      Chaine motDePasse = FMotDePasse.GetMotDePasse();
      const uint8_t verdict = FDigest->Verifier(autorisation, u"POST", motDePasse);
      EffacerMemoireCrypto(motDePasse.data(), motDePasse.size() * sizeof(Char));
      return verdict;
    }
    case TypeAuthentification::AuthAucune:
      break;
  }
  return VerdictReponseFausse;
}

void TWebServiceAuthentification::DemandeAuthentification(TSvcWConnexion& AConnexion, uint8_t AMotif) {
  if (FTypeAuthentification == TypeAuthentification::AuthBasic)
    AConnexion.DemanderBasic(FRealm);
  else if (FTypeAuthentification == TypeAuthentification::AuthDigest)
    AConnexion.DemanderDigest(FDigest->NouveauChallenge(AMotif == VerdictChallengePerime), AMotif);
}
