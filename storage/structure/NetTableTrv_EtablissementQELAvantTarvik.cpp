#include "storage/structure/NetTableTrv_EtablissementQELAvantTarvik.h"

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "datacore/NetBaseMonoFichier.h"
#include "platform/ErreursClasses.h"
#include "queries/Requetes_Etablissement.h"
#include "queries/Requetes_EtablissementBase.h"
#include "services/interfaces/ServiceTrv_Etablissement.h"
#include "storage/common/ConvertisseurVilleDepartement.h"
#include "storage/common/ConvertisseursNetXiTrv.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "storage/common/ValeurEnumerationStockee.h"
#include "tables/structure/TableTrv_Etablissement.h"
#include "tables/structure/TableTrv_EtablissementBase.h"
#include "tables/structure/TableTrv_GenreEtablissement.h"

MK_COPIES_STOCKEES_LECTURE(TypeNetEtablissementQELAvantTarvik, TypeEtablissementQELLu);

MK_DEFINIR_CLASSE(TConvertisseurEtablissementQELAvantTarvik, TTranslateurCardinal, nullptr)
MK_DEFINIR_CLASSE(TNetEtablissementQELAvantTarvik, TNetXiTrv, nullptr)

namespace {

constexpr char16_t kNetTableTrvEtablissementQELConvertisseur[] = u"SuppressionEtablissementQELAvantTarvik";

IPtr<IServiceEtablissement> NetTableTrvEtablissementQELService(TBaseXiTrv* ABase) {
  IPtr<IServiceEtablissement> service;
  ServiceTrv_Etablissement::ServiceEtablissement(ABase->Services(), service);
  return service;
}

}  // namespace

TConvertisseurEtablissementQELAvantTarvik::TConvertisseurEtablissementQELAvantTarvik(TBaseXiTrv* ABaseXiTrv)
    : FBaseXiTrv(ABaseXiTrv) {}

bool TConvertisseurEtablissementQELAvantTarvik::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TConvertisseurEtablissementQELAvantTarvik, IConvertisseurPostLecture>(this, AIID, AObj) ||
         TTranslateurCardinal::ChercherInterface(AIID, AObj);
}

void TConvertisseurEtablissementQELAvantTarvik::AjouterVille(uint32_t ANumeroEtablissementBase, const Chaine& AVille) {
  FVilles.emplace_back(ANumeroEtablissementBase, AVille);
}

void TConvertisseurEtablissementQELAvantTarvik::TraiterPostLecture() {
  TConvertisseurVilleDepartement villes(FBaseXiTrv);
  for (const auto& [numeroBase, libelle] : FVilles) {
    uint32_t ville = 0;
    uint32_t departement = 0;
    villes.ConvertirDepuisLibelles(Chaine(), libelle, departement, ville);
    if (ville == 0) continue;
    const uint32_t etablissement = FBaseXiTrv->RequetesEtablissementBase()->EtablissementDeBase(numeroBase);
    TypeCoordonneesEtablissement coordonnees;
    FBaseXiTrv->RequetesEtablissement()->CoordonneesEtablissement(etablissement, coordonnees);
    coordonnees.NumeroVille = ville;
    coordonnees.NumeroDepartement = 0;
    NetTableTrvEtablissementQELService(FBaseXiTrv)->ModifierCoordonnees(etablissement, coordonnees);
  }
}

void TNetEtablissementQELAvantTarvik::ConvertirDepuisNet(const TypeNetEtablissementQELAvantTarvik& ANet,
                                                         TypeEtablissementQELLu& AArticle, IPtr<IResultat>& AErreur,
                                                         uint8_t) {
  AErreur.reset();
  auto* base = TranstyperObjet<TBaseXiTrv>(GetBaseXiTrv());
  CopierChampsDepuisNet(ANet, AArticle);
  const uint32_t genre =
      IdentVersNumero(base->XiGenreEtablissement(), ANet.IdentGenreEtablissement, false, 0, false, AErreur, GetXi());
  IPtr<IServiceEtablissement> service = NetTableTrvEtablissementQELService(base);

  TypeEtablissement etablissement;
  base->XiEtablissement()->InitialiserArticle(etablissement);
  etablissement.Nom = TypeChaineCourte255(ANet.Nom).EnChaine();
  etablissement.NumeroRNE = TypeChaineCourte8(ANet.NumeroRNE).EnChaine();
  etablissement.Academie = TypeChaineCourte30(ANet.Academie).EnChaine();
  etablissement.Statut = static_cast<TypeStatutEtablissement>(
      ValeurEnumerationStockee(this, AErreur, ANet.Statut, SE_Prive + 1, u"Statut"));
  etablissement.NumeroGenreEtablissement = genre;
  uint32_t numeroEtablissement = 0;
  service->CreerSurModele(etablissement, numeroEtablissement);

  TypeCoordonneesEtablissement coordonnees;
  base->RequetesEtablissement()->CoordonneesEtablissementVides(coordonnees);
  coordonnees.Adresse1 = TypeChaineCourte255(ANet.Adresse).EnChaine();
  coordonnees.CodePostal = TypeChaineCourte5(ANet.CP).EnChaine();
  coordonnees.TelSecretariat = TypeChaineCourte20(ANet.TelSecretariat).EnChaine();
  coordonnees.TelScolarite = TypeChaineCourte20(ANet.TelScolarite).EnChaine();
  coordonnees.Fax = TypeChaineCourte20(ANet.Fax).EnChaine();
  service->ModifierCoordonnees(numeroEtablissement, coordonnees);

  TXiEtablissementBase* etablissementsBase = base->XiEtablissementBase();
  TypeEtablissementBase etablissementBase;
  etablissementsBase->InitialiserArticle(etablissementBase);
  const uint32_t rang = ANet.RangEtablissement;
  etablissementBase.Rang = static_cast<TypeRangEtablissement>(
      ValeurEnumerationStockee(this, AErreur, static_cast<uint8_t>(rang & 0xFF), Et_Secondaire + 1, u"RangEtablissement"));
  etablissementBase.NumeroEtablissement = numeroEtablissement;
  etablissementBase.Sensible = ANet.Sensible;
  etablissementBase.DateFichiersSconet = ANet.DateFichiersGEP;
  etablissementBase.NumeroRNESconet = TypeChaineCourte8(ANet.NumeroRNESTS).EnChaine();
  etablissementBase.AnneeScolaireSconet = ANet.AnneeScolaireSTS;
  etablissementBase.OrigineConstruction = static_cast<TypeOrigineConstruction>(
      ValeurEnumerationStockee(this, AErreur, ANet.OrigineConstruction, OC_AUTRE + 1, u"OrigineConstruction"));
  etablissementBase.CheminExportationViramel = TypeChaineCourte255(ANet.CheminExportationViraMel).EnChaine();
  const uint32_t numeroBase = etablissementsBase->Creer(etablissementBase);
  if (numeroBase == 0) throw EExceptionCreationImpossible(etablissementsBase);
  TypeEtablissementBase cree;
  etablissementsBase->LireArticle(numeroBase, cree);

  ConvertisseursNetXiTrv::AjouterTranslation(this, kNetTableTrvEtablissementQELConvertisseur, ANet.Ident, cree.Ident);
  if (auto* convertisseur = dynamic_cast<TConvertisseurEtablissementQELAvantTarvik*>(
          ConvertisseursNetXiTrv::Convertisseur(this, kNetTableTrvEtablissementQELConvertisseur)))
    convertisseur->AjouterVille(numeroBase, TypeChaineCourte30(ANet.Ville).EnChaine());
}

TNetXi* TInstanciateurEtablissementQELAvantTarvik::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, nullptr, {FormatAncien(PMK_QEL, {16}, ClasseNetXi<TNetEtablissementQELAvantTarvik>())});
  if (classe == nullptr) return nullptr;
  TNetXi* netXi = EnregistrerFichierPrincipal(dynamic_cast<TNetBaseMonoFichier*>(ANetBase), classe, nullptr,
                                              u"ETABLISSEMENTQELAVANTTARVIK", {});
  if (netXi != nullptr && ConvertisseursNetXiTrv::Convertisseur(netXi, kNetTableTrvEtablissementQELConvertisseur) == nullptr)
    ConvertisseursNetXiTrv::AjouterTranslateur(netXi, kNetTableTrvEtablissementQELConvertisseur,
                                               new TConvertisseurEtablissementQELAvantTarvik(BaseXiTrv(ANetBase)));
  return netXi;
}
