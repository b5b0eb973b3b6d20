#include "storage/structure/NetTableTrv_Etablissement.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBaseMonoFichier.h"
#include "platform/ErreursClasses.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "storage/common/ValeurEnumerationStockee.h"
#include "tables/people/TableTrv_Coordonnees.h"
#include "tables/structure/TableTrv_GenreEtablissement.h"
#include "tables/structure/TableTrv_Zone.h"

MK_COPIES_STOCKEES(TypeNetEtablissement, TypeEtablissement);

MK_DEFINIR_CLASSE(TNetEtablissement, TNetXiTrv, nullptr)

void TNetEtablissement::ConvertirDepuisNet(const TypeNetEtablissement& ANet, TypeEtablissement& AArticle,
                                           IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(GetBaseXiTrv());
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.NumeroCoordonnees =
      IdentVersNumero(base->XiCoordonnees(), ANet.IdentCoordonnees, false, 0, false, AErreur, GetXi());
  AArticle.NumeroGenreEtablissement =
      IdentVersNumero(base->XiGenreEtablissement(), ANet.IdentGenreEtablissement, false, 0, false, AErreur, GetXi());
  AArticle.NumeroZone = IdentVersNumero(base->XiZone(), ANet.IdentZone, false, 0, false, AErreur, GetXi());
  AArticle.Statut = static_cast<TypeStatutEtablissement>(
      ValeurEnumerationStockee(this, AErreur, static_cast<uint8_t>(ANet.Statut & 0xFF), 2, u"Statut"));
}

void TNetEtablissement::ConvertirVersNet(const TypeEtablissement& AArticle, TypeNetEtablissement& ANet,
                                         IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(GetBaseXiTrv());
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentCoordonnees =
      NumeroVersIdent(base->XiCoordonnees(), AArticle.NumeroCoordonnees, false, 0, false, AErreur, GetXi());
  ANet.IdentGenreEtablissement = NumeroVersIdent(base->XiGenreEtablissement(), AArticle.NumeroGenreEtablissement, false,
                                                 0, false, AErreur, GetXi());
  ANet.IdentZone = NumeroVersIdent(base->XiZone(), AArticle.NumeroZone, false, 0, false, AErreur, GetXi());
  ANet.Statut = static_cast<uint32_t>(AArticle.Statut);
}

TNetXi* TInstanciateurEtablissement::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  if (ANetBase == nullptr) return nullptr;
  return EnregistrerFichierPrincipal(TranstyperObjet<TNetBaseMonoFichier>(ANetBase), ClasseNetXi<TNetEtablissement>(),
                                     TXiEtablissement::StaticClass(), u"ETABLISSEMENT",
                                     VersionExistence(ANetBase, {20, 0, 0, 0}, {16, 0, 0, 0}, {12, 0, 0, 0}));
}
