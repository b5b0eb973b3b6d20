#include "storage/timetable/NetTableTrv_TrajetSite.h"

#include <cstring>

#include "base/BaseXiTrv.h"
#include "datacore/NetBaseMonoFichier.h"
#include "foundation/LectureNonAlignee.h"
#include "platform/ErreursClasses.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "tables/timetable/TableTrv_Site.h"

MK_COPIES_STOCKEES(TypeNetTrajetSite, TypeTrajetSite);

MK_DEFINIR_CLASSE(TNetTrajetSite, TNetXiTrv, nullptr)

void TNetTrajetSite::ConvertirDepuisNet(const TypeNetTrajetSite& ANet, TypeTrajetSite& AArticle,
                                        IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  TXiSite* sites = TranstyperObjet<TBaseXiTrv>(GetBaseXiTrv())->XiSite();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.NumeroSiteA = IdentVersNumero(sites, ANet.IdentSiteA, true, 0, false, AErreur, GetXi());
  AArticle.NumeroSiteB = IdentVersNumero(sites, ANet.IdentSiteB, true, 0, false, AErreur, GetXi());
  // The duration lies at an offset that a double may not have.
  AArticle.DureeTrajet = TypeDuree::DepuisReel(
      LireNonAligne<double>(reinterpret_cast<const uint8_t*>(&ANet) + offsetof(TypeNetTrajetSite, DureeTrajet)));
}

void TNetTrajetSite::ConvertirVersNet(const TypeTrajetSite& AArticle, TypeNetTrajetSite& ANet,
                                      IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  TXiSite* sites = TranstyperObjet<TBaseXiTrv>(GetBaseXiTrv())->XiSite();
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentSiteA = NumeroVersIdent(sites, AArticle.NumeroSiteA, true, 0, false, AErreur, GetXi());
  ANet.IdentSiteB = NumeroVersIdent(sites, AArticle.NumeroSiteB, true, 0, false, AErreur, GetXi());
  const double duree = AArticle.DureeTrajet.FValeur;
  std::memcpy(reinterpret_cast<uint8_t*>(&ANet) + offsetof(TypeNetTrajetSite, DureeTrajet), &duree, sizeof duree);
}

TNetXi* TInstanciateurTrajetSite::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  return EnregistrerFichierPrincipal(TranstyperObjet<TNetBaseMonoFichier>(ANetBase), ClasseNetXi<TNetTrajetSite>(),
                                     TXiTrajetSite::StaticClass(), u"TRAJETSITE",
                                     VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {12, 0, 0, 0}));
}
