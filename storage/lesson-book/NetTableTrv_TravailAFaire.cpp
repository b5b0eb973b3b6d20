#include "storage/lesson-book/NetTableTrv_TravailAFaire.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBase.h"
#include "services/interfaces/ServiceTrv_RelationCahierDeTexteElement.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "storage/common/ValeurEnumerationStockee.h"
#include "tables/lesson-book/TableTrv_CahierDeTexte.h"

MK_COPIES_STOCKEES(TypeNetTravailAFaire, TypeTravailAFaire);
MK_COPIES_STOCKEES_LECTURE(TypeNetTravailAFaireVLMAvantTarvik, TypeTravailAFaire);
MK_COPIES_STOCKEES_LECTURE(TypeNetTravailAFaireVLMAvant12_0_0, TypeTravailAFaire);
MK_COPIES_STOCKEES_LECTURE(TypeNetTravailAFaireVLMAvant11_0_0, TypeTravailAFaire);

MK_DEFINIR_CLASSE(TNetTravailAFaire, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetTravailAFaireVLMAvantTarvik, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetTravailAFaireVLMAvant12_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetTravailAFaireVLMAvant11_0_0, TNetXiTrv, nullptr)

namespace {

TypeGenreTravailAFaire NetTableTrvTravailAFaireGenre(TNetXi* ANetXi, uint32_t AValeur, IPtr<IResultat>& AErreur) {
  // Only the low byte of a 4-byte kind is meaningful.
  return static_cast<TypeGenreTravailAFaire>(
      ValeurEnumerationStockee(ANetXi, AErreur, static_cast<uint8_t>(AValeur & 0xFFu), G2_AFaire + 1, u"GenreTAF"));
}

}  // namespace

namespace NetTableTrv_TravailAFaire {

void LierAuCahierDeTexte(TNetXi* ANetXi, uint32_t AIdent, uint32_t AIdentCahierDeTexte, uint32_t ANumeroTravail,
                         IPtr<IResultat>& AErreur) {
  if (AIdent == 0) return;
  auto* base = dynamic_cast<TBaseXiTrv*>(ANetXi->GetBaseXi());
  TXiClientServeur_* cahiers = base != nullptr ? base->XiCahierDeTexte() : nullptr;
  const uint32_t numeroCahier = IdentVersNumero(cahiers, AIdentCahierDeTexte, true, 0, false, AErreur, ANetXi->GetXi());
  if (numeroCahier == 0 || base == nullptr) return;
  try {
    IPtr<IServiceRelationCahierDeTexteElement> service;
    ServiceTrv_RelationCahierDeTexteElement::ServiceRelationCahierDeTexteElement(base->Services(), service);
    uint32_t numeroRelation = 0;
    service->Creer(numeroCahier, tGECDT_TravailAFaire, ANumeroTravail, numeroRelation);
  } catch (...) {
    // The homework itself is kept; only its place in the lesson book is lost.
  }
}

}  // namespace NetTableTrv_TravailAFaire

void TNetTravailAFaire::ConvertirDepuisNet(const TypeNetTravailAFaire& ANet, TypeTravailAFaire& AArticle,
                                           IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.GenreTAF = NetTableTrvTravailAFaireGenre(this, ANet.GenreTAF, AErreur);
}

void TNetTravailAFaire::ConvertirVersNet(const TypeTravailAFaire& AArticle, TypeNetTravailAFaire& ANet,
                                         IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  CopierChampsVersNet(AArticle, ANet);
  ANet.GenreTAF = static_cast<uint32_t>(AArticle.GenreTAF);
}

void TNetTravailAFaireVLMAvantTarvik::ConvertirDepuisNet(const TypeNetTravailAFaireVLMAvantTarvik& ANet,
                                                         TypeTravailAFaire& AArticle, IPtr<IResultat>& AErreur,
                                                         uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.GenreTAF = NetTableTrvTravailAFaireGenre(this, ANet.GenreTAF, AErreur);
  AArticle.Titre.clear();
}

void TNetTravailAFaireVLMAvantTarvik::ApresLectureArticle(void* AAdresseStocke, uint32_t ANumero,
                                                          IPtr<IResultat>& AErreur, void*) {
  const auto& stocke = *static_cast<const TypeNetTravailAFaireVLMAvantTarvik*>(AAdresseStocke);
  NetTableTrv_TravailAFaire::LierAuCahierDeTexte(this, stocke.Ident, stocke.IdentCahierDeTexte, ANumero, AErreur);
}

void TNetTravailAFaireVLMAvant12_0_0::ConvertirDepuisNet(const TypeNetTravailAFaireVLMAvant12_0_0& ANet,
                                                         TypeTravailAFaire& AArticle, IPtr<IResultat>& AErreur,
                                                         uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.GenreTAF = NetTableTrvTravailAFaireGenre(this, static_cast<uint8_t>(ANet.GenreTAF), AErreur);
  AArticle.Titre.clear();
}

void TNetTravailAFaireVLMAvant12_0_0::ApresLectureArticle(void* AAdresseStocke, uint32_t ANumero,
                                                          IPtr<IResultat>& AErreur, void*) {
  const auto& stocke = *static_cast<const TypeNetTravailAFaireVLMAvant12_0_0*>(AAdresseStocke);
  NetTableTrv_TravailAFaire::LierAuCahierDeTexte(this, stocke.Ident, stocke.IdentCahierDeTexte, ANumero, AErreur);
}

void TNetTravailAFaireVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetTravailAFaireVLMAvant11_0_0& ANet,
                                                         TypeTravailAFaire& AArticle, IPtr<IResultat>& AErreur,
                                                         uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.GenreTAF = NetTableTrvTravailAFaireGenre(this, static_cast<uint8_t>(ANet.GenreTAF), AErreur);
  AArticle.Titre.clear();
}

void TNetTravailAFaireVLMAvant11_0_0::ApresLectureArticle(void* AAdresseStocke, uint32_t ANumero,
                                                          IPtr<IResultat>& AErreur, void*) {
  const auto& stocke = *static_cast<const TypeNetTravailAFaireVLMAvant11_0_0*>(AAdresseStocke);
  NetTableTrv_TravailAFaire::LierAuCahierDeTexte(this, stocke.Ident, stocke.IdentCahierDeTexte, ANumero, AErreur);
}

TNetXi* TInstanciateurTravailAFaire::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetTravailAFaire>(),
                    {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetTravailAFaireVLMAvant11_0_0>()),
                     FormatAncien(PMK_VIRAMEL, {12}, ClasseNetXi<TNetTravailAFaireVLMAvant12_0_0>()),
                     FormatAncien(PMK_VIRAMEL, {20}, ClasseNetXi<TNetTravailAFaireVLMAvantTarvik>())});
  return Enregistrer(ANetBase, classe, TXiTravailAFaire::StaticClass(), u"TRAVAILAFAIRE", u".TAF",
                     VersionExistence(ANetBase, {20, 0, 0, 0}, {20, 0, 0, 0}, {}));
}
