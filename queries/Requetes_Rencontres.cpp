#include "queries/Requetes_Rencontres.h"

#include "tables/common/ModeleTableTrv.h"
#include "tables/people/TableTrv_RelationEleveResponsable.h"
#include "tables/timetable/TableTrv_PeriodeCalendrier.h"
#include "tables/meetings/TableTrv_RelationRencontreResponsable.h"
#include "tables/meetings/TableTrv_Rencontre.h"
#include "tables/meetings/TableTrv_SessionRencontre.h"

MK_DEFINIR_CLASSE(TRequetesRencontres, TRequetesXi, nullptr)

namespace {

bool RencontresEstResponsableLegal(const TypeRelationEleveResponsable& ARelation) {
  return ARelation.ResponsableLegal == 1 || ARelation.ResponsableLegal == 2;
}

}  // namespace

TRequetesRencontres::TRequetesRencontres(TXiRelationEleveResponsable* ARelationsEleveResponsable,
                                         TXiRencontre* ARencontres, TXiSessionRencontre* ASessionsRencontre,
                                         TXiRelationRencontreResponsable* ARelationsRencontreResponsable,
                                         TXiPeriodeCalendrier* APeriodesCalendrier)
    : FRelationsEleveResponsable(ARelationsEleveResponsable),
      FRencontres(ARencontres),
      FSessionsRencontre(ASessionsRencontre),
      FRelationsRencontreResponsable(ARelationsRencontreResponsable),
      FPeriodesCalendrier(APeriodesCalendrier) {}

void TRequetesRencontres::DomaineSessionRencontre(uint32_t ASession, TypeDomaine& ADomaine) {
  ADomaine = DomaineVide;
  const TypeSessionRencontre* session = RecordSiExiste(*FSessionsRencontre, ASession);
  if (session == nullptr) return;
  const TypePeriodeCalendrier* periode = RecordSiExiste(*FPeriodesCalendrier, session->NumeroPeriodeCalendrier);
  if (periode != nullptr) ADomaine = periode->DomainePeriode;
}

bool TRequetesRencontres::ResponsableAAutreRencontre(uint32_t AResponsable, uint32_t AEleve, uint32_t ASession) {
  for (uint32_t eleve : FRelationsEleveResponsable->GetElevesDontResponsableLegal(AResponsable).VersTableau()) {
    if (eleve == AEleve) continue;
    if (FRencontres->NumerosRencontresDEleveDansSession(eleve, ASession).Count() > 0) return true;
  }
  return false;
}

bool TRequetesRencontres::AvecDeuxResponsablesLegaux(uint32_t AEleve) {
  int32_t legaux = 0;
  for (uint32_t relation : FRelationsEleveResponsable->GetRelationsLegalesDEleve(AEleve).VersTableau())
    if (RencontresEstResponsableLegal(RecordDe(*FRelationsEleveResponsable, relation))) ++legaux;
  return legaux == 2;
}

bool TRequetesRencontres::RencontreCommuneDesResponsables(uint32_t AEleve, uint32_t ASession) {
  if (!AvecDeuxResponsablesLegaux(AEleve)) return false;
  for (uint32_t rencontre : FRencontres->NumerosRencontresDEleveDansSession(AEleve, ASession).VersTableau())
    if (FRelationsRencontreResponsable->NumerosRelationsDeRencontre(rencontre).Count() > 1) return true;
  return false;
}

bool TRequetesRencontres::RencontreSepareeDesResponsables(uint32_t AEleve, uint32_t ASession) {
  if (!AvecDeuxResponsablesLegaux(AEleve)) return false;
  for (uint32_t rencontre : FRencontres->NumerosRencontresDEleveDansSession(AEleve, ASession).VersTableau())
    if (FRelationsRencontreResponsable->NumerosRelationsDeRencontre(rencontre).Count() == 1) return true;
  return false;
}
