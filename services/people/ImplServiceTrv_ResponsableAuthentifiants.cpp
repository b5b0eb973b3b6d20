// The guardians' service: the own login of the parents' space, the regional
// workspace login and the CAS identity. The credential rows change only
// through the credentials service; logins and passwords pass here as the
// hexadecimal text of their scrambled fields, decoded before anything
// changes, so that a malformed text changes nothing. None of them is put in
// a journal, a trace or a message: the refusals name no value.
#include "base/BaseXiTrv.h"
#include "foundation/LoginCrypte.h"
#include "foundation/MotDePasseCrypte.h"
#include "queries/Requetes_AuthentifiantResponsable.h"
#include "services/framework/Archetypes.h"
#include "services/framework/DetenteursCoordonneesAuthentifiants.h"
#include "services/interfaces/ServiceTrv_Authentifiant.h"
#include "services/people/ImplServiceTrv_Responsable.h"
#include "tables/people/TableTrv_Authentifiant.h"
#include "tables/people/TableTrv_Responsable.h"

// A namespace of its own: the sources of a layer are compiled in batches.
namespace ResponsableAuthentifiants {

// The length of the random own password of a guardian.
constexpr int32_t cLongueurMotDePasse = 12;

// The guardian's field of the genre; nil for a genre a guardian has none of.
uint32_t* Champ(TypeResponsable& AResponsable, TypeGenreAuthentifiant AGenre) {
  switch (AGenre) {
    case GAut_Tarvik: return &AResponsable.NumeroAuthentifiant;
    case GAut_ENT: return &AResponsable.NumeroAuthentifiantENT;
    case GAut_CAS: return &AResponsable.NumeroAuthentifiantCAS;
    case GAut_Tessarin: return nullptr;
  }
  return nullptr;
}

// The login AMode makes of the guardian's names for the genre.
TypeLoginCrypte LoginGenere(TBaseXiTrv& ABase, uint32_t ANumeroResponsable, TypeModeCalculLogin AMode,
                            TypeGenreAuthentifiant AGenre) {
  TypeLoginCrypte login{};
  ABase.RequetesAuthentifiantResponsable()->GenererIdentifiantIndividu(ANumeroResponsable, AMode, AGenre, login);
  return login;
}

}  // namespace ResponsableAuthentifiants

// ---- Default credentials

TypeAuthentifiant TServiceResponsable::AuthentifiantParDefaut(const TypeResponsable& AResponsable,
                                                              TypeGenreAuthentifiant AGenre,
                                                              uint32_t ANumeroResponsable) {
  TRequetesAuthentifiantResponsable& requetes = *BaseTrv().RequetesAuthentifiantResponsable();
  TypeAuthentifiant authentifiant;
  BaseTrv().XiAuthentifiant()->InitialiserArticle(authentifiant);
  authentifiant.GenreAuthentifiant = AGenre;
  authentifiant.GenreConnexion = GConnex_Resp;
  if (AGenre == GAut_ENT) {
    // The workspace login is drawn at random: the regional workspace gives
    // the guardian its own password.
    requetes.GenererIdentifiant(u"", u"", GAut_ENT, ANumeroResponsable, authentifiant.Login);
    authentifiant.MotDePasse.SetMotDePasse(u"");
  } else {
    requetes.GenererIdentifiant(AResponsable.Nom, AResponsable.Prenoms, AGenre, ANumeroResponsable,
                                authentifiant.Login);
    requetes.ChaineAleatoire(ResponsableAuthentifiants::cLongueurMotDePasse, authentifiant.MotDePasse);
  }
  return authentifiant;
}

void TServiceResponsable::Completer(TypeResponsable& AResponsable, uint32_t ANumeroResponsable) {
  const TXiAuthentifiant& authentifiants = *BaseTrv().XiAuthentifiant();
  const IPtr<IServiceAuthentifiant> service = Service<IServiceAuthentifiant>();
  if (!authentifiants.ArticleExiste(AResponsable.NumeroAuthentifiant)) {
    TypeAuthentifiant propre = AuthentifiantParDefaut(AResponsable, GAut_Tarvik, ANumeroResponsable);
    service->Creer(propre, AResponsable.NumeroAuthentifiant);
  }
  if (!authentifiants.ArticleExiste(AResponsable.NumeroAuthentifiantENT)) {
    TypeAuthentifiant ent = AuthentifiantParDefaut(AResponsable, GAut_ENT, ANumeroResponsable);
    service->Creer(ent, AResponsable.NumeroAuthentifiantENT);
  }
  // Only the CAS server gives a CAS identity.
  if (!authentifiants.ArticleExiste(AResponsable.NumeroAuthentifiantCAS)) AResponsable.NumeroAuthentifiantCAS = 0;
}

void TServiceResponsable::AffecterAuthentifiantInitialDeGenre(uint32_t ANumeroResponsable,
                                                              TypeGenreAuthentifiant AGenreAuthentifiant) {
  // The credential the field held is left alone: the credentials service
  // calls this on its holders before it deletes it.
  DansTransaction([&] {
    TypeResponsable responsable = Lire(ANumeroResponsable);
    uint32_t* champ = ResponsableAuthentifiants::Champ(responsable, AGenreAuthentifiant);
    if (champ != nullptr) {
      if (AGenreAuthentifiant == GAut_CAS)
        *champ = 0;
      else
        *champ = CreerAuthentifiantInitial(*Service<IServiceAuthentifiant>(),
                                           *BaseTrv().RequetesAuthentifiantResponsable(), AGenreAuthentifiant,
                                           responsable.Nom, responsable.Prenoms);
    }
    Ecriture(Xi(), ANumeroResponsable, responsable);
  });
}

void TServiceResponsable::AffecterAuthentifiantParDefaut(uint32_t ANumeroResponsable) {
  TypeAuthentifiant propre = AuthentifiantParDefaut(Lire(ANumeroResponsable), GAut_Tarvik, ANumeroResponsable);
  ModifierAuthentifiant(ANumeroResponsable, propre, true);
}

void TServiceResponsable::AffecterAuthentifiantENTParDefaut(uint32_t ANumeroResponsable) {
  TypeAuthentifiant ent = AuthentifiantParDefaut(Lire(ANumeroResponsable), GAut_ENT, ANumeroResponsable);
  ModifierAuthentifiantENT(ANumeroResponsable, ent, true);
}

void TServiceResponsable::AffecterAuthentifiantCASParDefaut(uint32_t ANumeroResponsable) {
  // The CAS row itself stays in its table.
  VerifierArticleModifiable(&Xi(), ANumeroResponsable);
  TypeResponsable responsable = Lire(ANumeroResponsable);
  responsable.NumeroAuthentifiantCAS = 0;
  Ecriture(Xi(), ANumeroResponsable, responsable);
}

// ---- Whole credentials

void TServiceResponsable::ModifierAuthentifiant(uint32_t ANumeroResponsable, TypeAuthentifiant& AAuthentifiant,
                                                bool AActualiserDate) {
  DansTransaction([&] {
    TypeResponsable responsable = Lire(ANumeroResponsable);
    const IPtr<IServiceAuthentifiant> service = Service<IServiceAuthentifiant>();
    if (BaseTrv().XiAuthentifiant()->ArticleExiste(responsable.NumeroAuthentifiant)) {
      service->Modifier(responsable.NumeroAuthentifiant, AAuthentifiant, AActualiserDate);
      return;
    }
    service->Creer(AAuthentifiant, responsable.NumeroAuthentifiant);
    Ecriture(Xi(), ANumeroResponsable, responsable);
  });
}

void TServiceResponsable::ModifierAuthentifiantENT(uint32_t ANumeroResponsable, TypeAuthentifiant& AAuthentifiantENT,
                                                   bool AActualiserDate) {
  DansTransaction([&] {
    SupprimerCAS(ANumeroResponsable);
    // Read after the CAS credential went: its service cleared the field.
    TypeResponsable responsable = Lire(ANumeroResponsable);
    const IPtr<IServiceAuthentifiant> service = Service<IServiceAuthentifiant>();
    if (BaseTrv().XiAuthentifiant()->ArticleExiste(responsable.NumeroAuthentifiantENT)) {
      service->Modifier(responsable.NumeroAuthentifiantENT, AAuthentifiantENT, AActualiserDate);
      return;
    }
    service->Creer(AAuthentifiantENT, responsable.NumeroAuthentifiantENT);
    Ecriture(Xi(), ANumeroResponsable, responsable);
  });
}

void TServiceResponsable::ModifierAuthentifiantCAS(uint32_t ANumeroResponsable, TypeAuthentifiant& AAuthentifiantCAS,
                                                   bool AActualiserDate) {
  DansTransaction([&] {
    TypeResponsable responsable = Lire(ANumeroResponsable);
    const IPtr<IServiceAuthentifiant> service = Service<IServiceAuthentifiant>();
    if (BaseTrv().XiAuthentifiant()->ArticleExiste(responsable.NumeroAuthentifiantCAS)) {
      service->Modifier(responsable.NumeroAuthentifiantCAS, AAuthentifiantCAS, AActualiserDate);
      return;
    }
    service->Creer(AAuthentifiantCAS, responsable.NumeroAuthentifiantCAS);
    Ecriture(Xi(), ANumeroResponsable, responsable);
  });
}

void TServiceResponsable::SupprimerCAS(uint32_t ANumeroResponsable) {
  const TypeResponsable responsable = Lire(ANumeroResponsable);
  if (BaseTrv().XiAuthentifiant()->ArticleExiste(responsable.NumeroAuthentifiantCAS))
    Service<IServiceAuthentifiant>()->Supprimer(responsable.NumeroAuthentifiantCAS);
}

// ---- Own login and password

void TServiceResponsable::ModifierLoginPropre(uint32_t ANumeroResponsable, const TypeLoginCrypte& ALogin) {
  DansTransaction([&] {
    const TypeResponsable responsable = Lire(ANumeroResponsable);
    if (!BaseTrv().XiAuthentifiant()->ArticleExiste(responsable.NumeroAuthentifiant))
      LeverResultatModificationImpossible(nullptr);
    Service<IServiceAuthentifiant>()->ModifierLoginEnHexa(responsable.NumeroAuthentifiant, ALogin.EnHexa());
  });
}

IPtr<IResultat> TServiceResponsable::ModifierLogin(uint32_t ANumeroResponsable, const Chaine& ALogin) {
  TypeLoginCrypte login{};
  login.DepuisHexa(ALogin);
  ModifierLoginPropre(ANumeroResponsable, login);
  return nullptr;
}

IPtr<IResultat> TServiceResponsable::ModifierLoginSelonModeTableau(TOpenArray<uint32_t> ATableauResponsables,
                                                                   TypeModeCalculLogin AMode,
                                                                   TypeOptionOperationTableau AOption) {
  return TableauAuthentifiantsDetenteurs(Xi(), ATableauResponsables, AOption, [&](uint32_t ANumero) {
    ModifierLoginPropre(ANumero, ResponsableAuthentifiants::LoginGenere(BaseTrv(), ANumero, AMode, GAut_Tarvik));
  });
}

void TServiceResponsable::ModifierMotDePassePropre(uint32_t ANumeroResponsable,
                                                   const TypeMotDePasseCrypte& AMotDePasse, bool AMasquerMotDePasse) {
  DansTransaction([&] {
    const TypeResponsable responsable = Lire(ANumeroResponsable);
    // A guardian without own credential has no password to change: nothing
    // happens, nothing is refused.
    if (!BaseTrv().XiAuthentifiant()->ArticleExiste(responsable.NumeroAuthentifiant)) return;
    const IPtr<IServiceAuthentifiant> service = Service<IServiceAuthentifiant>();
    service->ModifierMotDePasseEnHexa(responsable.NumeroAuthentifiant, AMotDePasse.EnHexa());
    service->ModifierMasquerMotDePasse(responsable.NumeroAuthentifiant, AMasquerMotDePasse);
  });
}

IPtr<IResultat> TServiceResponsable::ModifierMotDePasse(uint32_t ANumeroResponsable, const Chaine& AMotDePasse,
                                                        bool AMasquerMotDePasse) {
  TypeMotDePasseCrypte motDePasse{};
  motDePasse.DepuisHexa(AMotDePasse);
  ModifierMotDePassePropre(ANumeroResponsable, motDePasse, AMasquerMotDePasse);
  return nullptr;
}

IPtr<IResultat> TServiceResponsable::ModifierMotDePasseAleatoireTableau(TOpenArray<uint32_t> ATableauResponsables,
                                                                        TypeOptionOperationTableau AOption) {
  // Drawn anew for each guardian.
  return TableauAuthentifiantsDetenteurs(Xi(), ATableauResponsables, AOption, [&](uint32_t ANumero) {
    TypeMotDePasseCrypte motDePasse{};
    BaseTrv().RequetesAuthentifiantResponsable()->ChaineAleatoire(ResponsableAuthentifiants::cLongueurMotDePasse,
                                                                   motDePasse);
    ModifierMotDePassePropre(ANumero, motDePasse, false);
  });
}

// ---- Workspace and CAS logins

void TServiceResponsable::ModifierLoginENTInterne(uint32_t ANumeroResponsable, const TypeLoginCrypte& ALogin) {
  DansTransaction([&] {
    const TypeResponsable responsable = Lire(ANumeroResponsable);
    if (!BaseTrv().XiAuthentifiant()->ArticleExiste(responsable.NumeroAuthentifiantENT))
      LeverResultatModificationImpossible(nullptr);
    // A workspace login replaces the identity the CAS server gave.
    SupprimerCAS(ANumeroResponsable);
    Service<IServiceAuthentifiant>()->ModifierLoginEnHexa(responsable.NumeroAuthentifiantENT, ALogin.EnHexa());
  });
}

IPtr<IResultat> TServiceResponsable::ModifierLoginENT(uint32_t ANumeroResponsable, const Chaine& ALoginENT) {
  TypeLoginCrypte login{};
  login.DepuisHexa(ALoginENT);
  ModifierLoginENTInterne(ANumeroResponsable, login);
  return nullptr;
}

IPtr<IResultat> TServiceResponsable::ModifierLoginENTTableau(TOpenArray<uint32_t> ATableauResponsables,
                                                             TypeOptionOperationTableau AOption) {
  return TableauAuthentifiantsDetenteurs(Xi(), ATableauResponsables, AOption, [&](uint32_t ANumero) {
    ModifierLoginENTInterne(ANumero,
                            ResponsableAuthentifiants::LoginGenere(BaseTrv(), ANumero, MCL_Aleatoire, GAut_ENT));
  });
}

IPtr<IResultat> TServiceResponsable::ModifierLoginCAS(uint32_t ANumeroResponsable, const Chaine& ALoginCAS) {
  TypeLoginCrypte login{};
  login.DepuisHexa(ALoginCAS);
  DansTransaction([&] {
    TypeResponsable responsable = Lire(ANumeroResponsable);
    ModifierLoginCASDetenu(*Service<IServiceAuthentifiant>(), *BaseTrv().RequetesAuthentifiantResponsable(),
                           responsable.NumeroAuthentifiantCAS, login,
                           [&] { Ecriture(Xi(), ANumeroResponsable, responsable); });
  });
  return nullptr;
}
