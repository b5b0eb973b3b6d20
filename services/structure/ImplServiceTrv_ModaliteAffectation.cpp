#include "services/structure/ImplServiceTrv_ModaliteAffectation.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_Professeur.h"
#include "tables/structure/TableTrv_ModaliteAffectation.h"
#include "tables/people/TableTrv_Professeur.h"

MK_DEFINIR_CADRE_SERVICE(TServiceModaliteAffectation, IServiceModaliteAffectation, DescriptionServiceModaliteAffectation,
                         cMasqueClientsTrvEtVlm)

TXiModaliteAffectation& TServiceModaliteAffectation::Xi() const { return *BaseTrv().XiModaliteAffectation(); }

void TServiceModaliteAffectation::CreerSurModele(TypeModaliteAffectation& AModaliteAffectation, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), AModaliteAffectation);
}

void TServiceModaliteAffectation::Creer(const Chaine& ALibelle, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeModaliteAffectation& AModalite) { AModalite.Libelle = ALibelle; });
}

void TServiceModaliteAffectation::Supprimer(uint32_t ANumeroModaliteAffectation) {
  SuppressionEnCascade(Xi(), ANumeroModaliteAffectation, Controle::Supprimable, [&] {
    Service<IServiceProfesseur>()->ModifierModaliteAffectationTableau(
        BaseTrv().XiProfesseur()->GetProfesseursDeModaliteAffectation(ANumeroModaliteAffectation).VersTableau(), 0, OOT_AnnulerSiErreur);
  });
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_ModaliteAffectation_Operations.inc"
