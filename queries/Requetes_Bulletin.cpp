#include "queries/Requetes_Bulletin.h"

#include "tables/marks/TableTrv_Bulletin.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"

MK_DEFINIR_CLASSE(TRequetesBulletin, TRequetesXi, nullptr)

TRequetesBulletin::TRequetesBulletin(TXiBulletin* ABulletins, TXiPeriodeNotation* APeriodesNotation)
    : FBulletins(ABulletins), FPeriodesNotation(APeriodesNotation) {}

bool TRequetesBulletin::EstBulletinEtPeriode(uint32_t ANumeroBulletin, uint32_t ANumeroPeriode, bool) {
  return FBulletins->ArticleExiste(ANumeroBulletin) && FPeriodesNotation->ArticleExiste(ANumeroPeriode);
}
