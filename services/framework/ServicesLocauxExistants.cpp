#include "services/framework/ServicesLocauxExistants.h"

#include "services/s16-structure/ImplServiceTrv_AnneePrecedente.h"
#include "services/s16-structure/ImplServiceTrv_BasesProfesseurs.h"
#include "services/s16-structure/ImplServiceTrv_GestionImportation.h"
#include "services/s16-structure/ImplServiceTrv_Photos.h"

namespace ServicesLocauxExistants {

void Creer(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase) {
  // The import management first, as a full registry creates it.
  CreerService<TServiceGestionImportation>(AListe, ABase, ANetBase);
  CreerService<TServiceAnneePrecedente>(AListe, ABase, ANetBase);
  CreerService<TServiceBasesProfesseurs>(AListe, ABase, ANetBase);
  CreerService<TServicePhotos>(AListe, ABase, ANetBase);
}

}  // namespace ServicesLocauxExistants
