// The pupil service: a pupil's credentials (his own login, his digital
// workspace login and his CAS identity), their logins and password, and his
// export identifier. The credential rows change only through the
// credentials service; logins and passwords pass here as the hexadecimal
// text of their scrambled bytes, and a login is seen in clear only where one
// is generated.
#include "base/BaseXiTrv.h"
#include "foundation/ExceptionResultat.h"
#include "foundation/LoginCrypte.h"
#include "link/ResultatsServices.h"
#include "platform/Ressources.h"
#include "queries/Requetes_AuthentifiantEleve.h"
#include "queries/Requetes_Sconet.h"
#include "services/framework/Archetypes.h"
#include "services/framework/DetenteursCoordonneesAuthentifiants.h"
#include "services/interfaces/ServiceTrv_Authentifiant.h"
#include "services/people/ImplServiceTrv_Eleve.h"
#include "tables/people/TableTrv_Authentifiant.h"
#include "tables/people/TableTrv_Eleve.h"

// A namespace of its own: the sources of a layer are compiled in batches.
namespace EleveAuthentifiants {

const TResourceString rsGenreAuthentifiantEleveInvalide{
    "services.GenreAuthentifiantEleveInvalide",
    u"Un élève n'a pas d'identifiant de ce genre : aucun authentifiant n'est créé"};

// An identifier of the ministry's database is below this bound; the stored
// form of a reservation adds it.
constexpr uint32_t cBorneIdPrv = 100000;

// The pupil's credential of the kind (own, workspace or CAS).
uint32_t& Champ(TypeEleve& AEleve, TypeGenreAuthentifiant AGenre) {
  switch (AGenre) {
    case GAut_ENT: return AEleve.NumeroAuthentifiantENT;
    case GAut_CAS: return AEleve.NumeroAuthentifiantCAS;
    default: return AEleve.NumeroAuthentifiant;
  }
}

}  // namespace EleveAuthentifiants

// ---- Internal routines

uint32_t TServiceEleve::AuthentifiantExistant(uint32_t ANumeroEleve, TypeGenreAuthentifiant AGenre) {
  TBaseXiTrv& base = BaseTrv();
  TypeEleve eleve;
  base.XiEleve()->LireArticle(ANumeroEleve, eleve);
  const uint32_t numero = EleveAuthentifiants::Champ(eleve, AGenre);
  if (!base.XiAuthentifiant()->ArticleExiste(numero)) LeverResultatModificationImpossible(base.XiEleve());
  return numero;
}

void TServiceEleve::SupprimerAuthentifiantCAS(uint32_t ANumeroEleve) {
  TBaseXiTrv& base = BaseTrv();
  TypeEleve eleve;
  base.XiEleve()->LireArticle(ANumeroEleve, eleve);
  // The credentials service has the pupil's CAS number cleared before the
  // row goes.
  if (base.XiAuthentifiant()->ArticleExiste(eleve.NumeroAuthentifiantCAS))
    Service<IServiceAuthentifiant>()->Supprimer(eleve.NumeroAuthentifiantCAS);
}

void TServiceEleve::ModifierAuthentifiantPropre(uint32_t ANumeroEleve, TypeAuthentifiant& AAuthentifiant,
                                                bool AActualiserDate) {
  Service<IServiceAuthentifiant>()->Modifier(AuthentifiantExistant(ANumeroEleve, GAut_Tarvik), AAuthentifiant,
                                             AActualiserDate);
}

void TServiceEleve::ModifierAuthentifiantENT(uint32_t ANumeroEleve, TypeAuthentifiant& AAuthentifiant,
                                             bool AActualiserDate) {
  DansTransaction([&] {
    SupprimerAuthentifiantCAS(ANumeroEleve);
    Service<IServiceAuthentifiant>()->Modifier(AuthentifiantExistant(ANumeroEleve, GAut_ENT), AAuthentifiant,
                                               AActualiserDate);
  });
}

void TServiceEleve::ModifierAuthentifiantCAS(uint32_t ANumeroEleve, TypeAuthentifiant& AAuthentifiant,
                                             bool AActualiserDate) {
  Service<IServiceAuthentifiant>()->Modifier(AuthentifiantExistant(ANumeroEleve, GAut_CAS), AAuthentifiant,
                                             AActualiserDate);
}

// ---- Credentials

void TServiceEleve::AffecterAuthentifiantInitialDeGenre(uint32_t ANumeroEleve,
                                                        TypeGenreAuthentifiant AGenreAuthentifiant) {
  // A pupil has no field for a grade-book credential: one made for him
  // would belong to no one.
  if (AGenreAuthentifiant != GAut_Tarvik && AGenreAuthentifiant != GAut_ENT && AGenreAuthentifiant != GAut_CAS)
    throw EArgumentInvalide(LoadResString(EleveAuthentifiants::rsGenreAuthentifiantEleveInvalide));
  DansTransaction([&] {
    TXiEleve& eleves = Xi();
    TypeEleve eleve;
    eleves.LireArticle(ANumeroEleve, eleve);
    CreerAuthentifiantDeGenre(eleve, AGenreAuthentifiant);
    Ecriture(eleves, ANumeroEleve, eleve);
  });
}

void TServiceEleve::ModifierLogin(uint32_t ANumeroEleve, const Chaine& ALogin) {
  TBaseXiTrv& base = BaseTrv();
  TypeLoginCrypte login{};
  login.DepuisHexa(ALogin);
  if (!base.RequetesAuthentifiantEleve()->IdentifiantDisponible(GAut_Tarvik, login, ANumeroEleve))
    throw EResultat(IPtr<IResultat>(new TResultatBaseLoginDejaUtilise()));
  Service<IServiceAuthentifiant>()->ModifierLoginEnHexa(AuthentifiantExistant(ANumeroEleve, GAut_Tarvik),
                                                        login.EnHexa());
}

void TServiceEleve::ModifierLoginENT(uint32_t ANumeroEleve, const Chaine& ALoginENT) {
  DansTransaction([&] {
    const uint32_t ent = AuthentifiantExistant(ANumeroEleve, GAut_ENT);
    // A workspace login of his own replaces the identity the CAS server
    // gave him.
    SupprimerAuthentifiantCAS(ANumeroEleve);
    Service<IServiceAuthentifiant>()->ModifierLoginEnHexa(ent, ALoginENT);
  });
}

IPtr<IResultat> TServiceEleve::ModifierLoginENTTableau(TOpenArray<uint32_t> ATableauEleves,
                                                       TypeOptionOperationTableau AOption) {
  TBaseXiTrv& base = BaseTrv();
  return TableauAuthentifiantsDetenteurs(*base.XiEleve(), ATableauEleves, AOption, [&](uint32_t ANumero) {
    TypeLoginCrypte login{};
    base.RequetesAuthentifiantEleve()->GenererIdentifiant(Chaine(), Chaine(), GAut_ENT, 0, login);
    ModifierLoginENT(ANumero, login.EnHexa());
  });
}

void TServiceEleve::ModifierLoginCAS(uint32_t ANumeroEleve, const Chaine& ALoginCAS) {
  DansTransaction([&] {
    TBaseXiTrv& base = BaseTrv();
    TXiEleve& eleves = *base.XiEleve();
    TypeEleve eleve;
    eleves.LireArticle(ANumeroEleve, eleve);
    TypeLoginCrypte login{};
    login.DepuisHexa(ALoginCAS);
    ModifierLoginCASDetenu(*Service<IServiceAuthentifiant>(), *base.RequetesAuthentifiantEleve(),
                           eleve.NumeroAuthentifiantCAS, login, [&] { Ecriture(eleves, ANumeroEleve, eleve); });
  });
}

void TServiceEleve::ModifierMotDePasse(uint32_t ANumeroEleve, const Chaine& AMotDePasse, bool AMasquerLeMot) {
  DansTransaction([&] {
    const uint32_t propre = AuthentifiantExistant(ANumeroEleve, GAut_Tarvik);
    const IPtr<IServiceAuthentifiant> service = Service<IServiceAuthentifiant>();
    service->ModifierMotDePasseEnHexa(propre, AMotDePasse);
    service->ModifierMasquerMotDePasse(propre, AMasquerLeMot);
  });
}

IPtr<IResultat> TServiceEleve::SupprimerLoginCASTableau(TOpenArray<uint32_t> ATableauEleves,
                                                        TypeOptionOperationTableau) {
  // All or nothing, whatever the option: the first refusal undoes every
  // deletion and reaches the caller.
  DansTransaction([&] {
    TXiEleve& eleves = *BaseTrv().XiEleve();
    for (const uint32_t numero : ATableauEleves)
      if (eleves.ArticleExiste(numero)) SupprimerAuthentifiantCAS(numero);
  });
  return nullptr;
}

// ---- Export identifiers

void TServiceEleve::ReserverIdPrvSiNonAttribue(uint32_t ANumeroEleve, uint32_t& AIdPrvTrouve) {
  DansTransaction([&] {
    TBaseXiTrv& base = BaseTrv();
    TypeEleve eleve;
    base.XiEleve()->LireArticle(ANumeroEleve, eleve);
    bool attribue = false;
    const int32_t trouve = base.RequetesSconet()->IdPrvEleve(ANumeroEleve, attribue);
    AIdPrvTrouve = static_cast<uint32_t>(trouve);
    if (attribue || trouve < 0 || static_cast<uint32_t>(trouve) >= EleveAuthentifiants::cBorneIdPrv) return;
    const uint32_t reserve = static_cast<uint32_t>(trouve) + EleveAuthentifiants::cBorneIdPrv;
    if (reserve != eleve.IdPrv) ModifierIdPrv(ANumeroEleve, reserve);
  });
}

void TServiceEleve::ModifierIdPrv(uint32_t ANumeroEleve, uint32_t AIdPrv) {
  ModificationChampSansControle(*BaseTrv().XiEleve(), ANumeroEleve, &TypeEleve::IdPrv, AIdPrv);
}

void TServiceEleve::ModifierIdentSconet(uint32_t ANumeroEleve, uint32_t AIdentSconet) {
  ModificationChampSansControle(*BaseTrv().XiEleve(), ANumeroEleve, &TypeEleve::IdentSconet, AIdentSconet);
}
