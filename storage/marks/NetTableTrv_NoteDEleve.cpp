#include "storage/marks/NetTableTrv_NoteDEleve.h"

#include "base/BaseXiTrv.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/marks/TableTrv_Devoir.h"

MK_COPIES_STOCKEES(TypeNetNoteDEleve, TypeNoteDEleve);

MK_DEFINIR_CLASSE(TNetNoteDEleve, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetNoteDEleveVLMAvant11_0_0, TNetXiTrv, nullptr)

namespace {

TXiClientServeur_* NetTableTrv_NoteDEleveEleves(TBaseXi* ABaseXi) {
  auto* base = dynamic_cast<TBaseXiTrv*>(ABaseXi);
  return base != nullptr ? base->XiEleve() : nullptr;
}

TXiClientServeur_* NetTableTrv_NoteDEleveDevoirs(TBaseXi* ABaseXi) {
  auto* base = dynamic_cast<TBaseXiTrv*>(ABaseXi);
  return base != nullptr ? base->XiDevoir() : nullptr;
}

void NetTableTrv_NoteDEleveLire(TNetXi* ANetXi, uint32_t AIdent, uint16_t ANote, uint32_t AIdentEleve,
                                uint32_t AIdentDevoir, TypeNoteDEleve& AArticle, IPtr<IResultat>& AErreur) {
  AArticle.Ident = AIdent;
  AArticle.Note = ANote;
  // The grades are the base's most numerous rows: the school base object is
  // looked for once for both references.
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvSiScolaire(ANetXi->GetBaseXi());
  AArticle.NumeroEleve = IdentVersNumero(base != nullptr ? base->XiEleve() : nullptr, AIdentEleve, true, 0, false,
                                         AErreur, ANetXi->GetXi());
  AArticle.NumeroDevoir = IdentVersNumero(base != nullptr ? base->XiDevoir() : nullptr, AIdentDevoir, true, 0, false,
                                          AErreur, ANetXi->GetXi());
}

}  // namespace

void TNetNoteDEleve::ConvertirDepuisNet(const TypeNetNoteDEleve& ANet, TypeNoteDEleve& AArticle,
                                        IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  NetTableTrv_NoteDEleveLire(this, ANet.Ident, ANet.Note, ANet.IdentEleve, ANet.IdentDevoir, AArticle, AErreur);
}

void TNetNoteDEleve::ConvertirVersNet(const TypeNoteDEleve& AArticle, TypeNetNoteDEleve& ANet, IPtr<IResultat>& AErreur,
                                      uint32_t, uint8_t) {
  AErreur.reset();
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentEleve = NumeroVersIdent(NetTableTrv_NoteDEleveEleves(GetBaseXi()), AArticle.NumeroEleve, true, 0, false,
                                    AErreur, GetXi());
  ANet.IdentDevoir = NumeroVersIdent(NetTableTrv_NoteDEleveDevoirs(GetBaseXi()), AArticle.NumeroDevoir, true, 0, false,
                                     AErreur, GetXi());
}

void TNetNoteDEleveVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetNoteDEleveVLMAvant11_0_0& ANet,
                                                      TypeNoteDEleve& AArticle, IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  NetTableTrv_NoteDEleveLire(this, ANet.Ident, ANet.Note, ANet.IdentEleve, ANet.IdentDevoir, AArticle, AErreur);
}

TNetXi* TInstanciateurNoteDEleve::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetNoteDEleve>(),
                    {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetNoteDEleveVLMAvant11_0_0>())});
  return Enregistrer(ANetBase, classe, TXiNoteDEleve::StaticClass(), u"NOTEDELEVE", u".NOE",
                     VersionExistence(ANetBase, {20, 0, 0, 0}, {20, 0, 0, 0}, {}));
}
