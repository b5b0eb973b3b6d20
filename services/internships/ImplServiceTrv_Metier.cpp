#include "services/internships/ImplServiceTrv_Metier.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_RelationEntrepriseMetier.h"
#include "tables/internships/TableTrv_Metier.h"
#include "tables/internships/TableTrv_RelationEntrepriseMetier.h"

MK_DEFINIR_CADRE_SERVICE(TServiceMetier, IServiceMetier, DescriptionServiceMetier, cMasqueClientsTrvEtVlm)

TXiMetier& TServiceMetier::Xi() const { return *BaseTrv().XiMetier(); }

void TServiceMetier::CreerSurModele(TypeMetier& AMetier, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), AMetier);
}

void TServiceMetier::Creer(const Chaine& ALibelle, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeMetier& AMetier) { AMetier.Libelle = ALibelle; });
}

void TServiceMetier::Supprimer(uint32_t ANumeroMetier) {
  SuppressionEnCascade(Xi(), ANumeroMetier, Controle::Supprimable, [&] {
    TCardinalDynArray relations;
    BaseTrv().XiRelationEntrepriseMetier()->NumerosRelationsDeMetier(ANumeroMetier, relations);
    Service<IServiceRelationEntrepriseMetier>()->SupprimerTableau(relations, OOT_AnnulerSiErreur);
  });
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_Metier_Operations.inc"
