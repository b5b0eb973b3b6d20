#include "storage/people/NetTableTrv_InspecteurPedagogique.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBaseMonoFichier.h"
#include "platform/Chaines.h"
#include "queries/Requetes_AuthentifiantInspecteur.h"
#include "services/interfaces/ServiceTrv_Authentifiant.h"
#include "services/interfaces/ServiceTrv_InspecteurPedagogique.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "tables/people/TableTrv_Authentifiant.h"
#include "tables/people/TableTrv_Civilite.h"
#include "tables/people/TableTrv_Coordonnees.h"

MK_COPIES_STOCKEES(TypeNetInspecteurPedagogique, TypeInspecteurPedagogique);

MK_DEFINIR_CLASSE(TNetInspecteurPedagogique, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetInspecteurPedagogiqueAvantTarvik, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TConvertisseurInspecteurPedagogique, TObject, nullptr)

namespace {

TXiClientServeur_* NetTableTrv_InspecteurPedagogiqueCivilites(TNetXiTrv* ANetXi) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  return base != nullptr ? static_cast<TXiClientServeur_*>(base->XiCivilite()) : nullptr;
}

TXiClientServeur_* NetTableTrv_InspecteurPedagogiqueAuthentifiants(TNetXiTrv* ANetXi) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  return base != nullptr ? static_cast<TXiClientServeur_*>(base->XiAuthentifiant()) : nullptr;
}

TXiClientServeur_* NetTableTrv_InspecteurPedagogiqueCoordonnees(TNetXiTrv* ANetXi) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  return base != nullptr ? static_cast<TXiClientServeur_*>(base->XiCoordonnees()) : nullptr;
}

// The references both stored forms share.
void NetTableTrv_InspecteurPedagogiqueDepuisNet(TNetXiTrv* ANetXi, uint32_t AIdent, uint32_t AIdentCivilite,
                                                const Chaine& ANom, const Chaine& APrenom, uint32_t AIdentAuthentifiant,
                                                uint32_t AIdentAuthentifiantCAS, uint32_t AIdentCoordonnees,
                                                TypeInspecteurPedagogique& AArticle, IPtr<IResultat>& AErreur) {
  TXiClientServeur_* proprietaire = ANetXi->GetXi();
  AArticle.Ident = AIdent;
  AArticle.Nom = ANom;
  AArticle.Prenom = APrenom;
  AArticle.NumeroCivilite = IdentVersNumero(NetTableTrv_InspecteurPedagogiqueCivilites(ANetXi), AIdentCivilite, false,
                                            0, false, AErreur, proprietaire);
  AArticle.NumeroAuthentifiant = IdentVersNumero(NetTableTrv_InspecteurPedagogiqueAuthentifiants(ANetXi),
                                                 AIdentAuthentifiant, true, 0, false, AErreur, proprietaire);
  AArticle.NumeroAuthentifiantCAS = IdentVersNumero(NetTableTrv_InspecteurPedagogiqueAuthentifiants(ANetXi),
                                                    AIdentAuthentifiantCAS, false, 0, false, AErreur, proprietaire);
  AArticle.NumeroCoordonnees = IdentVersNumero(NetTableTrv_InspecteurPedagogiqueCoordonnees(ANetXi), AIdentCoordonnees,
                                               false, 0, false, AErreur, proprietaire);
}

// A workspace credential for an inspector of an old base; 0 when it cannot
// be made.
uint32_t NetTableTrv_InspecteurPedagogiqueCreerENT(TBaseXiTrv* ABase, const Chaine& ANom, const Chaine& APrenom) {
  if (ABase == nullptr || ABase->XiAuthentifiant() == nullptr || ABase->RequetesAuthentifiantInspecteur() == nullptr)
    return 0;
  try {
    TypeAuthentifiant authentifiant;
    ABase->XiAuthentifiant()->InitialiserArticle(authentifiant);
    authentifiant.GenreAuthentifiant = GAut_ENT;
    authentifiant.GenreConnexion = GConnex_Academie;
    TRequetesAuthentifiantInspecteur* requetes = ABase->RequetesAuthentifiantInspecteur();
    requetes->GenererIdentifiant(ANom, APrenom, GAut_ENT, 0, authentifiant.Login);
    requetes->MotDePasseInitial(GAut_ENT, authentifiant.MotDePasse);
    IPtr<IServiceAuthentifiant> service;
    ServiceTrv_Authentifiant::ServiceAuthentifiant(ABase->Services(), service);
    uint32_t numero = 0;
    service->Creer(authentifiant, numero);
    return numero;
  } catch (...) {
    // The inspector is still read, without that credential.
    return 0;
  }
}

}  // namespace

void TNetInspecteurPedagogique::ConvertirDepuisNet(const TypeNetInspecteurPedagogique& ANet,
                                                   TypeInspecteurPedagogique& AArticle, IPtr<IResultat>& AErreur,
                                                   uint8_t) {
  AErreur.reset();
  NetTableTrv_InspecteurPedagogiqueDepuisNet(this, ANet.Ident, ANet.IdentCivilite, ANet.Nom, ANet.Prenom,
                                             ANet.IdentAuthentifiant, ANet.IdentAuthentifiantCAS, ANet.IdentCoordonnees,
                                             AArticle, AErreur);
  AArticle.NumeroAuthentifiantENT = IdentVersNumero(NetTableTrv_InspecteurPedagogiqueAuthentifiants(this),
                                                    ANet.IdentAuthentifiantENT, true, 0, false, AErreur, GetXi());
}

void TNetInspecteurPedagogique::ConvertirVersNet(const TypeInspecteurPedagogique& AArticle,
                                                 TypeNetInspecteurPedagogique& ANet, IPtr<IResultat>& AErreur, uint32_t,
                                                 uint8_t) {
  AErreur.reset();
  TXiClientServeur_* authentifiants = NetTableTrv_InspecteurPedagogiqueAuthentifiants(this);
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentCivilite = NumeroVersIdent(NetTableTrv_InspecteurPedagogiqueCivilites(this), AArticle.NumeroCivilite, false,
                                       0, false, AErreur, GetXi());
  ANet.IdentAuthentifiant =
      NumeroVersIdent(authentifiants, AArticle.NumeroAuthentifiant, true, 0, false, AErreur, GetXi());
  ANet.IdentAuthentifiantENT =
      NumeroVersIdent(authentifiants, AArticle.NumeroAuthentifiantENT, true, 0, false, AErreur, GetXi());
  ANet.IdentAuthentifiantCAS =
      NumeroVersIdent(authentifiants, AArticle.NumeroAuthentifiantCAS, false, 0, false, AErreur, GetXi());
  ANet.IdentCoordonnees = NumeroVersIdent(NetTableTrv_InspecteurPedagogiqueCoordonnees(this),
                                          AArticle.NumeroCoordonnees, false, 0, false, AErreur, GetXi());
}

void TNetInspecteurPedagogiqueAvantTarvik::ConvertirDepuisNet(const TypeNetInspecteurPedagogiqueAvantTarvik& ANet,
                                                              TypeInspecteurPedagogique& AArticle,
                                                              IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  NetTableTrv_InspecteurPedagogiqueDepuisNet(this, ANet.Ident, ANet.IdentCivilite, ANet.Nom, ANet.Prenom,
                                             ANet.IdentAuthentifiant, ANet.IdentAuthentifiantCAS, ANet.IdentCoordonnees,
                                             AArticle, AErreur);
  AArticle.NumeroAuthentifiantENT =
      NetTableTrv_InspecteurPedagogiqueCreerENT(InstanciateurNetXiTrv::BaseXiTrvDeTable(this), ANet.Nom, ANet.Prenom);
}

TConvertisseurInspecteurPedagogique::TConvertisseurInspecteurPedagogique(TBaseXiTrv* ABaseXiTrv)
    : FBaseXiTrv(ABaseXiTrv) {}

void TConvertisseurInspecteurPedagogique::ConvertirDepuisNom(const Chaine& ANomComplet, uint32_t& ANumeroInspecteur) {
  ANumeroInspecteur = 0;
  const Chaine complet = Trim(ANomComplet);
  const size_t espace = complet.find(u' ');
  const Chaine nom = Trim(ChaineVue(complet).substr(0, espace));
  const Chaine prenom = espace == Chaine::npos ? Chaine() : Trim(ChaineVue(complet).substr(espace + 1));
  if (nom.empty() || FBaseXiTrv == nullptr || FBaseXiTrv->XiInspecteurPedagogique() == nullptr) return;
  ANumeroInspecteur = FBaseXiTrv->XiInspecteurPedagogique()->ChercherParNomPrenom(nom, prenom, true);
  if (ANumeroInspecteur != 0) return;
  try {
    IPtr<IServiceInspecteurPedagogique> service;
    ServiceTrv_InspecteurPedagogique::ServiceInspecteurPedagogique(FBaseXiTrv->Services(), service);
    uint32_t numero = 0;
    service->Creer(nom, prenom, numero);
    ANumeroInspecteur = numero;
  } catch (...) {
    // The teacher is still read, without inspector.
    ANumeroInspecteur = 0;
  }
}

TNetXi* TInstanciateurInspecteurPedagogique::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  // The timetable product below 16 and every base below 20 kept the same
  // record, without the workspace credential.
  const TNetXiClass classe = VersionInferieure(ANetBase, {20}) ? ClasseNetXi<TNetInspecteurPedagogiqueAvantTarvik>()
                                                               : ClasseNetXi<TNetInspecteurPedagogique>();
  return EnregistrerFichierPrincipal(dynamic_cast<TNetBaseMonoFichier*>(ANetBase), classe,
                                     TXiInspecteurPedagogique::StaticClass(), u"INSPECTEURPEDAGOGIQUE",
                                     VersionExistence(ANetBase, {20, 0, 0, 0}, {16, 0, 0, 0}, {12, 0, 0, 0}));
}
