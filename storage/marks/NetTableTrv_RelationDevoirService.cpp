#include "storage/marks/NetTableTrv_RelationDevoirService.h"

#include "base/BaseXiTrv.h"
#include "services/interfaces/ServiceTrv_Devoir.h"
#include "storage/common/I_NetBaseTessarin.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "storage/common/TypeNetCommande.h"
#include "tables/settings/ParametresTrv_CompteurIdentBaseDOrigine.h"
#include "tables/settings/ParametresTrv_Tessarin.h"
#include "tables/marks/TableTrv_Devoir.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"
#include "tables/marks/TableTrv_Service.h"

MK_COPIES_STOCKEES(TypeNetRelationDevoirService, TypeRelationDevoirService);

MK_DEFINIR_CLASSE(TNetRelationDevoirService, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetRelationDevoirServiceVLMAvant11_0_0, TNetXiTrv, nullptr)

namespace {

// Both stored forms.
template <typename TStocke>
void NetTableTrv_RelationDevoirServiceLire(TNetXiTrv* ANetXi, const TStocke& ANet, TypeRelationDevoirService& AArticle,
                                           IPtr<IResultat>& AErreur) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  TXiClientServeur_* periodes = base != nullptr ? base->XiPeriodeNotation() : nullptr;
  AArticle.Ident = ANet.Ident;
  AArticle.NumeroDevoir = IdentVersNumero(base != nullptr ? base->XiDevoir() : nullptr, ANet.IdentDevoir, true, 0,
                                          false, AErreur, ANetXi->GetXi());
  AArticle.NumeroService = IdentVersNumero(base != nullptr ? base->XiService() : nullptr, ANet.IdentService, true, 0,
                                           false, AErreur, ANetXi->GetXi());
  AArticle.NumeroPeriodeNotationPrincipale =
      IdentVersNumero(periodes, ANet.IdentPeriodePrincipale, true, 0, false, AErreur, ANetXi->GetXi());
  AArticle.NumeroPeriodeNotationSecondaire =
      IdentVersNumero(periodes, ANet.IdentPeriodeSecondaire, false, 0, false, AErreur, ANetXi->GetXi());
}

// The assessment was taken from the grade book's base of origin: its ident
// is not above the last ident that base had given to assessments.
bool NetTableTrv_RelationDevoirServiceDeBaseDOrigine(TBaseXiTrv* ABase, const TypeDevoir& ADevoir) {
  TParametresTessarin* parametres = ABase->ParametresTessarin();
  if (parametres == nullptr || parametres->GetCompteurIdentBaseDOrigine() == nullptr) return false;
  return ADevoir.Ident <= parametres->GetCompteurIdentBaseDOrigine()->GetCompteur(TXiDevoir::StaticClass()->Nom);
}

}  // namespace

void TNetRelationDevoirService::ConvertirDepuisNet(const TypeNetRelationDevoirService& ANet,
                                                   TypeRelationDevoirService& AArticle, IPtr<IResultat>& AErreur,
                                                   uint8_t AGenre) {
  AErreur.reset();
  if (NetCommandeDeGenre(AGenre) == TypeNetCommande::S) return;
  NetTableTrv_RelationDevoirServiceLire(this, ANet, AArticle, AErreur);
}

void TNetRelationDevoirService::ConvertirVersNet(const TypeRelationDevoirService& AArticle,
                                                 TypeNetRelationDevoirService& ANet, IPtr<IResultat>& AErreur, uint32_t,
                                                 uint8_t AGenre) {
  AErreur.reset();
  if (NetCommandeDeGenre(AGenre) == TypeNetCommande::S) return;
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(this);
  TXiClientServeur_* periodes = base != nullptr ? base->XiPeriodeNotation() : nullptr;
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentDevoir = NumeroVersIdent(base != nullptr ? base->XiDevoir() : nullptr, AArticle.NumeroDevoir, true, 0,
                                     false, AErreur, GetXi());
  ANet.IdentService = NumeroVersIdent(base != nullptr ? base->XiService() : nullptr, AArticle.NumeroService, true, 0,
                                      false, AErreur, GetXi());
  ANet.IdentPeriodePrincipale =
      NumeroVersIdent(periodes, AArticle.NumeroPeriodeNotationPrincipale, true, 0, false, AErreur, GetXi());
  ANet.IdentPeriodeSecondaire =
      NumeroVersIdent(periodes, AArticle.NumeroPeriodeNotationSecondaire, false, 0, false, AErreur, GetXi());
}

void TNetRelationDevoirService::SignalerChangementArticle(uint8_t AGenre, uint32_t ANumero, const void* AArticle) {
  TNetXiTrvType::SignalerChangementArticle(AGenre, ANumero, AArticle);
  if (AGenre == GMA_Suppression || !InstanciateurNetXiTrv::EstBaseTessarin(GetNetBase())) return;
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(this);
  if (base == nullptr) return;
  const TypeRelationDevoirService* relation = RecordSiExiste(*base->XiRelationDevoirService(), ANumero);
  if (relation == nullptr) return;
  const TypeDevoir* devoir = RecordSiExiste(*base->XiDevoir(), relation->NumeroDevoir);
  if (devoir == nullptr || devoir->ModificationClient ||
      !NetTableTrv_RelationDevoirServiceDeBaseDOrigine(base, *devoir))
    return;
  IPtr<IServiceDevoir> service;
  ServiceTrv_Devoir::ServiceDevoir(base->Services(), service);
  service->ModifierModificationClient(relation->NumeroDevoir, true);
}

void TNetRelationDevoirServiceVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetRelationDevoirServiceVLMAvant11_0_0& ANet,
                                                                 TypeRelationDevoirService& AArticle,
                                                                 IPtr<IResultat>& AErreur, uint8_t AGenre) {
  AErreur.reset();
  if (NetCommandeDeGenre(AGenre) == TypeNetCommande::S) return;
  NetTableTrv_RelationDevoirServiceLire(this, ANet, AArticle, AErreur);
}

TNetXi* TInstanciateurRelationDevoirService::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetRelationDevoirService>(),
                    {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetRelationDevoirServiceVLMAvant11_0_0>())});
  return Enregistrer(ANetBase, classe, TXiRelationDevoirService::StaticClass(), u"RELATIONDEVOIRSERVICE", u".RDS",
                     VersionExistence(ANetBase, {20, 0, 0, 0}, {20, 0, 0, 0}, {}));
}
