#include "domain/VlmTravailAFaire.h"

#include <cmath>

#include "base/BaseXiTrv.h"
#include "domain/OutilsAbsences.h"
#include "domain/VlmRelationTravailAFaireEleve.h"
#include "foundation/TypeEnsemble.h"
#include "queries/Requetes_Eleve.h"
#include "tables/lesson-book/TableTrv_RelationTravailAFaireEleve.h"
#include "tables/lesson-book/TableTrv_TravailAFaire.h"

bool TTravailAFaire::EstPourTousLesEleves(uint32_t ANumeroTravailAFaire) {
  return OutilsAbsences::BaseCourante().XiRelationTravailAFaireEleve()->EstPourTousLesEleves(ANumeroTravailAFaire);
}

bool TTravailAFaire::AuMoinsUnEleveDeLaClasseATaf(uint32_t ANumeroClasse, uint32_t ANumeroTravailAFaire) {
  TBaseXiTrv& base = OutilsAbsences::BaseCourante();
  const TypeTravailAFaire* travail = RecordSiExiste(*base.XiTravailAFaire(), ANumeroTravailAFaire);
  if (travail == nullptr) return false;
  if (EstPourTousLesEleves(ANumeroTravailAFaire)) return true;
  // Membership is by whole days; the due date carries a time of day.
  const TDateTime jour = std::floor(travail->Date);
  TypeEnsembleCardinal eleves;
  base.RequetesEleve()->ElevesDeClasse(ANumeroClasse, eleves, jour, jour);
  for (int32_t i = 0; i < eleves.Count(); ++i)
    if (TRelationTravailAFaireEleve::Existe(eleves.Element(i), ANumeroTravailAFaire)) return true;
  return false;
}
