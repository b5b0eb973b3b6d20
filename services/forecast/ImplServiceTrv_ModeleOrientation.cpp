#include "services/forecast/ImplServiceTrv_ModeleOrientation.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "tables/forecast/TableTrv_ModeleOrientation.h"

MK_DEFINIR_CADRE_SERVICE(TServiceModeleOrientation, IServiceModeleOrientation, DescriptionServiceModeleOrientation,
                         cMasqueClientsTrvEtVlm)

TXiModeleOrientation& TServiceModeleOrientation::Xi() const { return *BaseTrv().XiModeleOrientation(); }

void TServiceModeleOrientation::CreerSurModele(TypeModeleOrientation& AModeleOrientation, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), AModeleOrientation);
}

void TServiceModeleOrientation::Creer(const Chaine& ALibelle, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeModeleOrientation& AModele) { AModele.Libelle = ALibelle; });
}

void TServiceModeleOrientation::Modifier(uint32_t ANumeroModeleOrientation, TypeModeleOrientation& AModeleOrientation) {
  RemplacementSurModele(Xi(), ANumeroModeleOrientation, AModeleOrientation);
}

void TServiceModeleOrientation::Supprimer(uint32_t ANumeroModeleOrientation) {
  Suppression(Xi(), ANumeroModeleOrientation, Controle::Supprimable);
}
