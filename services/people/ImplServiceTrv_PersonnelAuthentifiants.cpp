// The staff service: a member's own, workspace and CAS credentials, made at
// his creation and changed here. The credential rows change only through the
// credentials service; logins and passwords pass as the hexadecimal text of
// their scrambled bytes, decoded before anything changes (a malformed text
// raises EConvertError "Valeur héxadécimale incorrecte"). None of them is
// put in a journal, a trace or a message: the refusals name the staff table
// only. Every copy the service makes of them is wiped once handed on.
#include "base/BaseXiTrv.h"
#include "foundation/LoginCrypte.h"
#include "foundation/MotDePasseCrypte.h"
#include "queries/Requetes_AuthentifiantPersonnel.h"
#include "services/framework/Archetypes.h"
#include "services/framework/DetenteursCoordonneesAuthentifiants.h"
#include "services/interfaces/ServiceTrv_Authentifiant.h"
#include "services/people/ImplServiceTrv_Personnel.h"
#include "services/people/SecretsEffaces.h"
#include "tables/people/TableTrv_Authentifiant.h"
#include "tables/people/TableTrv_Personnel.h"

// A namespace of its own: the sources of a layer are compiled in batches.
namespace PersonnelAuthentifiants {

// The random password drawn for a member.
constexpr int32_t cLongueurMotDePasseAleatoire = 6;

TypePersonnel Lire(TServiceLocal& AService, uint32_t ANumeroPersonnel) {
  TypePersonnel personnel;
  AService.BaseTrv().XiPersonnel()->LireArticle(ANumeroPersonnel, personnel);
  return personnel;
}

// The number when it designates a live credential; "Modification
// impossible" otherwise.
uint32_t Existant(TServiceLocal& AService, uint32_t ANumeroAuthentifiant) {
  TBaseXiTrv& base = AService.BaseTrv();
  if (!base.XiAuthentifiant()->ArticleExiste(ANumeroAuthentifiant))
    TServicesBase::LeverResultatModificationImpossible(base.XiPersonnel());
  return ANumeroAuthentifiant;
}

// A decoded login, checked before anything changes.
void Decoder(const Chaine& AHexa, TSecretEfface<TypeLoginCrypte>& ALogin) { ALogin.Valeur.DepuisHexa(AHexa); }

void ModifierLogin(IServiceAuthentifiant& AService, uint32_t ANumeroAuthentifiant, const TypeLoginCrypte& ALogin) {
  const TTexteSecret hexa(ALogin.EnHexa());
  AService.ModifierLoginEnHexa(ANumeroAuthentifiant, hexa.Texte);
}

}  // namespace PersonnelAuthentifiants

// ---- Credentials made for a member

void TServicePersonnel::AffecterAuthentifiantInitial(TypePersonnel& APersonnel, TypeGenreAuthentifiant AGenre) {
  uint32_t* champ = nullptr;
  switch (AGenre) {
    case GAut_Tarvik: champ = &APersonnel.NumeroAuthentifiant; break;
    case GAut_ENT: champ = &APersonnel.NumeroAuthentifiantENT; break;
    // His CAS identity only the CAS server gives (ModifierLoginCAS).
    case GAut_CAS: APersonnel.NumeroAuthentifiantCAS = 0; return;
    // A staff member holds no grade-book login: nothing is made for him.
    case GAut_Tessarin: return;
  }
  if (champ == nullptr) return;
  TRequetesAuthentifiantPersonnel& requetes = *BaseTrv().RequetesAuthentifiantPersonnel();
  TSecretEfface<TypeAuthentifiant> authentifiant;
  requetes.Authentifiants()->InitialiserArticle(authentifiant.Valeur);
  authentifiant.Valeur.GenreAuthentifiant = AGenre;
  authentifiant.Valeur.GenreConnexion = requetes.GenreConnexion();
  requetes.GenererIdentifiant(APersonnel.Nom, APersonnel.Prenom, AGenre, 0, authentifiant.Valeur.Login);
  requetes.MotDePasseInitial(AGenre, authentifiant.Valeur.MotDePasse);
  uint32_t numero = 0;
  Service<IServiceAuthentifiant>()->Creer(authentifiant.Valeur, numero);
  *champ = numero;
}

void TServicePersonnel::CompleterAuthentifiants(TypePersonnel& APersonnel) {
  const TXiAuthentifiant& authentifiants = *BaseTrv().XiAuthentifiant();
  if (!authentifiants.ArticleExiste(APersonnel.NumeroAuthentifiant))
    AffecterAuthentifiantInitial(APersonnel, GAut_Tarvik);
  if (!authentifiants.ArticleExiste(APersonnel.NumeroAuthentifiantENT))
    AffecterAuthentifiantInitial(APersonnel, GAut_ENT);
  if (!authentifiants.ArticleExiste(APersonnel.NumeroAuthentifiantCAS))
    AffecterAuthentifiantInitial(APersonnel, GAut_CAS);
}

void TServicePersonnel::AffecterAuthentifiantInitialDeGenre(uint32_t ANumeroPersonnel,
                                                            TypeGenreAuthentifiant AGenreAuthentifiant) {
  // The credential the field held is left alone: the credentials service
  // calls this on its holders before it deletes it.
  TypePersonnel personnel = PersonnelAuthentifiants::Lire(*this, ANumeroPersonnel);
  DansTransaction([&] {
    AffecterAuthentifiantInitial(personnel, AGenreAuthentifiant);
    Ecriture(Xi(), ANumeroPersonnel, personnel);
  });
}

// ---- Own login and password

void TServicePersonnel::ModifierAuthentifiant(uint32_t ANumeroPersonnel, TypeAuthentifiant& AAuthentifiant,
                                              bool AActualiserDate) {
  VerifierArticleModifiable(&Xi(), ANumeroPersonnel);
  const TypePersonnel personnel = PersonnelAuthentifiants::Lire(*this, ANumeroPersonnel);
  Service<IServiceAuthentifiant>()->Modifier(PersonnelAuthentifiants::Existant(*this, personnel.NumeroAuthentifiant),
                                             AAuthentifiant, AActualiserDate);
}

void TServicePersonnel::ModifierLoginInternet(uint32_t ANumeroPersonnel, const Chaine& ALogin) {
  TSecretEfface<TypeLoginCrypte> login;
  PersonnelAuthentifiants::Decoder(ALogin, login);
  VerifierArticleModifiable(&Xi(), ANumeroPersonnel);
  const TypePersonnel personnel = PersonnelAuthentifiants::Lire(*this, ANumeroPersonnel);
  PersonnelAuthentifiants::ModifierLogin(*Service<IServiceAuthentifiant>(),
                                         PersonnelAuthentifiants::Existant(*this, personnel.NumeroAuthentifiant),
                                         login.Valeur);
}

void TServicePersonnel::ModifierMotDePasseInternet(uint32_t ANumeroPersonnel, const Chaine& AMotDePasseInternet,
                                                   bool AMasquerLeMot) {
  TSecretEfface<TypeMotDePasseCrypte> motDePasse;
  motDePasse.Valeur.DepuisHexa(AMotDePasseInternet);
  const TypePersonnel personnel = PersonnelAuthentifiants::Lire(*this, ANumeroPersonnel);
  DansTransaction([&] {
    const uint32_t propre = PersonnelAuthentifiants::Existant(*this, personnel.NumeroAuthentifiant);
    const IPtr<IServiceAuthentifiant> authentifiants = Service<IServiceAuthentifiant>();
    {
      const TTexteSecret hexa(motDePasse.Valeur.EnHexa());
      authentifiants->ModifierMotDePasseEnHexa(propre, hexa.Texte);
    }
    authentifiants->ModifierMasquerMotDePasse(propre, AMasquerLeMot);
  });
}

// ---- CAS identity

void TServicePersonnel::ModifierAuthentifiantCAS(uint32_t ANumeroPersonnel, TypeAuthentifiant& AAuthentifiantCAS,
                                                 bool AActualiserDate) {
  DansTransaction([&] {
    TypePersonnel personnel = PersonnelAuthentifiants::Lire(*this, ANumeroPersonnel);
    const IPtr<IServiceAuthentifiant> authentifiants = Service<IServiceAuthentifiant>();
    if (BaseTrv().XiAuthentifiant()->ArticleExiste(personnel.NumeroAuthentifiantCAS)) {
      authentifiants->Modifier(personnel.NumeroAuthentifiantCAS, AAuthentifiantCAS, AActualiserDate);
      return;
    }
    authentifiants->Creer(AAuthentifiantCAS, personnel.NumeroAuthentifiantCAS);
    Ecriture(Xi(), ANumeroPersonnel, personnel);
  });
}

void TServicePersonnel::ModifierLoginCAS(uint32_t ANumeroPersonnel, const Chaine& ALoginCAS) {
  TSecretEfface<TypeLoginCrypte> login;
  PersonnelAuthentifiants::Decoder(ALoginCAS, login);
  VerifierArticleModifiable(&Xi(), ANumeroPersonnel);
  TypePersonnel personnel = PersonnelAuthentifiants::Lire(*this, ANumeroPersonnel);
  DansTransaction([&] {
    const IPtr<IServiceAuthentifiant> authentifiants = Service<IServiceAuthentifiant>();
    TRequetesAuthentifiantPersonnel& requetes = *BaseTrv().RequetesAuthentifiantPersonnel();
    if (requetes.Authentifiants()->ArticleExiste(personnel.NumeroAuthentifiantCAS)) {
      PersonnelAuthentifiants::ModifierLogin(*authentifiants, personnel.NumeroAuthentifiantCAS, login.Valeur);
      return;
    }
    TSecretEfface<TypeAuthentifiant> authentifiant;
    requetes.Authentifiants()->InitialiserArticle(authentifiant.Valeur);
    authentifiant.Valeur.GenreAuthentifiant = GAut_CAS;
    authentifiant.Valeur.GenreConnexion = requetes.GenreConnexion();
    authentifiant.Valeur.Login = login.Valeur;
    authentifiants->Creer(authentifiant.Valeur, personnel.NumeroAuthentifiantCAS);
    Ecriture(Xi(), ANumeroPersonnel, personnel);
  });
}

// ---- Workspace login

void TServicePersonnel::ModifierLoginENTDecode(uint32_t ANumeroPersonnel, const TypeLoginCrypte& ALogin) {
  TypePersonnel personnel;
  if (!Xi().TryLireArticle(ANumeroPersonnel, personnel)) LeverResultatModificationImpossible(&Xi());
  DansTransaction([&] {
    const uint32_t ent = PersonnelAuthentifiants::Existant(*this, personnel.NumeroAuthentifiantENT);
    const IPtr<IServiceAuthentifiant> authentifiants = Service<IServiceAuthentifiant>();
    // A workspace login replaces the identity the CAS server gave him: the
    // credentials service clears his CAS number before it deletes it.
    if (BaseTrv().XiAuthentifiant()->ArticleExiste(personnel.NumeroAuthentifiantCAS))
      authentifiants->Supprimer(personnel.NumeroAuthentifiantCAS);
    PersonnelAuthentifiants::ModifierLogin(*authentifiants, ent, ALogin);
  });
}

void TServicePersonnel::ModifierLoginENT(uint32_t ANumeroPersonnel, const Chaine& ALoginENT) {
  TSecretEfface<TypeLoginCrypte> login;
  PersonnelAuthentifiants::Decoder(ALoginENT, login);
  ModifierLoginENTDecode(ANumeroPersonnel, login.Valeur);
}

// ---- Arrays

IPtr<IResultat> TServicePersonnel::ModifierLoginENTTableau(TOpenArray<uint32_t> ATableauPersonnel,
                                                           TypeOptionOperationTableau AOption) {
  TRequetesAuthentifiantPersonnel& requetes = *BaseTrv().RequetesAuthentifiantPersonnel();
  return TableauAuthentifiantsDetenteurs(Xi(), ATableauPersonnel, AOption, [&](uint32_t N) {
    TSecretEfface<TypeLoginCrypte> login;
    requetes.GenererIdentifiantIndividu(N, MCL_Aleatoire, GAut_ENT, login.Valeur);
    ModifierLoginENTDecode(N, login.Valeur);
  });
}

IPtr<IResultat> TServicePersonnel::ModifierLoginSelonModeTableau(TOpenArray<uint32_t> ATableauPersonnel,
                                                                 TypeModeCalculLogin AMode,
                                                                 TypeOptionOperationTableau AOption) {
  TRequetesAuthentifiantPersonnel& requetes = *BaseTrv().RequetesAuthentifiantPersonnel();
  return TableauAuthentifiantsDetenteurs(Xi(), ATableauPersonnel, AOption, [&](uint32_t N) {
    TSecretEfface<TypeAuthentifiant> propre;
    requetes.AuthentifiantPropre(N, propre.Valeur);
    requetes.GenererIdentifiantIndividu(N, AMode, GAut_Tarvik, propre.Valeur.Login);
    ModifierAuthentifiant(N, propre.Valeur, false);
  });
}

IPtr<IResultat> TServicePersonnel::AffecterMotDePasseAleatoireTableau(TOpenArray<uint32_t> ATableauPersonnel,
                                                                      TypeOptionOperationTableau AOption) {
  TRequetesAuthentifiantPersonnel& requetes = *BaseTrv().RequetesAuthentifiantPersonnel();
  // Drawn anew for each member; the date of the change recorded.
  return TableauAuthentifiantsDetenteurs(Xi(), ATableauPersonnel, AOption, [&](uint32_t N) {
    TSecretEfface<TypeAuthentifiant> propre;
    requetes.AuthentifiantPropre(N, propre.Valeur);
    requetes.ChaineAleatoire(PersonnelAuthentifiants::cLongueurMotDePasseAleatoire, propre.Valeur.MotDePasse);
    ModifierAuthentifiant(N, propre.Valeur, true);
  });
}
