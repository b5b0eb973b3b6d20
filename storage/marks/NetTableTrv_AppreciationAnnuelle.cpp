#include "storage/marks/NetTableTrv_AppreciationAnnuelle.h"

#include "base/BaseXiTrv.h"
#include "platform/ErreursClasses.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "storage/marks/NetTableTrv_Appreciation.h"
#include "tables/marks/TableTrv_Service.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_MetaMatiere.h"
#include "tables/structure/TableTrv_Niveau.h"

MK_COPIES_STOCKEES(TypeNetAppreciationAnnuelle, TypeAppreciationAnnuelle);
MK_COPIES_STOCKEES_LECTURE(TypeNetAppreciationAnnuelleVLMAvantTarvik, TypeAppreciationAnnuelle);
MK_COPIES_STOCKEES_LECTURE(TypeNetAppreciationAnnuelleVLMAvant11_0_0, TypeAppreciationAnnuelle);

MK_DEFINIR_CLASSE(TNetAppreciationAnnuelle, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetAppreciationAnnuelleVLMAvantTarvik, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetAppreciationAnnuelleVLMAvant11_0_0, TNetXiTrv, nullptr)

namespace {

// The references of every form.
void NetTableTrvAppreciationAnnuelleReferences(TNetXiTrv* ANetXi, uint32_t AIdentEleve, uint32_t AIdentMetaMatiere,
                                               uint32_t AIdentNiveau, uint32_t AIdentService,
                                               TypeAppreciationAnnuelle& AArticle, IPtr<IResultat>& AErreur) {
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(ANetXi->GetBaseXiTrv());
  TXiClientServeur_* proprietaire = ANetXi->GetXi();
  AArticle.NumeroEleve = IdentVersNumero(base->XiEleve(), AIdentEleve, true, 0, false, AErreur, proprietaire);
  AArticle.NumeroMetaMatiere =
      IdentVersNumero(base->XiMetaMatiere(), AIdentMetaMatiere, false, 0, false, AErreur, proprietaire);
  AArticle.NumeroNiveau = IdentVersNumero(base->XiNiveau(), AIdentNiveau, true, 0, false, AErreur, proprietaire);
  AArticle.NumeroService = IdentVersNumero(base->XiService(), AIdentService, false, 0, false, AErreur, proprietaire);
}

// The current form and the grades product's form below 20, which has the
// same fields.
template <class TStocke>
void NetTableTrvAppreciationAnnuelleDepuisNet(TNetXiTrv* ANetXi, const TStocke& ANet,
                                              TypeAppreciationAnnuelle& AArticle, IPtr<IResultat>& AErreur) {
  CopierChampsDepuisNet(ANet, AArticle);
  NetTableTrvAppreciationAnnuelleReferences(ANetXi, ANet.IdentEleve, ANet.IdentMetaMatiere, ANet.IdentNiveau,
                                            ANet.IdentService, AArticle, AErreur);
}

}  // namespace

void TNetAppreciationAnnuelle::ConvertirDepuisNet(const TypeNetAppreciationAnnuelle& ANet,
                                                  TypeAppreciationAnnuelle& AArticle, IPtr<IResultat>& AErreur,
                                                  uint8_t) {
  AErreur.reset();
  NetTableTrvAppreciationAnnuelleDepuisNet(this, ANet, AArticle, AErreur);
}

void TNetAppreciationAnnuelle::ConvertirVersNet(const TypeAppreciationAnnuelle& AArticle,
                                                TypeNetAppreciationAnnuelle& ANet, IPtr<IResultat>& AErreur, uint32_t,
                                                uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(GetBaseXiTrv());
  TXiClientServeur_* proprietaire = GetXi();
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentEleve = NumeroVersIdent(base->XiEleve(), AArticle.NumeroEleve, true, 0, false, AErreur, proprietaire);
  ANet.IdentMetaMatiere =
      NumeroVersIdent(base->XiMetaMatiere(), AArticle.NumeroMetaMatiere, false, 0, false, AErreur, proprietaire);
  ANet.IdentNiveau = NumeroVersIdent(base->XiNiveau(), AArticle.NumeroNiveau, true, 0, false, AErreur, proprietaire);
  ANet.IdentService =
      NumeroVersIdent(base->XiService(), AArticle.NumeroService, false, 0, false, AErreur, proprietaire);
}

void TNetAppreciationAnnuelleVLMAvantTarvik::ConvertirDepuisNet(const TypeNetAppreciationAnnuelleVLMAvantTarvik& ANet,
                                                                TypeAppreciationAnnuelle& AArticle,
                                                                IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  NetTableTrvAppreciationAnnuelleDepuisNet(this, ANet, AArticle, AErreur);
  NetTableTrv_Appreciation::AbandonSiEleveHistorique(this, ANet.IdentEleve, AArticle.NumeroEleve, AErreur);
}

void TNetAppreciationAnnuelleVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetAppreciationAnnuelleVLMAvant11_0_0& ANet,
                                                                TypeAppreciationAnnuelle& AArticle,
                                                                IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  NetTableTrvAppreciationAnnuelleReferences(this, ANet.IdentEleve, ANet.IdentMetaMatiere, ANet.IdentNiveau,
                                            ANet.IdentService, AArticle, AErreur);
  NetTableTrv_Appreciation::AbandonSiEleveHistorique(this, ANet.IdentEleve, AArticle.NumeroEleve, AErreur);
}

void TNetAppreciationAnnuelleVLMAvant11_0_0::ApresLectureArticle(void* AAdresseStocke, uint32_t ANumero,
                                                                 IPtr<IResultat>& AErreur, void*) {
  AErreur.reset();
  const auto* stocke = static_cast<const TypeNetAppreciationAnnuelleVLMAvant11_0_0*>(AAdresseStocke);
  NetTableTrv_Appreciation::SignalerSuppressionClient(this, stocke->SuppressionClient, ANumero);
}

TNetXi* TInstanciateurAppreciationAnnuelle::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetAppreciationAnnuelle>(),
                    {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetAppreciationAnnuelleVLMAvant11_0_0>()),
                     FormatAncien(PMK_VIRAMEL, {20}, ClasseNetXi<TNetAppreciationAnnuelleVLMAvantTarvik>())});
  return Enregistrer(ANetBase, classe, TXiAppreciationAnnuelle::StaticClass(), u"APPRECIATIONANNUELLE", u".APA",
                     VersionExistence(ANetBase, {20, 0, 0, 0}, {20, 0, 0, 0}, {}));
}
