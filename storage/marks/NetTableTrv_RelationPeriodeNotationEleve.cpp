#include "storage/marks/NetTableTrv_RelationPeriodeNotationEleve.h"

#include "base/BaseXiTrv.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "storage/common/Type_ChaineCourte255.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/marks/TableTrv_Mention.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"

MK_COPIES_STOCKEES(TypeNetRelationPeriodeNotationEleve, TypeRelationPeriodeNotationEleve);

MK_DEFINIR_CLASSE(TNetRelationPeriodeNotationEleve, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetRelationPeriodeEleveVLMAvantTarvik, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetRelationPeriodeEleveVLMAvant11_0_0, TNetXiTrv, nullptr)

namespace {

// Every format: the ident and the three required references.
void NetTableTrv_RelationPeriodeNotationEleveLire(TNetXiTrv* ANetXi, uint32_t AIdent, uint32_t AIdentPeriode,
                                                  uint32_t AIdentEleve, uint32_t AIdentMention,
                                                  TypeRelationPeriodeNotationEleve& AArticle,
                                                  IPtr<IResultat>& AErreur) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  AArticle.Ident = AIdent;
  AArticle.NumeroPeriodeNotation = IdentVersNumero(base != nullptr ? base->XiPeriodeNotation() : nullptr, AIdentPeriode,
                                                   true, 0, false, AErreur, ANetXi->GetXi());
  AArticle.NumeroEleve = IdentVersNumero(base != nullptr ? base->XiEleve() : nullptr, AIdentEleve, true, 0, false,
                                         AErreur, ANetXi->GetXi());
  AArticle.NumeroMention = IdentVersNumero(base != nullptr ? base->XiMention() : nullptr, AIdentMention, true, 0, false,
                                           AErreur, ANetXi->GetXi());
}

}  // namespace

void TNetRelationPeriodeNotationEleve::ConvertirDepuisNet(const TypeNetRelationPeriodeNotationEleve& ANet,
                                                          TypeRelationPeriodeNotationEleve& AArticle,
                                                          IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  NetTableTrv_RelationPeriodeNotationEleveLire(this, ANet.Ident, ANet.IdentPeriodeNotation, ANet.IdentEleve,
                                               ANet.IdentMention, AArticle, AErreur);
  CopierChampsDepuisNet(ANet, AArticle);
}

void TNetRelationPeriodeNotationEleve::ConvertirVersNet(const TypeRelationPeriodeNotationEleve& AArticle,
                                                        TypeNetRelationPeriodeNotationEleve& ANet,
                                                        IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(this);
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentPeriodeNotation = NumeroVersIdent(base != nullptr ? base->XiPeriodeNotation() : nullptr,
                                              AArticle.NumeroPeriodeNotation, true, 0, false, AErreur, GetXi());
  ANet.IdentEleve = NumeroVersIdent(base != nullptr ? base->XiEleve() : nullptr, AArticle.NumeroEleve, true, 0, false,
                                    AErreur, GetXi());
  ANet.IdentMention = NumeroVersIdent(base != nullptr ? base->XiMention() : nullptr, AArticle.NumeroMention, true, 0,
                                      false, AErreur, GetXi());
}

void TNetRelationPeriodeEleveVLMAvantTarvik::ConvertirDepuisNet(const TypeNetRelationPeriodeEleveVLMAvantTarvik& ANet,
                                                                TypeRelationPeriodeNotationEleve& AArticle,
                                                                IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  NetTableTrv_RelationPeriodeNotationEleveLire(this, ANet.Ident, ANet.IdentPeriodeNotation, ANet.IdentEleve,
                                               ANet.IdentMention, AArticle, AErreur);
  const TypeChaineCourte255 commentaire = ANet.Commentaire;
  AArticle.Commentaire = Type_ChaineCourte255::EnChaine(commentaire);
}

void TNetRelationPeriodeEleveVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetRelationPeriodeEleveVLMAvant11_0_0& ANet,
                                                                TypeRelationPeriodeNotationEleve& AArticle,
                                                                IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  NetTableTrv_RelationPeriodeNotationEleveLire(this, ANet.Ident, ANet.IdentPeriode, ANet.IdentEleve, ANet.IdentMention,
                                               AArticle, AErreur);
  AArticle.Commentaire = Type_ChaineCourte255::EnChaine(ANet.Commentaire);
}

TNetXi* TInstanciateurRelationPeriodeNotationEleve::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetRelationPeriodeNotationEleve>(),
                    {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetRelationPeriodeEleveVLMAvant11_0_0>()),
                     FormatAncien(PMK_VIRAMEL, {20}, ClasseNetXi<TNetRelationPeriodeEleveVLMAvantTarvik>())});
  return Enregistrer(ANetBase, classe, TXiRelationPeriodeNotationEleve::StaticClass(), u"RELATIONPERIODENOTATIONELEVE",
                     u".RPE", VersionExistence(ANetBase, {20, 0, 0, 0}, {20, 0, 0, 0}, {10, 0, 0, 0}));
}
