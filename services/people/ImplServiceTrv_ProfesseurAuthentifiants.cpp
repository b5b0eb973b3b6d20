// The teachers' service: a teacher's four credentials (his own login, the
// regional workspace login, the CAS identity and the offline grade-book
// login), their logins and passwords, and his web account (last connection,
// failed attempts, the web client's parameters). The credential rows change
// only through the credentials service; logins and passwords pass here as
// the hexadecimal text of their scrambled bytes (the workspace login in
// clear), decoded before anything changes. None of them is put in a
// journal, a trace or a message: the refusals name the teacher's table
// only, and the conversion error no text.
#include <algorithm>
#include <cmath>
#include <limits>

#include "base/BaseXiTrv.h"
#include "foundation/LoginCrypte.h"
#include "foundation/MotDePasseCrypte.h"
#include "link/ResultatsServices.h"
#include "platform/DateHeure.h"
#include "platform/Exceptions.h"
#include "platform/Ressources.h"
#include "queries/Requetes_AuthentifiantProfesseur.h"
#include "services/framework/Archetypes.h"
#include "services/framework/DetenteursCoordonneesAuthentifiants.h"
#include "services/interfaces/ServiceTrv_Authentifiant.h"
#include "services/people/ImplServiceTrv_Professeur.h"
#include "tables/people/TableTrv_Authentifiant.h"
#include "tables/people/TableTrv_Professeur.h"

// A namespace of its own: the sources of a layer are compiled in batches.
namespace ProfesseurAuthentifiants {

const TResourceString rsGenreAuthentifiantProfesseurInvalide{
    "services.GenreAuthentifiantProfesseurInvalide",
    u"Un professeur n'a pas d'identifiant de ce genre : aucun authentifiant n'est créé"};

// A password field holds 12 characters and cuts a longer one: drawing more
// would change nothing stored, and a size from a remote caller must not
// decide how much the server allocates.
constexpr uint32_t cLongueurMaxMotDePasse = 12;

// The web account's failed-login counters: ten days, then the total.
constexpr size_t cJoursTentatives = 10;
constexpr size_t cTotalTentatives = 10;

// The first characters of the web parameters hold the last connection.
constexpr size_t cLongueurDerniereConnexion = 19;

// The teacher's credential field of the genre.
uint32_t& Champ(TypeProfesseur& AProfesseur, TypeGenreAuthentifiant AGenre) {
  switch (AGenre) {
    case GAut_Tarvik: return AProfesseur.NumeroAuthentifiant;
    case GAut_ENT: return AProfesseur.NumeroAuthentifiantENT;
    case GAut_CAS: return AProfesseur.NumeroAuthentifiantCAS;
    case GAut_Tessarin: return AProfesseur.NumeroAuthentifiantTessarin;
  }
  throw EArgumentInvalide(LoadResString(rsGenreAuthentifiantProfesseurInvalide));
}

TypeProfesseur Lire(TServiceLocal& AService, uint32_t ANumeroProfesseur) {
  TypeProfesseur professeur;
  AService.BaseTrv().XiProfesseur()->LireArticle(ANumeroProfesseur, professeur);
  return professeur;
}

// The teacher's live credential of the genre; "Modification impossible"
// when he has none.
uint32_t Existant(TServiceLocal& AService, TypeProfesseur& AProfesseur, TypeGenreAuthentifiant AGenre) {
  const uint32_t numero = Champ(AProfesseur, AGenre);
  TBaseXiTrv& base = AService.BaseTrv();
  if (!base.XiAuthentifiant()->ArticleExiste(numero))
    TServicesBase::LeverResultatModificationImpossible(base.XiProfesseur());
  return numero;
}

// A workspace login or credential of his own replaces the identity the CAS
// server gave him: his CAS credential goes (the credentials service has his
// CAS number cleared first, through AffecterAuthentifiantInitialDeGenre).
void SupprimerCAS(TServiceLocal& AService, const TypeProfesseur& AProfesseur) {
  if (AService.BaseTrv().XiAuthentifiant()->ArticleExiste(AProfesseur.NumeroAuthentifiantCAS))
    AService.Service<IServiceAuthentifiant>()->Supprimer(AProfesseur.NumeroAuthentifiantCAS);
}

// The password of the teacher's live credential of the genre and whether it
// is hidden, in one transaction; "Modification impossible" before anything
// when he has no such credential.
void ModifierMotDePasseDeGenre(TServiceLocal& AService, uint32_t ANumeroProfesseur, TypeGenreAuthentifiant AGenre,
                               const TypeMotDePasseCrypte& AMotDePasse, bool AMasquerLeMot) {
  TypeProfesseur professeur = Lire(AService, ANumeroProfesseur);
  const uint32_t authentifiant = Existant(AService, professeur, AGenre);
  AService.DansTransaction([&] {
    const IPtr<IServiceAuthentifiant> authentifiants = AService.Service<IServiceAuthentifiant>();
    authentifiants->ModifierMotDePasseEnHexa(authentifiant, AMotDePasse.EnHexa());
    authentifiants->ModifierMasquerMotDePasse(authentifiant, AMasquerLeMot);
  });
}

// The login AMode makes of the teacher's names for the genre.
TypeLoginCrypte LoginGenere(TServiceLocal& AService, uint32_t ANumeroProfesseur, TypeModeCalculLogin AMode,
                            TypeGenreAuthentifiant AGenre) {
  TypeLoginCrypte login{};
  AService.BaseTrv().RequetesAuthentifiantProfesseur()->GenererIdentifiantIndividu(ANumeroProfesseur, AMode, AGenre,
                                                                                   login);
  return login;
}

// A random password of ATaille characters (at most what the field holds).
TypeMotDePasseCrypte MotDePasseAleatoire(TServiceLocal& AService, uint32_t ATaille) {
  TypeMotDePasseCrypte motDePasse{};
  AService.BaseTrv().RequetesAuthentifiantProfesseur()->ChaineAleatoire(
      static_cast<int32_t>(std::min(ATaille, cLongueurMaxMotDePasse)), motDePasse);
  return motDePasse;
}

// The day counters moved ADecalage days towards the older end: those pushed
// past the tenth day dropped, the newest days left empty. The total is not
// a day and stays.
void VieillirTentatives(TypeTableauTentativeConnexionCompte& ATentatives, int64_t ADecalage) {
  const size_t decalage = static_cast<size_t>(std::min<int64_t>(ADecalage, cJoursTentatives));
  for (size_t jour = cJoursTentatives; jour-- > decalage;) ATentatives[jour] = ATentatives[jour - decalage];
  for (size_t jour = 0; jour < decalage; ++jour) ATentatives[jour] = 0;
}

// One more failure: a counter that is full stays full rather than wrap to
// nothing, which would read as an account nobody tried.
void Compter(uint16_t& ACompteur) {
  if (ACompteur < std::numeric_limits<uint16_t>::max()) ++ACompteur;
}

// "dd/mm/yyyy hh:nn:ss", or "dd/mm/yyyy" at midnight to the second, the
// separators fixed whatever the settings.
Chaine TexteDerniereConnexion(TDateTime ADate) {
  int heures = 0;
  int minutes = 0;
  int secondes = 0;
  int millisecondes = 0;
  DecodeTime(ADate, heures, minutes, secondes, millisecondes);
  const bool avecHeure = heures != 0 || minutes != 0 || secondes != 0;
  return FormatDateTime(avecHeure ? u"dd'/'mm'/'yyyy' 'hh':'nn':'ss" : u"dd'/'mm'/'yyyy", ADate);
}

}  // namespace ProfesseurAuthentifiants

// ---- Credentials made for a teacher

void TServiceProfesseur::CreerAuthentifiantDeGenre(TypeProfesseur& AProfesseur, TypeGenreAuthentifiant AGenre) {
  uint32_t& champ = ProfesseurAuthentifiants::Champ(AProfesseur, AGenre);
  // His CAS identity only the CAS server gives (ModifierLoginCAS).
  if (AGenre == GAut_CAS) {
    champ = 0;
    return;
  }
  champ = CreerAuthentifiantInitial(*Service<IServiceAuthentifiant>(), *BaseTrv().RequetesAuthentifiantProfesseur(),
                                    AGenre, AProfesseur.Nom, AProfesseur.Prenom);
}

void TServiceProfesseur::CompleterAuthentifiants(TypeProfesseur& AProfesseur) {
  const TXiAuthentifiant& authentifiants = *BaseTrv().XiAuthentifiant();
  for (const TypeGenreAuthentifiant genre : {GAut_Tarvik, GAut_ENT, GAut_Tessarin})
    if (!authentifiants.ArticleExiste(ProfesseurAuthentifiants::Champ(AProfesseur, genre)))
      CreerAuthentifiantDeGenre(AProfesseur, genre);
}

void TServiceProfesseur::AffecterAuthentifiantInitialDeGenre(uint32_t ANumeroProfesseur,
                                                             TypeGenreAuthentifiant AGenreAuthentifiant) {
  // The credential the field held is left alone: the credentials service
  // calls this on its holders before it deletes it.
  TypeProfesseur professeur = ProfesseurAuthentifiants::Lire(*this, ANumeroProfesseur);
  DansTransaction([&] {
    CreerAuthentifiantDeGenre(professeur, AGenreAuthentifiant);
    Ecriture(Xi(), ANumeroProfesseur, professeur);
  });
}

// ---- Own login and password

void TServiceProfesseur::ModifierLoginPropre(uint32_t ANumeroProfesseur, const TypeLoginCrypte& ALogin) {
  TypeProfesseur professeur = ProfesseurAuthentifiants::Lire(*this, ANumeroProfesseur);
  Service<IServiceAuthentifiant>()->ModifierLoginEnHexa(
      ProfesseurAuthentifiants::Existant(*this, professeur, GAut_Tarvik), ALogin.EnHexa());
}

void TServiceProfesseur::ModifierLoginInternet(uint32_t ANumeroProfesseur, const Chaine& ALogin) {
  TypeLoginCrypte login{};
  login.DepuisHexa(ALogin);
  ModifierLoginPropre(ANumeroProfesseur, login);
}

void TServiceProfesseur::ModifierLoginInternetSelonMode(uint32_t ANumeroProfesseur, TypeModeCalculLogin AModeLogin) {
  ModifierLoginPropre(ANumeroProfesseur,
                      ProfesseurAuthentifiants::LoginGenere(*this, ANumeroProfesseur, AModeLogin, GAut_Tarvik));
}

void TServiceProfesseur::ModifierMotDePassePropre(uint32_t ANumeroProfesseur, const TypeMotDePasseCrypte& AMotDePasse,
                                                  bool AMasquerLeMot) {
  ProfesseurAuthentifiants::ModifierMotDePasseDeGenre(*this, ANumeroProfesseur, GAut_Tarvik, AMotDePasse,
                                                      AMasquerLeMot);
}

void TServiceProfesseur::ModifierMotDePasseInternet(uint32_t ANumeroProfesseur, const Chaine& AMotDePasseInternet,
                                                    bool AMasquerLeMot) {
  TypeMotDePasseCrypte motDePasse{};
  motDePasse.DepuisHexa(AMotDePasseInternet);
  ModifierMotDePassePropre(ANumeroProfesseur, motDePasse, AMasquerLeMot);
}

IPtr<IResultat> TServiceProfesseur::ModifierMotDePasseInternetTableau(TOpenArray<uint32_t> ATableauProfesseurs,
                                                                      const Chaine& AMotDePasseInternet,
                                                                      bool AMasquerLeMot,
                                                                      TypeOptionOperationTableau AOption) {
  return OperationTableau(
      GenreTableau::Modification, Comptage::Succes, Xi(), ATableauProfesseurs, AOption,
      [&](uint32_t ANumero) { ModifierMotDePasseInternet(ANumero, AMotDePasseInternet, AMasquerLeMot); });
}

void TServiceProfesseur::ModifierAleatoirementMotDePasseInternet(uint32_t ANumeroProfesseur, bool AMasquerLeMot,
                                                                 uint32_t ATailleMotDePasse) {
  ModifierMotDePassePropre(ANumeroProfesseur, ProfesseurAuthentifiants::MotDePasseAleatoire(*this, ATailleMotDePasse),
                           AMasquerLeMot);
}

IPtr<IResultat> TServiceProfesseur::ModifierAleatoirementMotDePasseInternetTableau(
    TOpenArray<uint32_t> ATableauProfesseurs, bool AMasquerLeMot, uint32_t ATailleMotDePasse,
    TypeOptionOperationTableau AOption) {
  // Drawn anew for each teacher.
  return OperationTableau(
      GenreTableau::Modification, Comptage::Succes, Xi(), ATableauProfesseurs, AOption,
      [&](uint32_t ANumero) { ModifierAleatoirementMotDePasseInternet(ANumero, AMasquerLeMot, ATailleMotDePasse); });
}

// ---- Whole credentials

void TServiceProfesseur::ModifierAuthentifiant(uint32_t ANumeroProfesseur, TypeAuthentifiant& AAuthentifiant,
                                               bool AActualiserDate) {
  DansTransaction([&] {
    TypeProfesseur professeur = ProfesseurAuthentifiants::Lire(*this, ANumeroProfesseur);
    Service<IServiceAuthentifiant>()->Modifier(ProfesseurAuthentifiants::Existant(*this, professeur, GAut_Tarvik),
                                               AAuthentifiant, AActualiserDate);
    // A password changed now starts the failure count again.
    if (!AActualiserDate) return;
    professeur.TentativeConnexionCompteAvecEchec[ProfesseurAuthentifiants::cTotalTentatives] = 0;
    Ecriture(Xi(), ANumeroProfesseur, professeur);
  });
}

void TServiceProfesseur::ModifierAuthentifiantENT(uint32_t ANumeroProfesseur, TypeAuthentifiant& AAuthentifiantENT,
                                                  bool AActualiserDate) {
  DansTransaction([&] {
    TypeProfesseur professeur = ProfesseurAuthentifiants::Lire(*this, ANumeroProfesseur);
    const uint32_t ent = ProfesseurAuthentifiants::Existant(*this, professeur, GAut_ENT);
    ProfesseurAuthentifiants::SupprimerCAS(*this, professeur);
    Service<IServiceAuthentifiant>()->Modifier(ent, AAuthentifiantENT, AActualiserDate);
  });
}

void TServiceProfesseur::ModifierAuthentifiantCAS(uint32_t ANumeroProfesseur, TypeAuthentifiant& AAuthentifiantCAS,
                                                  bool AActualiserDate) {
  DansTransaction([&] {
    TypeProfesseur professeur = ProfesseurAuthentifiants::Lire(*this, ANumeroProfesseur);
    const IPtr<IServiceAuthentifiant> authentifiants = Service<IServiceAuthentifiant>();
    if (BaseTrv().XiAuthentifiant()->ArticleExiste(professeur.NumeroAuthentifiantCAS)) {
      authentifiants->Modifier(professeur.NumeroAuthentifiantCAS, AAuthentifiantCAS, AActualiserDate);
      return;
    }
    authentifiants->Creer(AAuthentifiantCAS, professeur.NumeroAuthentifiantCAS);
    Ecriture(Xi(), ANumeroProfesseur, professeur);
  });
}

void TServiceProfesseur::ModifierAuthentifiantTessarin(uint32_t ANumeroProfesseur,
                                                       TypeAuthentifiant& AAuthentifiantTessarin,
                                                       bool AActualiserDate) {
  DansTransaction([&] {
    TypeProfesseur professeur = ProfesseurAuthentifiants::Lire(*this, ANumeroProfesseur);
    Service<IServiceAuthentifiant>()->Modifier(ProfesseurAuthentifiants::Existant(*this, professeur, GAut_Tessarin),
                                               AAuthentifiantTessarin, AActualiserDate);
  });
}

// ---- Workspace and CAS logins

void TServiceProfesseur::ModifierLoginENTInterne(uint32_t ANumeroProfesseur, const TypeLoginCrypte& ALogin) {
  DansTransaction([&] {
    TypeProfesseur professeur = ProfesseurAuthentifiants::Lire(*this, ANumeroProfesseur);
    const uint32_t ent = ProfesseurAuthentifiants::Existant(*this, professeur, GAut_ENT);
    ProfesseurAuthentifiants::SupprimerCAS(*this, professeur);
    Service<IServiceAuthentifiant>()->ModifierLoginEnHexa(ent, ALogin.EnHexa());
  });
}

void TServiceProfesseur::ModifierLoginENT(uint32_t ANumeroProfesseur, const Chaine& ALogin) {
  TypeLoginCrypte login{};
  login.SetLogin(ALogin);
  ModifierLoginENTInterne(ANumeroProfesseur, login);
}

void TServiceProfesseur::ModifierLoginENTSelonMode(uint32_t ANumeroProfesseur, TypeModeCalculLogin AModeLogin) {
  ModifierLoginENTInterne(ANumeroProfesseur,
                          ProfesseurAuthentifiants::LoginGenere(*this, ANumeroProfesseur, AModeLogin, GAut_ENT));
}

void TServiceProfesseur::ModifierLoginCASInterne(uint32_t ANumeroProfesseur, const TypeLoginCrypte& ALogin) {
  VerifierArticleModifiable(&Xi(), ANumeroProfesseur);
  TypeProfesseur professeur = ProfesseurAuthentifiants::Lire(*this, ANumeroProfesseur);
  DansTransaction([&] {
    ModifierLoginCASDetenu(*Service<IServiceAuthentifiant>(), *BaseTrv().RequetesAuthentifiantProfesseur(),
                           professeur.NumeroAuthentifiantCAS, ALogin,
                           [&] { Ecriture(Xi(), ANumeroProfesseur, professeur); });
  });
}

void TServiceProfesseur::ModifierLoginCAS(uint32_t ANumeroProfesseur, const Chaine& ALoginCAS) {
  TypeLoginCrypte login{};
  login.DepuisHexa(ALoginCAS);
  ModifierLoginCASInterne(ANumeroProfesseur, login);
}

// ---- Offline grade-book password

void TServiceProfesseur::ModifierMotDePasseTessarin(uint32_t ANumeroProfesseur, const Chaine& AMotDePasse,
                                                    bool AMasquerLeMot) {
  // Read back as the other passwords are: a malformed text is refused here,
  // before anything changes, rather than handed on to the credentials
  // service as it came.
  TypeMotDePasseCrypte motDePasse{};
  motDePasse.DepuisHexa(AMotDePasse);
  ProfesseurAuthentifiants::ModifierMotDePasseDeGenre(*this, ANumeroProfesseur, GAut_Tessarin, motDePasse,
                                                      AMasquerLeMot);
}

IPtr<IResultat> TServiceProfesseur::ModifierMotDePasseTessarinTableau(TOpenArray<uint32_t> ATableauProfesseurs,
                                                                      const Chaine& AMotDePasse,
                                                                      TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Modification, Comptage::Succes, Xi(), ATableauProfesseurs, AOption,
                          [&](uint32_t ANumero) { ModifierMotDePasseTessarin(ANumero, AMotDePasse, false); });
}

IPtr<IResultat> TServiceProfesseur::AffecterMotDePasseTessarinAleatoireTableau(TOpenArray<uint32_t> ATableauProfesseurs,
                                                                               uint32_t ATailleMotDePasse,
                                                                               TypeOptionOperationTableau AOption) {
  return OperationTableau(
      GenreTableau::Modification, Comptage::Succes, Xi(), ATableauProfesseurs, AOption, [&](uint32_t ANumero) {
        ModifierMotDePasseTessarin(
            ANumero, ProfesseurAuthentifiants::MotDePasseAleatoire(*this, ATailleMotDePasse).EnHexa(), false);
      });
}

IPtr<IResultat> TServiceProfesseur::InitialiserMotDePasseTessarinTableau(TOpenArray<uint32_t> ATableauProfesseurs) {
  // A teacher without grade-book credential is one failure of the answer,
  // never a refusal of the whole array.
  TypeMotDePasseCrypte vide{};
  vide.SetMotDePasse(u"");
  return ModifierMotDePasseTessarinTableau(ATableauProfesseurs, vide.EnHexa(), OOT_ContinuerSiErreur);
}

// ---- Web account

void TServiceProfesseur::ModifierDateDerniereModificationMotDePasseInternet(
    uint32_t ANumeroProfesseur, TDateTime ADateDerniereModificationMotDePasse) {
  DansTransaction([&] {
    TypeProfesseur professeur = ProfesseurAuthentifiants::Lire(*this, ANumeroProfesseur);
    Service<IServiceAuthentifiant>()->ModifierDateModifMDP(professeur.NumeroAuthentifiant,
                                                           ADateDerniereModificationMotDePasse);
    professeur.TentativeConnexionCompteAvecEchec[ProfesseurAuthentifiants::cTotalTentatives] = 0;
    Ecriture(Xi(), ANumeroProfesseur, professeur);
  });
}

void TServiceProfesseur::ModifierDateDerniereConnexionInternet(uint32_t ANumeroProfesseur, TDateTime ADate) {
  using ProfesseurAuthentifiants::cLongueurDerniereConnexion;
  const TypeProfesseur professeur = ProfesseurAuthentifiants::Lire(*this, ANumeroProfesseur);
  Chaine parametres = ProfesseurAuthentifiants::TexteDerniereConnexion(ADate);
  parametres.resize(cLongueurDerniereConnexion, u' ');
  // What follows belongs to the web client and stays as it was.
  if (professeur.ParametresInternet.size() > cLongueurDerniereConnexion)
    parametres += professeur.ParametresInternet.substr(cLongueurDerniereConnexion);
  ModifierParametresInternet(ANumeroProfesseur, parametres);
}

void TServiceProfesseur::ModifierDateDerniereTentativeConnexionCompteAvecEchec(uint32_t ANumeroProfesseur,
                                                                               TDateTime ADateDerniereTentative) {
  using namespace ProfesseurAuthentifiants;
  TypeProfesseur professeur = Lire(*this, ANumeroProfesseur);
  TypeTableauTentativeConnexionCompte& tentatives = professeur.TentativeConnexionCompteAvecEchec;
  const double ecart = std::fabs(Now() - ADateDerniereTentative);
  // A date beyond any calendar ages every day out.
  const int64_t jours = ecart < static_cast<double>(cJoursTentatives) ? static_cast<int64_t>(ecart)
                                                                      : static_cast<int64_t>(cJoursTentatives);
  if (jours > 0) VieillirTentatives(tentatives, jours);
  Compter(tentatives[0]);
  Compter(tentatives[cTotalTentatives]);
  professeur.DateDerniereTentativeAuthentification = ADateDerniereTentative;
  Ecriture(Xi(), ANumeroProfesseur, professeur);
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_Professeur_Operations.inc"
