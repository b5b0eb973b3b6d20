#include "storage/communication/NetTableCP_FichierExterne.h"

#include "base/BaseXiTrv.h"
#include "datacore/BaseXi.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "datacore/NetBase.h"
#include "foundation/Type_ProduitMorvaneKelsa.h"
#include "services/interfaces/ServiceCP_FichierExterne.h"
#include "storage/common/StructureTable.h"

MK_COPIES_STOCKEES(TypeNetFichierExterneCP, TypeFichierExterne);
MK_COPIES_STOCKEES_LECTURE(TypeNetFichierExterneVLMAvant12_0_0, TypeFichierExterne);

namespace {

// The external-file service when the base object has one registered; nil
// otherwise (both service steps are then skipped).
IPtr<IServiceFichierExterne> NetTableCPFichierExterneService(TBaseXi* ABaseXi) {
  IPtr<IServiceFichierExterne> service;
  TListeProxiesServicesInvocables* services = ABaseXi != nullptr ? ABaseXi->Services() : nullptr;
  if (services == nullptr || !services->ProxyRecense(IServiceFichierExterne::IID)) return service;
  ServiceCP_FichierExterne::ServiceFichierExterne(services, service);
  return service;
}

}  // namespace

MK_DEFINIR_CLASSE(TNetFichierExterneCP, TNetXiCommunProduits, nullptr)

TNetFichierExterneCP::TNetFichierExterneCP(TNetBase* ANetBase, TOpenArray<uint8_t> ANumerosVersion,
                                           const Chaine& ANom, TXiClientServeur_* ATable, TBaseXi* ABaseXi)
    : TNetXiCommunProduitsType(ANetBase, ANumerosVersion, ANom, ATable, ABaseXi),
      FTableFichiers(ATable != nullptr ? TranstyperObjet<TXiFichierExterne>(ATable) : nullptr) {}

void TNetFichierExterneCP::ConvertirDepuisNet(const TypeNetFichierExterneCP& ANet, TypeFichierExterne& AArticle,
                                              IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
}

void TNetFichierExterneCP::ConvertirVersNet(const TypeFichierExterne& AArticle, TypeNetFichierExterneCP& ANet,
                                            IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  CopierChampsVersNet(AArticle, ANet);
}

void TNetFichierExterneCP::ApresLecture(IPtr<IResultat>& AErreur) {
  TNetXiCommunProduitsType::ApresLecture(AErreur);
  TNetBase* netBase = GetNetBase();
  if (netBase == nullptr || netBase->EstOperationEnCours(onb_LectureFluxAgglomere)) return;
  // Only a base of the program's own version may hold uncommitted changes
  // of this program; a conversion keeps the files as they are.
  using namespace Type_ProduitMorvaneKelsa;
  if (!VersionsEgales(TronquerVersion(netBase->GetVersionFichierLu(), 3),
                      TronquerVersion(netBase->GetVersionProgramme(), 3)))
    return;
  IPtr<IServiceFichierExterne> service = NetTableCPFichierExterneService(GetBaseXi());
  if (service) service->RollBack();
}

void TNetFichierExterneCP::ApresEcriture(IPtr<IResultat>& AErreur) {
  TNetXiCommunProduitsType::ApresEcriture(AErreur);
  TNetBase* netBase = GetNetBase();
  if (netBase != nullptr && netBase->EstOperationEnCours(onb_BaseCopie)) return;
  IPtr<IServiceFichierExterne> service = NetTableCPFichierExterneService(GetBaseXi());
  if (service) service->SupprimerRollBackInformations();
}

bool TNetFichierExterneCP::DeclarerStructure(TStructureTable& AStructure) {
  AStructure.FNom = u"ZQT_FICHIEREXTERNE";
  TStructureChamp* ident = AStructure.AjouterChamp(new TStructureChampCardinal(u"IDENT"));
  ident->FNullInterdit = true;
  TStructureChamp* genre = AStructure.AjouterChamp(new TStructureChampCardinal(u"GENRE"));
  genre->FNullInterdit = true;
  TStructureChamp* chemin = AStructure.AjouterChamp(new TStructureChampChaine(u"CHEMINRELATIF", 255));
  chemin->FNullInterdit = true;
  AStructure.AjouterChamp(new TStructureChampInteger(u"TAILLE"));
  AStructure.AjouterChamp(new TStructureChampChaine(u"CHECKSUM", 65));
  AStructure.DefinirContraintePK(new TStructureContraintePK(u"PK_ZQT_FICHIEREXTERNE", {ident}));
  AStructure.AjouterIndex(new TStructureIndex(u"IX_ZQT_FICHIEREXTERNE", {genre, chemin}, true));
  return true;
}

void TNetFichierExterneCP::RemplirValeurs(TValeursStructureTable& AValeurs, const void* AEnregistrement) {
  const auto& net = *static_cast<const TypeNetFichierExterneCP*>(AEnregistrement);
  AValeurs.Champ(u"IDENT").SetValeur(net.Ident);
  AValeurs.Champ(u"GENRE").SetValeur(net.Genre);
  AValeurs.Champ(u"CHEMINRELATIF").SetValeur(net.CheminRelatif);
  AValeurs.Champ(u"TAILLE").SetValeur(static_cast<int32_t>(static_cast<uint32_t>(net.Taille & 0xFFFFFFFF)));
  AValeurs.Champ(u"CHECKSUM").SetValeur(net.Checksum);
}

bool TNetFichierExterneCP::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TNetFichierExterneCP, IGestionStructure>(this, AIID, AObj) ||
         TNetXiCommunProduitsType::ChercherInterface(AIID, AObj);
}

MK_DEFINIR_CLASSE(TNetFichierExterneVLMAvant12_0_0, TNetXiCommunProduits, nullptr)

void TNetFichierExterneVLMAvant12_0_0::ConvertirDepuisNet(const TypeNetFichierExterneVLMAvant12_0_0& ANet,
                                                          TypeFichierExterne& AArticle, IPtr<IResultat>& AErreur,
                                                          uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  switch (ANet.Genre) {
    case 1:
      AArticle.Genre = 1;
      break;
    case 2:
      AArticle.Genre = 6;
      break;
    default:
      AArticle.Genre = 0;
  }
}

MK_DEFINIR_CLASSE(TGestionnaireArticlesInitiauxFichiersExternes, TGestionnaireArticlesInitiauxTarvik, nullptr)

TGestionnaireArticlesInitiauxFichiersExternes::TGestionnaireArticlesInitiauxFichiersExternes(
    TBaseXi* ABaseXi, const Chaine& ANomFichierBase, bool ALiberationAuto)
    : TGestionnaireArticlesInitiauxTarvik(ABaseXi, ALiberationAuto), FNomFichierBase(ANomFichierBase) {}

void TGestionnaireArticlesInitiauxFichiersExternes::InitialiserArticlesPredefinis(bool) {
  TXiFichierExterne* table = GetBaseXiTrv()->XiFichierExterne();
  if (table != nullptr) table->ReinitialiserConfiguration(FNomFichierBase);
}
