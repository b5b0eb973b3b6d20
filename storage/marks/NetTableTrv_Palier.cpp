#include "storage/marks/NetTableTrv_Palier.h"

#include "datacore/NetBaseMonoFichier.h"
#include "storage/marks/ImportateurCompetences.h"
#include "storage/common/InstanciateurNetXiTrv.h"

MK_DEFINIR_CLASSE(TNetPalier, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetPalierAvant21, TNetXiTrv, nullptr)

void TNetPalier::ConvertirDepuisNet(const TypeNetPalier& ANet, TypePalier& AArticle, IPtr<IResultat>& AErreur,
                                    uint8_t) {
  AErreur.reset();
  AArticle.Ident = ANet.Ident;
  AArticle.Libelle = ANet.Libelle;
  AArticle.Code = ANet.Code;
  AArticle.Ordre = ANet.Ordre;
  AArticle.EquivalenceCadreEuropeen = ANet.EquivalenceCadreEuropeen;
  AArticle.DepuisXML = ANet.DepuisXML;
  AArticle.IdLPC = ANet.IdLPC;
}

void TNetPalier::ConvertirVersNet(const TypePalier& AArticle, TypeNetPalier& ANet, IPtr<IResultat>& AErreur, uint32_t,
                                  uint8_t) {
  AErreur.reset();
  ANet.Ident = AArticle.Ident;
  ANet.Libelle = AArticle.Libelle;
  ANet.Code = AArticle.Code;
  ANet.Ordre = AArticle.Ordre;
  ANet.EquivalenceCadreEuropeen = AArticle.EquivalenceCadreEuropeen;
  ANet.DepuisXML = AArticle.DepuisXML;
  ANet.IdLPC = AArticle.IdLPC;
}

void TNetPalierAvant21::ConvertirDepuisNet(const TypeNetPalierAvant21& ANet, TypePalier& AArticle,
                                           IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  AArticle.Ident = ANet.Ident;
  AArticle.Libelle = ANet.Libelle;
  AArticle.Code = ANet.Code;
  AArticle.Ordre = ANet.Ordre;
  AArticle.EquivalenceCadreEuropeen = ANet.EquivalenceCadreEuropeen;
  AArticle.DepuisXML = ANet.DepuisXML;
  AArticle.IdLPC.clear();
}

TNetXi* TInstanciateurPalier::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      VersionInferieure(ANetBase, {21}) ? ClasseNetXi<TNetPalierAvant21>() : ClasseNetXi<TNetPalier>();
  TNetXi* netXi =
      EnregistrerFichierPrincipal(dynamic_cast<TNetBaseMonoFichier*>(ANetBase), classe, TXiPalier::StaticClass(),
                                  u"PALIER", VersionExistence(ANetBase, {20, 0, 0, 0}, {16, 0, 0, 0}, {12, 0, 0, 0}));
  if (ANetBase != nullptr && ANetBase->GetBaseXi() != nullptr)
    DeclarerGestionnaire(ANetBase, TXiPalier::StaticClass(),
                         new TGestionnaireArticlesInitiauxPalier(ANetBase->GetBaseXi()));
  return netXi;
}
