#include "services/forecast/ImplServiceTrv_AvisOrientation.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "tables/forecast/TableTrv_AvisOrientation.h"

MK_DEFINIR_CADRE_SERVICE(TServiceAvisOrientation, IServiceAvisOrientation, DescriptionServiceAvisOrientation,
                         cMasqueClientsTrvEtVlm)

TXiAvisOrientation& TServiceAvisOrientation::Xi() const { return *BaseTrv().XiAvisOrientation(); }

void TServiceAvisOrientation::CreerSurModele(TableTrv_AvisOrientation::TypeAvisOrientation& AAvisOrientation,
                                             uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), AAvisOrientation);
}

void TServiceAvisOrientation::Creer(const Chaine& ALibelle, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(
      Xi(), [&](TableTrv_AvisOrientation::TypeAvisOrientation& AAvis) { AAvis.Libelle = ALibelle; });
}

void TServiceAvisOrientation::ModifierLibelle(uint32_t ANumeroAvisOrientation, const Chaine& ALibelle) {
  ModificationChamp(Xi(), ANumeroAvisOrientation, &TableTrv_AvisOrientation::TypeAvisOrientation::Libelle, ALibelle);
}

void TServiceAvisOrientation::Supprimer(uint32_t ANumeroAvisOrientation) {
  Suppression(Xi(), ANumeroAvisOrientation, Controle::Supprimable);
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_AvisOrientation_Operations.inc"
