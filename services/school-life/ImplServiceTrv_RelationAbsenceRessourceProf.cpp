#include "services/school-life/ImplServiceTrv_RelationAbsenceRessourceProf.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "tables/school-life/TableTrv_RelationAbsenceRessourceProf.h"

MK_DEFINIR_CADRE_SERVICE(TServiceRelationAbsenceRessourceProf, IServiceRelationAbsenceRessourceProf,
                         DescriptionServiceRelationAbsenceRessourceProf, cMasqueClientsTrvEtVlm)

TXiRelationAbsenceRessourceProf& TServiceRelationAbsenceRessourceProf::Xi() const {
  return *BaseTrv().XiRelationAbsenceRessourceProf();
}

void TServiceRelationAbsenceRessourceProf::Creer(uint32_t ANumeroAbsenceRessource, uint32_t ANumeroProf,
                                                 uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeRelationAbsenceRessourceProf& ALien) {
    ALien.NumeroAbsenceRessource = ANumeroAbsenceRessource;
    ALien.NumeroProf = ANumeroProf;
  });
}

void TServiceRelationAbsenceRessourceProf::Supprimer(uint32_t ANumeroRelationAbsenceRessourceProf) {
  Suppression(Xi(), ANumeroRelationAbsenceRessourceProf, Controle::Existence);
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_RelationAbsenceRessourceProf_Operations.inc"
