#include "storage/marks/NetTableTrv_NiveauDAcquisition.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBaseMonoFichier.h"
#include "services/interfaces/ServiceTrv_NiveauDAcquisition.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/ValeurEnumerationStockee.h"

MK_COPIES_STOCKEES(TypeNetNiveauDAcquisition, TypeNiveauDAcquisition);

MK_DEFINIR_CLASSE(TNetNiveauDAcquisition, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TGestionnaireArticlesInitiauxNiveauDAcquisition, TGestionnaireArticlesInitiauxTarvik, nullptr)

namespace {

// Only the three known kinds of results survive a damaged byte.
TypeChoixValidationCompetence NetTableTrv_NiveauDAcquisitionActifPour(TypeChoixValidationCompetence AActifPour) {
  return AActifPour * TypeChoixValidationCompetence{tGVC_Evaluation, tGVC_Item, tGVC_Competence};
}

}  // namespace

void TNetNiveauDAcquisition::ConvertirDepuisNet(const TypeNetNiveauDAcquisition& ANet, TypeNiveauDAcquisition& AArticle,
                                                IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.OrigineCreation = static_cast<TypeOrigineCreationNiveauDAcquisition>(ValeurEnumerationStockee(
      this, AErreur, static_cast<uint8_t>(ANet.OrigineCreation), OCNDA_NonEvalue + 1, u"OrigineCreation"));
  AArticle.ActifPour = NetTableTrv_NiveauDAcquisitionActifPour(ANet.ActifPour);
}

void TGestionnaireArticlesInitiauxNiveauDAcquisition::InitialiserArticlesPredefinis(bool AServeur) {
  TBaseXiTrv* base = GetBaseXiTrv();
  TXiNiveauDAcquisition* table = base->XiNiveauDAcquisition();
  if (table == nullptr) return;
  for (const TypeDefinitionNiveauDAcquisition& definition : NiveauxDAcquisitionPredefinis) {
    if (table->NumeroNiveauDOrigine(definition.Origine) != 0 || AServeur) continue;
    TypeNiveauDAcquisition niveau;
    table->InitialiserArticle(niveau);
    niveau.OrigineCreation = definition.Origine;
    niveau.Ordre = static_cast<int32_t>(definition.Origine);
    niveau.Libelle = LoadResString(*definition.Libelle);
    niveau.Abreviation = LoadResString(*definition.Abreviation);
    niveau.Couleur = definition.Couleur;
    niveau.ActifPour = definition.ActifPour;
    niveau.Modifiable = definition.Modifiable;
    try {
      IPtr<IServiceNiveauDAcquisition> service;
      ServiceTrv_NiveauDAcquisition::ServiceNiveauDAcquisition(base->Services(), service);
      uint32_t numero = 0;
      service->CreerSurModele(niveau, numero);
    } catch (...) {
      // A default-row manager never raises: the level stays missing.
    }
  }
}

TNetXi* TInstanciateurNiveauDAcquisition::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TypeNumerosVersion existence{20, 0, 0, 0};
  TNetXi* netXi =
      EnregistrerFichierPrincipal(dynamic_cast<TNetBaseMonoFichier*>(ANetBase), ClasseNetXi<TNetNiveauDAcquisition>(),
                                  TXiNiveauDAcquisition::StaticClass(), u"NIVEAUDACQUISITION", existence);
  if (ANetBase != nullptr && ANetBase->GetBaseXi() != nullptr)
    DeclarerGestionnaire(ANetBase, TXiNiveauDAcquisition::StaticClass(),
                         new TGestionnaireArticlesInitiauxNiveauDAcquisition(ANetBase->GetBaseXi()));
  return netXi;
}
