#include "storage/marks/NetTableTrv_Palier.h"

#include "datacore/NetBaseMonoFichier.h"
#include "storage/marks/ImportateurCompetences.h"
#include "storage/common/InstanciateurNetXiTrv.h"

MK_COPIES_STOCKEES(TypeNetPalier, TypePalier);
MK_COPIES_STOCKEES_LECTURE(TypeNetPalierAvant21, TypePalier);

MK_DEFINIR_CLASSE(TNetPalier, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetPalierAvant21, TNetXiTrv, nullptr)

void TNetPalierAvant21::ConvertirDepuisNet(const TypeNetPalierAvant21& ANet, TypePalier& AArticle,
                                           IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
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
