#include "storage/people/NetTableTrv_Provenance.h"

#include "storage/common/InstanciateurNetXiTrv.h"

MK_DEFINIR_CLASSE(TNetProvenance, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetProvenanceTrvAvant2000, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetProvenanceAvantTarvik, TNetXiTrv, nullptr)

void TNetProvenance::ConvertirDepuisNet(const TypeNetProvenance& ANet, TypeProvenance& AArticle,
                                        IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  AArticle.Ident = ANet.Ident;
  AArticle.LibelleLong = ANet.LibelleLong;
  AArticle.LibelleCourt = ANet.LibelleCourt;
  AArticle.CodeSconet = ANet.CodeSconet;
}

void TNetProvenance::ConvertirVersNet(const TypeProvenance& AArticle, TypeNetProvenance& ANet,
                                      IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  ANet.Ident = AArticle.Ident;
  ANet.LibelleLong = AArticle.LibelleLong;
  ANet.LibelleCourt = AArticle.LibelleCourt;
  ANet.CodeSconet = AArticle.CodeSconet;
}

void TNetProvenanceTrvAvant2000::ConvertirDepuisNet(const TypeNetProvenanceTrvAvant2000& ANet,
                                                    TypeProvenance& AArticle, IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  AArticle.Ident = ANet.Ident;
  AArticle.LibelleLong = ANet.LibelleLong.EnChaine();
  AArticle.LibelleCourt = ANet.LibelleCourt.EnChaine();
  AArticle.CodeSconet = ANet.CodeSconet.EnChaine();
}

void TNetProvenanceAvantTarvik::ConvertirDepuisNet(const TypeNetProvenanceAvantTarvik& ANet,
                                                   TypeProvenance& AArticle, IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  AArticle.Ident = ANet.Ident;
  AArticle.LibelleLong = ANet.LibelleLong.EnChaine();
  AArticle.LibelleCourt = ANet.LibelleCourt.EnChaine();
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
