#include "storage/administrative-import/NetTableTrv_RapportDImport.h"

#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/administrative-import/NetTableCP_RapportDImport.h"

TNetXi* TInstanciateurRapportDImport::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TypeNumerosVersion existence = Produit(ANetBase) == PMK_GK
                                           ? TypeNumerosVersion({10, 0, 0, 0})
                                           : VersionExistence(ANetBase, {20, 0, 0, 0}, {20, 0, 0, 0}, {20, 0, 0, 0});
  return Enregistrer(ANetBase, ClasseNetXi<TNetRapportDImport>(), TXiRapportDImport::StaticClass(), u"RAPPORTDIMPORT",
                     u".RAI", existence);
}
