#include "services/timetable/ImplServiceTrv_Violation.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/timetable/TableTrv_RelationViolationCours.h"
#include "tables/timetable/TableTrv_Violation.h"

MK_DEFINIR_CADRE_SERVICE(TServiceViolation, IServiceViolation, DescriptionServiceViolation, cMasqueClientsTrvEtVlm)

TXiViolation& TServiceViolation::Xi() const { return *BaseTrv().XiViolation(); }

TXiRelationViolationCours& TServiceViolation::XiRelations() const { return *BaseTrv().XiRelationViolationCours(); }

void TServiceViolation::CreerSurModele(TypeViolation& AViolation, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), AViolation);
}

void TServiceViolation::RemplirRelationCours(TypeRelationViolationCours& ARelation) const {
  // The fathers are filled before the references are checked: a caller
  // need not know them (0), nor can he give a wrong one. A course of no row
  // leaves its father as given and is told by the check; the caller's
  // record changes only once the check passed.
  TypeRelationViolationCours rempli = ARelation;
  TXiCours& cours = *BaseTrv().XiCours();
  TypeCours lu;
  if (cours.TryLireArticle(rempli.FNumeroCours, lu)) rempli.FNumeroCoursPere = lu.NumeroCoursPere;
  if (rempli.FContribution.FNumeroCompliceEsclave != 0 &&
      cours.TryLireArticle(rempli.FContribution.FNumeroCompliceEsclave, lu))
    rempli.FContribution.FNumeroPereDeCompliceEsclave = lu.NumeroCoursPere;
  XiRelations().VerifierReferences(&rempli);
  ARelation = rempli;
}

void TServiceViolation::CreerRelationCoursSurModele(TypeRelationViolationCours& ARelation, uint32_t& ANumeroCree) {
  RemplirRelationCours(ARelation);
  ANumeroCree = Creation(XiRelations(), ARelation);
}

void TServiceViolation::ModifierSurModele(uint32_t ANumeroViolation, TypeViolation& AViolation) {
  Verifier(&Xi(), ANumeroViolation, Controle::Existence);
  Ecriture(Xi(), ANumeroViolation, AViolation);
}

void TServiceViolation::ModifierRelationCoursSurModele(uint32_t ANumeroRelationViolationCours,
                                                       TypeRelationViolationCours& ARelation) {
  Verifier(&XiRelations(), ANumeroRelationViolationCours, Controle::Existence);
  RemplirRelationCours(ARelation);
  Ecriture(XiRelations(), ANumeroRelationViolationCours, ARelation);
}

void TServiceViolation::SupprimerRelationCours(uint32_t ANumeroRelationViolationCours) {
  Suppression(XiRelations(), ANumeroRelationViolationCours, Controle::Existence);
}

void TServiceViolation::Supprimer(uint32_t ANumeroViolation) {
  SuppressionEnCascade(Xi(), ANumeroViolation, Controle::Existence, [&] {
    const TDynArray<uint32_t> relations = XiRelations().NumerosRelationsDeViolation(ANumeroViolation).VersTableau();
    for (const uint32_t relation : relations) SupprimerRelationCours(relation);
  });
}
