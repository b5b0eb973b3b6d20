#include "storage/internships/NetTableTrv_SiegeSocial.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBaseMonoFichier.h"
#include "platform/ErreursClasses.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "tables/people/TableTrv_CompagnieAssurance.h"
#include "tables/people/TableTrv_Coordonnees.h"

MK_COPIES_STOCKEES(TypeNetSiegeSocial, TypeSiegeSocial);

MK_DEFINIR_CLASSE(TNetSiegeSocial, TNetXiTrv, nullptr)

void TNetSiegeSocial::ConvertirDepuisNet(const TypeNetSiegeSocial& ANet, TypeSiegeSocial& AArticle,
                                         IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(GetBaseXiTrv());
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.NumeroCoordonnees =
      IdentVersNumero(base->XiCoordonnees(), ANet.IdentCoordonnees, false, 0, false, AErreur, GetXi());
  AArticle.NumeroCompagnieAssurance =
      IdentVersNumero(base->XiCompagnieAssurance(), ANet.IdentCompagnieAssurance, false, 0, false, AErreur, GetXi());
}

void TNetSiegeSocial::ConvertirVersNet(const TypeSiegeSocial& AArticle, TypeNetSiegeSocial& ANet,
                                       IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(GetBaseXiTrv());
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentCoordonnees =
      NumeroVersIdent(base->XiCoordonnees(), AArticle.NumeroCoordonnees, false, 0, false, AErreur, GetXi());
  ANet.IdentCompagnieAssurance = NumeroVersIdent(base->XiCompagnieAssurance(), AArticle.NumeroCompagnieAssurance, false,
                                                 0, false, AErreur, GetXi());
}

TNetXi* TInstanciateurSiegeSocial::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  if (ANetBase == nullptr) return nullptr;
  const TypeNumerosVersion existence({20, 0, 0, 0});
  return EnregistrerFichierPrincipal(TranstyperObjet<TNetBaseMonoFichier>(ANetBase), ClasseNetXi<TNetSiegeSocial>(),
                                     TXiSiegeSocial::StaticClass(), u"SIEGESOCIAL", existence);
}
