// The internship masters' service: their three credentials (own, ENT,
// CAS), their logins and their password. The credential rows change only
// through the credentials service; logins and passwords pass here as the
// hexadecimal text of their scrambled bytes, decoded before anything
// changes, and are seen in clear only where one is generated. None of them
// goes to a journal, a trace or a message.
#include "base/BaseXiTrv.h"
#include "foundation/LoginCrypte.h"
#include "foundation/MotDePasseCrypte.h"
#include "link/ResultatsServices.h"
#include "platform/Exceptions.h"
#include "platform/Ressources.h"
#include "queries/Requetes_AuthentifiantMaitreDeStage.h"
#include "services/framework/Archetypes.h"
#include "services/framework/DetenteursCoordonneesAuthentifiants.h"
#include "services/interfaces/ServiceTrv_Authentifiant.h"
#include "services/internships/ImplServiceTrv_MaitreDeStage.h"
#include "tables/people/TableTrv_Authentifiant.h"
#include "tables/internships/TableTrv_MaitreDeStage.h"

// A namespace of its own: the sources of a layer are compiled in batches.
namespace MaitreDeStageAuthentifiants {

const TResourceString rsGenreAuthentifiantMaitreDeStageInvalide{
    "services.GenreAuthentifiantMaitreDeStageInvalide",
    u"Un maître de stage n'a pas d'identifiant de ce genre : aucun authentifiant n'est créé"};

// The random passwords given to an array of masters.
constexpr int32_t cLongueurMotDePasseAleatoire = 12;

}  // namespace MaitreDeStageAuthentifiants

// ---- Initial credentials

void TServiceMaitreDeStage::AffecterAuthentifiantInitial(TypeMaitreDeStage& AMaitreDeStage,
                                                         TypeGenreAuthentifiant AGenre) {
  // No CAS credential is generated: the master's CAS identity is bound from
  // the CAS server (ModifierLoginCAS).
  if (AGenre == GAut_CAS) {
    AMaitreDeStage.NumeroAuthentifiantCAS = 0;
    return;
  }
  const uint32_t numero =
      CreerAuthentifiantInitial(*Service<IServiceAuthentifiant>(), *BaseTrv().RequetesAuthentifiantMaitreDeStage(),
                                AGenre, AMaitreDeStage.Nom, AMaitreDeStage.Prenoms);
  if (AGenre == GAut_ENT)
    AMaitreDeStage.NumeroAuthentifiantENT = numero;
  else
    AMaitreDeStage.NumeroAuthentifiant = numero;
}

void TServiceMaitreDeStage::CompleterAuthentifiants(TypeMaitreDeStage& AMaitreDeStage) {
  const TXiAuthentifiant& table = *BaseTrv().XiAuthentifiant();
  if (!table.ArticleExiste(AMaitreDeStage.NumeroAuthentifiant))
    AffecterAuthentifiantInitial(AMaitreDeStage, GAut_Tarvik);
  if (!table.ArticleExiste(AMaitreDeStage.NumeroAuthentifiantENT))
    AffecterAuthentifiantInitial(AMaitreDeStage, GAut_ENT);
  if (!table.ArticleExiste(AMaitreDeStage.NumeroAuthentifiantCAS))
    AffecterAuthentifiantInitial(AMaitreDeStage, GAut_CAS);
}

void TServiceMaitreDeStage::AffecterAuthentifiantInitialDeGenre(uint32_t ANumeroMaitreDeStage,
                                                                TypeGenreAuthentifiant AGenreAuthentifiant) {
  // A master has no field for a grade-book credential: one made for him
  // would belong to no one.
  if (AGenreAuthentifiant != GAut_Tarvik && AGenreAuthentifiant != GAut_ENT && AGenreAuthentifiant != GAut_CAS)
    throw EArgumentInvalide(LoadResString(MaitreDeStageAuthentifiants::rsGenreAuthentifiantMaitreDeStageInvalide));
  TypeMaitreDeStage maitre = Lire(ANumeroMaitreDeStage);
  DansTransaction([&] {
    AffecterAuthentifiantInitial(maitre, AGenreAuthentifiant);
    Ecriture(Xi(), ANumeroMaitreDeStage, maitre);
  });
}

// ---- Logins

uint32_t TServiceMaitreDeStage::AuthentifiantPropre(uint32_t ANumeroMaitreDeStage) {
  const uint32_t numero = Lire(ANumeroMaitreDeStage).NumeroAuthentifiant;
  if (!BaseTrv().XiAuthentifiant()->ArticleExiste(numero)) LeverResultatModificationImpossible(&Xi());
  return numero;
}

void TServiceMaitreDeStage::ModifierLoginCrypte(uint32_t ANumeroMaitreDeStage, const TypeLoginCrypte& ALogin) {
  // No availability test: the credentials table's unique key refuses a
  // login another master of the kind already has.
  DansTransaction([&] {
    Service<IServiceAuthentifiant>()->ModifierLoginEnHexa(AuthentifiantPropre(ANumeroMaitreDeStage), ALogin.EnHexa());
  });
}

void TServiceMaitreDeStage::ModifierLogin(uint32_t ANumeroMaitreDeStage, const Chaine& ALogin) {
  TypeLoginCrypte login{};
  login.DepuisHexa(ALogin);
  ModifierLoginCrypte(ANumeroMaitreDeStage, login);
}

IPtr<IResultat> TServiceMaitreDeStage::ModifierLoginSelonModeTableau(TOpenArray<uint32_t> ATableauMaitresDeStage,
                                                                     TypeModeCalculLogin AMode,
                                                                     TypeOptionOperationTableau AOption) {
  TRequetesAuthentifiantMaitreDeStage& requetes = *BaseTrv().RequetesAuthentifiantMaitreDeStage();
  return TableauAuthentifiantsDetenteurs(Xi(), ATableauMaitresDeStage, AOption, [&](uint32_t ANumero) {
    TypeLoginCrypte login{};
    requetes.GenererIdentifiantIndividu(ANumero, AMode, GAut_Tarvik, login);
    ModifierLoginCrypte(ANumero, login);
  });
}

void TServiceMaitreDeStage::ModifierLoginCASCrypte(uint32_t ANumeroMaitreDeStage, const TypeLoginCrypte& ALogin) {
  DansTransaction([&] {
    TypeMaitreDeStage maitre = Lire(ANumeroMaitreDeStage);
    ModifierLoginCASDetenu(*Service<IServiceAuthentifiant>(), *BaseTrv().RequetesAuthentifiantMaitreDeStage(),
                           maitre.NumeroAuthentifiantCAS, ALogin,
                           [&] { Ecriture(Xi(), ANumeroMaitreDeStage, maitre); });
  });
}

void TServiceMaitreDeStage::ModifierLoginCAS(uint32_t ANumeroMaitreDeStage, const Chaine& ALoginCAS) {
  TypeLoginCrypte login{};
  login.DepuisHexa(ALoginCAS);
  ModifierLoginCASCrypte(ANumeroMaitreDeStage, login);
}

void TServiceMaitreDeStage::ModifierLoginENTCrypte(uint32_t ANumeroMaitreDeStage, const TypeLoginCrypte& ALogin) {
  if (!Xi().ArticleExiste(ANumeroMaitreDeStage)) LeverResultatModificationImpossible(&Xi());
  const TypeMaitreDeStage maitre = Lire(ANumeroMaitreDeStage);
  const TXiAuthentifiant& table = *BaseTrv().XiAuthentifiant();
  if (!table.ArticleExiste(maitre.NumeroAuthentifiantENT)) LeverResultatModificationImpossible(&Xi());
  DansTransaction([&] {
    const IPtr<IServiceAuthentifiant> authentifiants = Service<IServiceAuthentifiant>();
    // An ENT login of his own replaces the identity the CAS server gave him;
    // the deletion has his CAS number cleared (AffecterAuthentifiantInitialDeGenre).
    if (table.ArticleExiste(maitre.NumeroAuthentifiantCAS)) authentifiants->Supprimer(maitre.NumeroAuthentifiantCAS);
    authentifiants->ModifierLoginEnHexa(maitre.NumeroAuthentifiantENT, ALogin.EnHexa());
  });
}

void TServiceMaitreDeStage::ModifierLoginENT(uint32_t ANumeroMaitreDeStage, const Chaine& ALoginENT) {
  TypeLoginCrypte login{};
  login.DepuisHexa(ALoginENT);
  ModifierLoginENTCrypte(ANumeroMaitreDeStage, login);
}

IPtr<IResultat> TServiceMaitreDeStage::ModifierLoginENTTableau(TOpenArray<uint32_t> ATableauMaitresDeStage,
                                                               TypeOptionOperationTableau AOption) {
  TRequetesAuthentifiantMaitreDeStage& requetes = *BaseTrv().RequetesAuthentifiantMaitreDeStage();
  return TableauAuthentifiantsDetenteurs(Xi(), ATableauMaitresDeStage, AOption, [&](uint32_t ANumero) {
    TypeLoginCrypte login{};
    requetes.GenererIdentifiantIndividu(ANumero, MCL_Aleatoire, GAut_ENT, login);
    ModifierLoginENTCrypte(ANumero, login);
  });
}

// ---- Password

void TServiceMaitreDeStage::ModifierMotDePasseCrypte(uint32_t ANumeroMaitreDeStage,
                                                     const TypeMotDePasseCrypte& AMotDePasse, bool AMasquerMotDePasse) {
  // Without an own credential the password has nowhere to go: refused as
  // the login is, rather than accepted and dropped.
  DansTransaction([&] {
    const uint32_t propre = AuthentifiantPropre(ANumeroMaitreDeStage);
    const IPtr<IServiceAuthentifiant> authentifiants = Service<IServiceAuthentifiant>();
    authentifiants->ModifierMotDePasseEnHexa(propre, AMotDePasse.EnHexa());
    authentifiants->ModifierMasquerMotDePasse(propre, AMasquerMotDePasse);
  });
}

void TServiceMaitreDeStage::ModifierMotDePasse(uint32_t ANumeroMaitreDeStage, const Chaine& AMotDePasse,
                                               bool AMasquerMotDePasse) {
  TypeMotDePasseCrypte motDePasse{};
  motDePasse.DepuisHexa(AMotDePasse);
  ModifierMotDePasseCrypte(ANumeroMaitreDeStage, motDePasse, AMasquerMotDePasse);
}

IPtr<IResultat> TServiceMaitreDeStage::ModifierMotDePasseAleatoireTableau(TOpenArray<uint32_t> ATableauMaitresDeStage,
                                                                          TypeOptionOperationTableau AOption) {
  TRequetesAuthentifiantMaitreDeStage& requetes = *BaseTrv().RequetesAuthentifiantMaitreDeStage();
  // Drawn anew for each master.
  return TableauAuthentifiantsDetenteurs(Xi(), ATableauMaitresDeStage, AOption, [&](uint32_t ANumero) {
    TypeMotDePasseCrypte motDePasse{};
    requetes.ChaineAleatoire(MaitreDeStageAuthentifiants::cLongueurMotDePasseAleatoire, motDePasse);
    ModifierMotDePasseCrypte(ANumero, motDePasse, false);
  });
}
