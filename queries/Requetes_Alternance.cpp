#include "queries/Requetes_Alternance.h"

#include "tables/common/ModeleTableTrv.h"
#include "tables/timetable/TableTrv_Alternance.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/timetable/TableTrv_RelationAlternancePeriodeCalendrierCalendrier.h"

MK_DEFINIR_CLASSE(TRequetesAlternance, TRequetesXi, nullptr)

namespace {

int32_t NombreFrequences(const TypeChoixFrequencePlace& AFrequences) {
  int32_t nombre = 0;
  for (TypeFrequencePlace f : {TypeFrequencePlace::H, TypeFrequencePlace::QZ1, TypeFrequencePlace::QZ2})
    if (AFrequences.Contient(f)) ++nombre;
  return nombre;
}

TypeFrequencePlace FrequenceDePeriode(TypeGenrePeriode APeriode) {
  switch (APeriode) {
    case SemaineA:
      return TypeFrequencePlace::QZ1;
    case SemaineB:
      return TypeFrequencePlace::QZ2;
    default:
      return TypeFrequencePlace::H;
  }
}

// The frequencies a course asks for: a placed (or imposed) course, or a
// weekly one, keeps the frequency of its period; a course still to place
// asks for the fortnights that its period or its families allow.
TypeChoixFrequencePlace FrequencesVoulues(const TypeCours& ACours) {
  TypeChoixFrequencePlace frequences;
  if (ACours.Etat == TypeEtatCours::Impose || ACours.Etat == TypeEtatCours::Pose || ACours.Periode == SemaineAB) {
    frequences.Inclure(FrequenceDePeriode(ACours.Periode));
    return frequences;
  }
  if ((ACours.Familles.Contient(0) && ACours.Periode == SemaineQ) || ACours.Periode == SemaineA)
    frequences.Inclure(TypeFrequencePlace::QZ1);
  if ((ACours.Familles.Contient(1) && ACours.Periode == SemaineQ) || ACours.Periode == SemaineB)
    frequences.Inclure(TypeFrequencePlace::QZ2);
  return frequences;
}

}  // namespace

TRequetesAlternance::TRequetesAlternance(
    TXiAlternance* AAlternances, TXiCalendrier* ACalendriers, TXiCours* ACours,
    TXiRelationAlternancePeriodeCalendrierCalendrier* ARelationsAlternancePeriodeCalendrier)
    : FAlternances(AAlternances),
      FCalendriers(ACalendriers),
      FCours(ACours),
      FRelationsAlternancePeriodeCalendrier(ARelationsAlternancePeriodeCalendrier) {}

uint32_t TRequetesAlternance::AlternanceDeCours(const TypeCours& ACours) {
  return AlternanceDeCoursSurDomaine(ACours, ACours.DomainePotentiel);
}

uint32_t TRequetesAlternance::AlternanceDeCoursSurDomaine(const TypeCours& ACours, const TypeDomaine& ADomaine) {
  uint32_t resultat = FAlternances->NumeroAlternancePredefinie(OCA_Vide);
  if (!(ADomaine == DomaineComplet) && ACours.Periode != SemaineAB) return resultat;

  const TypeChoixFrequencePlace voulues = FrequencesVoulues(ACours);
  TDynArray<uint32_t> alternances;
  AlternancesDeDomaine(ADomaine, alternances);
  uint32_t meilleure = 0;
  int32_t meilleurCommun = 0;
  int32_t meilleurNombre = 2147483646;
  for (uint32_t numero : alternances) {
    if (!EstLieeAuCalendrier(numero, ACours.NumeroCalendrier)) continue;
    const TypeChoixFrequencePlace choix = RecordDe(*FAlternances, numero).ChoixFrequence;
    if (choix == voulues) return numero;
    const int32_t commun = NombreFrequences(voulues * choix);
    const int32_t nombre = NombreFrequences(choix);
    if (commun > meilleurCommun || (commun == meilleurCommun && nombre < meilleurNombre)) {
      meilleure = numero;
      meilleurCommun = commun;
      meilleurNombre = nombre;
    }
  }
  if (meilleurCommun > 0) resultat = meilleure;
  return resultat;
}

uint32_t TRequetesAlternance::NumerateurHebdomadaire(const TypeDomaine& ADomaine, uint32_t ACalendrier) {
  const TypeChoixFrequencePlace hebdomadaire{TypeFrequencePlace::H};
  TDynArray<uint32_t> alternances;
  AlternancesDeDomaine(ADomaine, alternances);
  for (uint32_t numero : alternances) {
    const TypeAlternance& alternance = RecordDe(*FAlternances, numero);
    if (alternance.ChoixFrequence == hebdomadaire && EstLieeAuCalendrier(numero, ACalendrier))
      return alternance.Numerateur;
  }
  return 0;
}

void TRequetesAlternance::AlternancesDeDomaine(const TypeDomaine& ADomaine, TDynArray<uint32_t>& ANumeros) {
  TypeAlternance cle;
  cle.DomaineAlternance = ADomaine;
  FAlternances->FIndexDomaineCode->GetNumerosEgaux(cle, 1, ANumeros);
}

bool TRequetesAlternance::EstLieeAuCalendrier(uint32_t AAlternance, uint32_t ACalendrier) {
  return FRelationsAlternancePeriodeCalendrier->NbRelationsAlternanceCalendrier(AAlternance, ACalendrier) > 0;
}
