#include "web/RequeteHttpIdentification.h"

#include "base/BaseXiVlm.h"
#include "domain/VlmMaitreDeStage.h"
#include "domain/VlmProfesseur.h"
#include "foundation/LoginCrypte.h"
#include "foundation/MotDePasseCrypte.h"
#include "http/HttpChaine.h"
#include "platform/Chaines.h"
#include "queries/Requetes_AuthentifiantEleve.h"
#include "queries/Requetes_AuthentifiantInspecteur.h"
#include "queries/Requetes_AuthentifiantMaitreDeStage.h"
#include "queries/Requetes_AuthentifiantPersonnel.h"
#include "queries/Requetes_AuthentifiantResponsable.h"
#include "tables/people/TableTrv_Authentifiant.h"
#include "web/CryptageInternet.h"
#include "web/VlmHttpEnt.h"
#include "web/XmlUtilitaireProduit.h"

MK_DEFINIR_CLASSE(TRequeteHttpIdentification, TConteneurHttp, nullptr)

namespace {

constexpr Char kPrefixeJeton[] = u"ConnexionENT";
constexpr Char kSeparateurJeton[] = u"&&";
constexpr int32_t kLongueurCleAleatoire = 16;

// The token number the value names: the whole value through CAS, else what
// follows "ConnexionENT&&"; 0 for none.
uint32_t NumeroJeton(const Chaine& AValeur, bool AAuthentificationCAS) {
  if (AAuthentificationCAS) return _THttpChaine::StringToCardinal(AValeur);
  const size_t separateur = AValeur.find(kSeparateurJeton);
  if (separateur == Chaine::npos || ChaineVue(AValeur).substr(0, separateur) != ChaineVue(kPrefixeJeton)) return 0;
  return _THttpChaine::StringToCardinal(AValeur.substr(separateur + 2));
}

}  // namespace

bool TRequeteHttpIdentification::EspaceAvecUtilisateurs(TypeGenreEspace AGenreEspace) {
  return (AGenreEspace >= Espace_Professeur && AGenreEspace <= Mobile_Professeur) ||
         AGenreEspace == Espace_Etablissement;
}

uint32_t TRequeteHttpIdentification::UtilisateurDeLogin(TBaseXiVlm& ABase, TypeGenreEspace AGenreEspace,
                                                        const TypeLoginCrypte& ALogin) {
  switch (AGenreEspace) {
    case Espace_Professeur:
    case Mobile_Professeur:
      return TProfesseur::GetArticleNumeroParLogin(ALogin);
    case Espace_Parent:
    case Mobile_Parent:
      return ABase.RequetesAuthentifiantResponsable()->IndividuDIdentifiant(ALogin);
    case Espace_Eleve:
    case Mobile_Eleve:
      return ABase.RequetesAuthentifiantEleve()->IndividuDIdentifiant(ALogin);
    case Espace_Entreprise:
      return TMaitreDeStage::GetArticleNumeroParLogin(ALogin);
    case Espace_Academie:
      return ABase.RequetesAuthentifiantInspecteur()->IndividuDIdentifiant(ALogin);
    case Espace_Etablissement:
      return ABase.RequetesAuthentifiantPersonnel()->IndividuDIdentifiant(ALogin);
    default:
      return 0;
  }
}

Chaine TRequeteHttpIdentification::MotDePasseUtilisateur(TBaseXiVlm& ABase, TypeGenreEspace AGenreEspace,
                                                         uint32_t ANumeroUtilisateur) {
  if (ANumeroUtilisateur == 0) return Chaine();
  TypeMotDePasseCrypte motDePasse{};
  switch (AGenreEspace) {
    case Espace_Professeur:
    case Mobile_Professeur:
      motDePasse = TProfesseur::GetMotDePasse(ANumeroUtilisateur);
      break;
    case Espace_Parent:
    case Mobile_Parent:
      ABase.RequetesAuthentifiantResponsable()->MotDePassePropre(ANumeroUtilisateur, motDePasse);
      break;
    case Espace_Eleve:
    case Mobile_Eleve:
      ABase.RequetesAuthentifiantEleve()->MotDePassePropre(ANumeroUtilisateur, motDePasse);
      break;
    case Espace_Entreprise: {
      TypeAuthentifiant authentifiant{};
      ABase.RequetesAuthentifiantMaitreDeStage()->AuthentifiantPropre(ANumeroUtilisateur, authentifiant);
      motDePasse = authentifiant.MotDePasse;
      break;
    }
    case Espace_Academie:
      ABase.RequetesAuthentifiantInspecteur()->MotDePassePropre(ANumeroUtilisateur, motDePasse);
      break;
    case Espace_Etablissement:
      ABase.RequetesAuthentifiantPersonnel()->MotDePassePropre(ANumeroUtilisateur, motDePasse);
      break;
    default:
      return Chaine();
  }
  return motDePasse.GetMotDePasse();
}

bool TRequeteHttpIdentification::EstJetonDeLEspace(uint32_t ANumeroJeton, TypeGenreEspace AGenreEspace) {
  switch (AGenreEspace) {
    case Espace_Professeur:
    case Mobile_Professeur:
      return VlmHttpEnt::EstJetonProfesseur(ANumeroJeton);
    case Espace_Parent:
    case Mobile_Parent:
      return VlmHttpEnt::EstJetonResponsable(ANumeroJeton);
    case Espace_Eleve:
    case Mobile_Eleve:
      return VlmHttpEnt::EstJetonEleve(ANumeroJeton);
    case Espace_Entreprise:
      return VlmHttpEnt::EstJetonMaitreDeStage(ANumeroJeton);
    case Espace_Academie:
      return VlmHttpEnt::EstJetonInspecteur(ANumeroJeton);
    case Espace_Etablissement:
      return VlmHttpEnt::EstJetonPersonnel(ANumeroJeton);
    default:
      return false;
  }
}

Chaine TRequeteHttpIdentification::Cle(ChaineVue ATexte) { return AnsiLowerCase(ATexte); }

bool TRequeteHttpIdentification::Identifier(const IXMLNode& ANoeud, const IXMLNode& ANoeudParametres,
                                            const Chaine&, bool AAuthentificationCAS,
                                            uint32_t& ANumeroConnexionENT, uint32_t& ANumeroUtilisateur,
                                            const Chaine& AChallenge, TypeGenreEspace AGenreEspace) {
  ANumeroConnexionENT = 0;
  ANumeroUtilisateur = 0;
  if (!EspaceAvecUtilisateurs(AGenreEspace)) return false;
  const TXmlUtilitaireProduit utilitaire;
  Chaine identifiant;
  utilitaire.GetString(identifiant, ANoeudParametres, u"Identifiant");

  Chaine cle;
  const uint32_t jeton = NumeroJeton(identifiant, AAuthentificationCAS);
  if (jeton != 0 && VlmHttpEnt::JetonValide(jeton) && EstJetonDeLEspace(jeton, AGenreEspace)) {
    ANumeroConnexionENT = jeton;
    ANumeroUtilisateur = VlmHttpEnt::UtilisateurDuJeton(jeton);
    cle = Cle(VlmHttpEnt::TexteDuJeton(jeton));
  } else {
    TypeLoginCrypte login{};
    login.SetLogin(identifiant);
    ANumeroUtilisateur = UtilisateurDeLogin(*FBaseXiVlm, AGenreEspace, login);
    if (ANumeroUtilisateur != 0) cle = Cle(MotDePasseUtilisateur(*FBaseXiVlm, AGenreEspace, ANumeroUtilisateur));
  }
  // Nobody: a key no password gives, so that nothing tells the login is
  // unknown.
  if (ANumeroUtilisateur == 0) cle = TCryptageInternet::GenererAleas(kLongueurCleAleatoire);
  utilitaire.CreerNoeud(ANoeud, u"Challenge", -1,
                        CrypterSelonGenreCryptage(AChallenge, cle, true, GenreCryptage_AES));
  return true;
}
