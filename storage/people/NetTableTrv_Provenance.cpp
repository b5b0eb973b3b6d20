#include "storage/people/NetTableTrv_Provenance.h"

#include "storage/common/InstanciateurNetXiTrv.h"

MK_COPIES_STOCKEES(TypeNetProvenance, TypeProvenance);
MK_COPIES_STOCKEES_LECTURE(TypeNetProvenanceTrvAvant2000, TypeProvenance);
MK_COPIES_STOCKEES_LECTURE(TypeNetProvenanceAvantTarvik, TypeProvenance);

MK_DEFINIR_CLASSE(TNetProvenance, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetProvenanceTrvAvant2000, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetProvenanceAvantTarvik, TNetXiTrv, nullptr)

void TNetProvenanceAvantTarvik::ConvertirDepuisNet(const TypeNetProvenanceAvantTarvik& ANet,
                                                   TypeProvenance& AArticle, IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.CodeSconet = ANet.CodeGEP.EnChaine();
}

TNetXi* TInstanciateurProvenance::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  TNetXiClass classe = ClasseNetXi<TNetProvenance>();
  if (Produit(ANetBase) == PMK_VIRAMEL && VersionInferieure(ANetBase, {11}))
    classe = ClasseNetXi<TNetProvenanceAvantTarvik>();
  else if (VersionInferieure(ANetBase, {20}))
    classe = ClasseNetXi<TNetProvenanceTrvAvant2000>();
  return Enregistrer(ANetBase, classe, TXiProvenance::StaticClass(), u"PROVENANCE", u".PRV",
                     VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {10, 0, 0, 0}));
}
