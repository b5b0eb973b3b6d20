#include "services/internships/ImplServiceTrv_TypeDeStage.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_OffreDeStage.h"
#include "services/interfaces/ServiceTrv_SessionDeStage.h"
#include "tables/internships/TableTrv_OffreDeStage.h"
#include "tables/internships/TableTrv_SessionDeStage.h"
#include "tables/internships/TableTrv_TypeDeStage.h"

MK_DEFINIR_CADRE_SERVICE(TServiceTypeDeStage, IServiceTypeDeStage, DescriptionServiceTypeDeStage,
                         cMasqueClientsTrvEtVlm)

TXiTypeDeStage& TServiceTypeDeStage::Xi() const { return *BaseTrv().XiTypeDeStage(); }

void TServiceTypeDeStage::CreerSurModele(TypeTypeDeStage& ATypeDeStage, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), ATypeDeStage);
}

void TServiceTypeDeStage::Creer(const Chaine& ALibelle, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeTypeDeStage& AType) { AType.Libelle = ALibelle; });
}

void TServiceTypeDeStage::Supprimer(uint32_t ANumeroTypeDeStage) {
  const uint32_t type = ANumeroTypeDeStage;
  SuppressionEnCascade(Xi(), type, Controle::Supprimable, [&] {
    TBaseXiTrv& base = BaseTrv();
    SupprimerLignes<IServiceSessionDeStage>(base.XiSessionDeStage()->NumerosSessionsDeTypeDeStage(type));
    SupprimerLignes<IServiceOffreDeStage>(base.XiOffreDeStage()->NumerosOffresDeTypeDeStage(type));
  });
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_TypeDeStage_Operations.inc"
