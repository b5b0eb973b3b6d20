// The splitting and compaction methods of the course rules.
#include "base/BaseXiTrv.h"
#include "services/timetable/AuxServiceTrv_CompactageCours.h"
#include "services/timetable/AuxServiceTrv_FractionnementCours.h"
#include "services/timetable/ImplServiceTrv_Cours_Direct.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/timetable/TableTrv_PeriodeCalendrier.h"

TypeRefus TServicePartielCoursDirect::Fractionner(uint32_t ACours, const TypeDomaineHebdomadaire& ADomaine,
                                                  uint32_t& ANumeroCree) {
  return AuxServiceTrv_FractionnementCours::Fractionner(*this, ACours, TypeDomaine(ADomaine), ANumeroCree);
}

void TServicePartielCoursDirect::FractionnerCoursDuTableau(TOpenArray<uint32_t> ATableauCours,
                                                           uint32_t ANumeroPeriodeFraction) {
  if (ATableauCours.Length() == 0) return;
  TypePeriodeCalendrier periode;
  const TypeDomaine domainePeriode = BaseTrv().XiPeriodeCalendrier()->TryLireArticle(ANumeroPeriodeFraction, periode)
                                         ? periode.DomainePeriode
                                         : DomaineVide;
  // All the courses or none: a course whose calendar cannot take the
  // period raises, and the splits already made are undone with it.
  DansTransaction([&] {
    for (const uint32_t numero : ATableauCours) {
      TypeCours cours;
      if (!TryLireCours(numero, cours)) continue;
      const TypeDomaine domaine = AuxServiceTrv_FractionnementCours::DomaineDeFractionPourCalendrier(
          *this, domainePeriode, cours.NumeroCalendrier);
      uint32_t cree = 0;
      Fractionner(numero, domaine.FSemaines, cree);
    }
  });
}

void TServicePartielCoursDirect::VerrouillerCompactage(int32_t ASens, TOpenArray<uint32_t> ACours,
                                                       uint32_t /*AIdentifiantConnexionVuDuServeur*/) {
  TBaseXiTrv& base = BaseTrv();
  VerrouCompactage::Ajouter(base, ASens);
  if (VerrouCompactage::EstVerrouille(base)) return;
  const TypeEnsembleCardinal racines = AuxServiceTrv_CompactageCours::CoursARecompacter(base, ACours);
  // Held while merging: the deletions of the merged fractions lock and
  // unlock compaction in their turn, which must not start another one.
  const TGardeVerrouCompactage garde(base);
  AuxServiceTrv_CompactageCours::TCompactageCours compactage(*this);
  for (int32_t i = 0; i < racines.Count(); ++i) compactage.Compacter(racines.Element(i));
}

void TServicePartielCoursDirect::DesactiverRecompactageCoursNumero(uint32_t ANumeroCours) {
  TXiCours& tableCours = *BaseTrv().XiCours();
  TypeCours cours;
  LireCours(ANumeroCours, cours);
  uint32_t numero = ANumeroCours;
  if (cours.Parente == CoursFils) {
    numero = cours.NumeroCoursPere;
    LireCours(numero, cours);
  }
  if (tableCours.NumerosCoursDIdentifiant(cours.IdentifiantCours).Length() < 2) return;
  DansTransaction([&] {
    // A new identifier each: the family is no longer a fraction of the
    // others.
    cours.IdentifiantCours = 0;
    DoModifierCours(numero, cours);
    for (const uint32_t fils : tableCours.NumerosCoursFils(numero)) {
      TypeCours enfant;
      LireCours(fils, enfant);
      enfant.IdentifiantCours = 0;
      DoModifierCours(fils, enfant);
    }
  });
}
