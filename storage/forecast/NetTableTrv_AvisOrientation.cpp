#include "storage/forecast/NetTableTrv_AvisOrientation.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBaseMonoFichier.h"
#include "services/interfaces/ServiceTrv_AvisOrientation.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/RessourcesStockage.h"
#include "tables/common/CleIndex.h"

MK_COPIES_STOCKEES(TypeNetAvisOrientation, TableTrv_AvisOrientation::TypeAvisOrientation);

MK_DEFINIR_CLASSE(TNetAvisOrientation, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TGestionnaireArticlesInitiauxAvisOrientation, TGestionnaireArticlesInitiauxTarvik, nullptr)

void TGestionnaireArticlesInitiauxAvisOrientation::InitialiserArticlesParDefaut(uint32_t) {
  static const TResourceString* const cLibelles[] = {
      &rsStockageAvisOrientationTresFavorable, &rsStockageAvisOrientationFavorable,
      &rsStockageAvisOrientationDoitFaireSesPreuves, &rsStockageAvisOrientationReserve,
      &rsStockageAvisOrientationTresReserve, &rsStockageAvisOrientationDefavorable};
  TBaseXiTrv* base = GetBaseXiTrv();
  TXiAvisOrientation* table = base->XiAvisOrientation();
  if (table == nullptr) return;
  for (const TResourceString* texte : cLibelles) {
    try {
      const Chaine libelle = LoadResString(*texte);
      if (NumeroDeCle(table->FIndexLibelle, {libelle}) != 0) continue;
      IPtr<IServiceAvisOrientation> service;
      ServiceTrv_AvisOrientation::ServiceAvisOrientation(base->Services(), service);
      uint32_t numero = 0;
      service->Creer(libelle, numero);
    } catch (const Exception&) {
      // A default opinion the service refuses is simply absent.
    }
  }
}

TNetXi* TInstanciateurAvisOrientation::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  // Bases kept in one file per table cannot hold it.
  TNetXi* netXi = EnregistrerFichierPrincipal(
      dynamic_cast<TNetBaseMonoFichier*>(ANetBase), ClasseNetXi<TNetAvisOrientation>(),
      TXiAvisOrientation::StaticClass(), u"AVISORIENTATION",
      VersionExistence(ANetBase, {20, 0, 0, 0}, {16, 0, 0, 0}, {12, 0, 0, 0}));
  if (ANetBase != nullptr && ANetBase->GetBaseXi() != nullptr)
    DeclarerGestionnaire(ANetBase, TXiAvisOrientation::StaticClass(),
                         new TGestionnaireArticlesInitiauxAvisOrientation(ANetBase->GetBaseXi()));
  return netXi;
}
