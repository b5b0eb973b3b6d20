#include "storage/marks/NetTableTrv_RelationPeriodeNotationService.h"

#include "base/BaseXiTrv.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "storage/common/ValeurEnumerationStockee.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"
#include "tables/marks/TableTrv_Service.h"

MK_COPIES_STOCKEES(TypeNetRelationPeriodeNotationService, TypeRelationPeriodeNotationService);
MK_COPIES_STOCKEES_LECTURE(TypeNetRelationPeriodeNotationServiceAvant21_0_0, TypeRelationPeriodeNotationService);
MK_COPIES_STOCKEES_LECTURE(TypeNetRelationPeriodeServiceVLMAvant11_0_0, TypeRelationPeriodeNotationService);

MK_DEFINIR_CLASSE(TNetRelationPeriodeNotationService, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetRelationPeriodeNotationServiceAvant21_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetRelationPeriodeServiceVLMAvant11_0_0, TNetXiTrv, nullptr)

namespace {

Type_Arrondi::TypeArrondi NetTableTrv_RelationPeriodeNotationServiceArrondi(TNetXi* ANetXi, IPtr<IResultat>& AErreur,
                                                                            uint8_t AValeur, const Chaine& AChamp) {
  return static_cast<Type_Arrondi::TypeArrondi>(ValeurEnumerationStockee(
      ANetXi, AErreur, AValeur, static_cast<uint8_t>(Type_Arrondi::TypeArrondi::DixiemePointLePlusProche) + 1, AChamp));
}

// Every format: the copies, the references and the roundings; the period's
// ident is given apart (its field is named otherwise below 11).
template <class TNet>
void NetTableTrv_RelationPeriodeNotationServiceLire(TNetXiTrv* ANetXi, const TNet& ANet, uint32_t AIdentPeriode,
                                                    TypeRelationPeriodeNotationService& AArticle,
                                                    IPtr<IResultat>& AErreur) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.NumeroService = IdentVersNumero(base != nullptr ? base->XiService() : nullptr, ANet.IdentService, true, 0,
                                           false, AErreur, ANetXi->GetXi());
  AArticle.NumeroPeriodeNotation = IdentVersNumero(base != nullptr ? base->XiPeriodeNotation() : nullptr, AIdentPeriode,
                                                   false, 0, false, AErreur, ANetXi->GetXi());
  AArticle.Arrondi = NetTableTrv_RelationPeriodeNotationServiceArrondi(ANetXi, AErreur, ANet.Arrondi, u"Arrondi");
  AArticle.ArrondiMoyClasseGroupe = NetTableTrv_RelationPeriodeNotationServiceArrondi(
      ANetXi, AErreur, ANet.ArrondiMoyClasseGroupe, u"ArrondiMoyClasseGroupe");
}

}  // namespace

void TNetRelationPeriodeNotationService::ConvertirDepuisNet(const TypeNetRelationPeriodeNotationService& ANet,
                                                            TypeRelationPeriodeNotationService& AArticle,
                                                            IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  NetTableTrv_RelationPeriodeNotationServiceLire(this, ANet, ANet.IdentPeriodeNotation, AArticle, AErreur);
}

void TNetRelationPeriodeNotationService::ConvertirVersNet(const TypeRelationPeriodeNotationService& AArticle,
                                                          TypeNetRelationPeriodeNotationService& ANet,
                                                          IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(this);
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentService = NumeroVersIdent(base != nullptr ? base->XiService() : nullptr, AArticle.NumeroService, true, 0,
                                      false, AErreur, GetXi());
  ANet.IdentPeriodeNotation = NumeroVersIdent(base != nullptr ? base->XiPeriodeNotation() : nullptr,
                                              AArticle.NumeroPeriodeNotation, false, 0, false, AErreur, GetXi());
  ANet.Arrondi = static_cast<uint8_t>(AArticle.Arrondi);
  ANet.ArrondiMoyClasseGroupe = static_cast<uint8_t>(AArticle.ArrondiMoyClasseGroupe);
}

void TNetRelationPeriodeNotationServiceAvant21_0_0::ConvertirDepuisNet(
    const TypeNetRelationPeriodeNotationServiceAvant21_0_0& ANet, TypeRelationPeriodeNotationService& AArticle,
    IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  NetTableTrv_RelationPeriodeNotationServiceLire(this, ANet, ANet.IdentPeriodeNotation, AArticle, AErreur);
}

void TNetRelationPeriodeServiceVLMAvant11_0_0::ConvertirDepuisNet(
    const TypeNetRelationPeriodeServiceVLMAvant11_0_0& ANet, TypeRelationPeriodeNotationService& AArticle,
    IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  NetTableTrv_RelationPeriodeNotationServiceLire(this, ANet, ANet.IdentPeriode, AArticle, AErreur);
}

TNetXi* TInstanciateurRelationPeriodeNotationService::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass avant21 = ClasseNetXi<TNetRelationPeriodeNotationServiceAvant21_0_0>();
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetRelationPeriodeNotationService>(),
                    {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetRelationPeriodeServiceVLMAvant11_0_0>()),
                     FormatAncien(PMK_NONASSIGNE, {21}, avant21), FormatAncien(PMK_TARVIK, {21}, avant21),
                     FormatAncien(PMK_QEL, {21}, avant21), FormatAncien(PMK_VIRAMEL, {21}, avant21),
                     FormatAncien(PMK_GK, {21}, avant21), FormatAncien(PMK_BASEUTILISATEUR, {21}, avant21),
                     FormatAncien(PMK_CSTEST, {21}, avant21), FormatAncien(PMK_OUTIL, {21}, avant21)});
  return Enregistrer(ANetBase, classe, TXiRelationPeriodeNotationService::StaticClass(),
                     u"RELATIONPERIODENOTATIONSERVICE", u".RPS",
                     VersionExistence(ANetBase, {20, 0, 0, 0}, {20, 0, 0, 0}, {}));
}
