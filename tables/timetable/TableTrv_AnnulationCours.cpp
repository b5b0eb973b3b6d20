#include "tables/timetable/TableTrv_AnnulationCours.h"

#include "tables/common/CleIndex.h"
#include "tables/school-life/TableTrv_AbsenceRessource.h"
#include "tables/timetable/TableTrv_Cours.h"

MK_DEFINIR_CLASSE(TXiAnnulationCours_Base, TXiClientServeur<TypeAnnulationCours>, nullptr)
MK_DEFINIR_CLASSE(TXiAnnulationCours, TXiAnnulationCours_Base, nullptr)

namespace {

// The bit of a cause in the selection of DomaineAnnulationDeCours; 0 for the
// causes that never count.
uint32_t BitDeCause(TypeCauseAnnulationCours ACause) {
  switch (ACause) {
    case cacAbsence:
      return cCauseAnnulationAbsence;
    case cacManuelle:
      return cCauseAnnulationManuelle;
    case cacPourFairePlace:
      return cCauseAnnulationPourFairePlace;
    case cacTemporaire:
      return cCauseAnnulationTemporaire;
    default:
      return 0;
  }
}

}  // namespace

TXiAnnulationCours_Base::TXiAnnulationCours_Base(TXiAbsenceRessource* AAbsences, TXiCours* ACours)
    : FAbsences(AAbsences), FCours(ACours) {
  FIndexCoursCause = DeclarerIndex(true, {u"NumeroCours", u"GenreCauseAnnulation", u"NumeroCauseAnnulation"});
  FIndexCause = DeclarerIndex(false, {u"GenreCauseAnnulation", u"NumeroCauseAnnulation"});
}

void TXiAnnulationCours_Base::DeclarerReferences() {
  TXiClientServeur<TypeAnnulationCours>::DeclarerReferences();
  DeclarerReference(u"NumeroCours", FCours, false);
  DeclarerReferenceCauseAnnulation();
}

void TXiAnnulationCours_Base::DeclarerReferenceCauseAnnulation() {
  DeclarerReferenceParGenre(&TypeInfo_TypeCauseAnnulationCours, false, false, u"GenreCauseAnnulation",
                            u"NumeroCauseAnnulation");
}

TXiAnnulationCours::TXiAnnulationCours(TXiAbsenceRessource* AAbsences, TXiCours* ACours)
    : TXiAnnulationCours_Base(AAbsences, ACours) {}

uint32_t TXiAnnulationCours::NumeroAnnulation(uint32_t ACours, TypeCauseAnnulationCours AGenreCause,
                                              uint32_t ANumeroCause) {
  return NumeroDeCle(FIndexCoursCause, {ACours, AGenreCause, ANumeroCause});
}

TypeListeCardinal TXiAnnulationCours::NumerosAnnulationsDeCours(uint32_t ACours) {
  return ListeNumerosDeCle(FIndexCoursCause, {ACours});
}

bool TXiAnnulationCours::EstAnnulationPourAbsence(uint32_t ANumero) {
  TypeAnnulationCours annulation;
  LireArticle(ANumero, annulation);
  return annulation.GenreCauseAnnulation == cacAbsence;
}

void TXiAnnulationCours::GetDomaineAnnulation(uint32_t ANumero, TypeDomaine& ADomaine) {
  TypeAnnulationCours annulation;
  ADomaine = TryLireArticle(ANumero, annulation) ? annulation.DomaineAnnulation : DomaineVide;
}

TypeListeCardinal TXiAnnulationCours::NumerosAnnulationsDAbsence(uint32_t AAbsence) {
  TypeListeCardinal liste;
  TParcoursIndex parcours;
  InitParcours(parcours);
  TypeAnnulationCours annulation;
  while (ParcoursSuivantEtLire(parcours, annulation))
    if (annulation.GenreCauseAnnulation == cacAbsence && annulation.NumeroCauseAnnulation == AAbsence)
      liste.Ajouter(parcours.NumeroCourant);
  return liste;
}

TypeListeCardinal TXiAnnulationCours::NumerosAnnulationsDansDomaine(const TypeDomaine& ADomaine) {
  TypeListeCardinal liste;
  TParcoursIndex parcours;
  InitParcoursIndex(parcours, FIndexCoursCause);
  TypeAnnulationCours annulation;
  while (ParcoursSuivantEtLire(parcours, annulation))
    if (SeRencontrent(annulation.DomaineAnnulation, ADomaine)) liste.Ajouter(parcours.NumeroCourant);
  return liste;
}

void TXiAnnulationCours::DomaineAnnulationDeCours(uint32_t ACours, uint32_t ACauses, TypeDomaine& ADomaine) {
  ADomaine = DomaineVide;
  TParcoursIndex parcours;
  InitParcoursDeCle(parcours, FIndexCoursCause, {ACours});
  TypeAnnulationCours annulation;
  while (ParcoursSuivantEtLire(parcours, annulation) && annulation.NumeroCours == ACours)
    if ((BitDeCause(annulation.GenreCauseAnnulation) & ACauses) != 0)
      ADomaine = ADomaine + annulation.DomaineAnnulation;
}

void TXiAnnulationCours::NumerosAbsencesAnnulantCours(uint32_t ACours, const TypeDomaine& ADomaine,
                                                      TypeListeCardinal& AAbsences, TypeDomaine& ADomaineAbsences,
                                                      TypeEnsembleGenresRessource AGenres) {
  AAbsences.Vider();
  ADomaineAbsences = DomaineVide;
  TParcoursIndex parcours;
  InitParcoursDeCle(parcours, FIndexCoursCause, {ACours});
  TypeAnnulationCours annulation;
  TypeAbsenceRessource absence;
  while (ParcoursSuivantEtLire(parcours, annulation) && annulation.NumeroCours == ACours) {
    if (annulation.GenreCauseAnnulation != cacAbsence || !SeRencontrent(annulation.DomaineAnnulation, ADomaine))
      continue;
    FAbsences->LireArticle(annulation.NumeroCauseAnnulation, absence);
    if (!AGenres.Contient(absence.GenreRessource)) continue;
    AAbsences.Ajouter(annulation.NumeroCauseAnnulation);
    ADomaineAbsences = ADomaineAbsences + annulation.DomaineAnnulation * ADomaine;
  }
}

void TXiAnnulationCours::NumerosAbsencesAnnulantCoursSansDomaine(uint32_t ACours, const TypeDomaine& ADomaine,
                                                                 TypeListeCardinal& AAbsences,
                                                                 TypeEnsembleGenresRessource AGenres) {
  TypeDomaine domaineAbsences;
  NumerosAbsencesAnnulantCours(ACours, ADomaine, AAbsences, domaineAbsences, AGenres);
}

void TXiAnnulationCours::NumerosAbsencesDeRessourceAnnulantCours(uint32_t ACours, const TypeDomaine& ADomaine,
                                                                 TypeListeCardinal& AAbsences,
                                                                 uint32_t ANumeroRessource, TypeGenreRessource AGenre) {
  AAbsences.Vider();
  TypeListeCardinal absences;
  NumerosAbsencesAnnulantCoursSansDomaine(ACours, ADomaine, absences, TypeEnsembleGenresRessource{AGenre});
  TypeAbsenceRessource absence;
  for (int32_t i = 0; i < absences.Count(); ++i) {
    const uint32_t numero = absences.Element(i);
    if (ANumeroRessource != 0) {
      FAbsences->LireArticle(numero, absence);
      if (absence.NumeroRessource != ANumeroRessource) continue;
    }
    AAbsences.Ajouter(numero);
  }
}

void TXiAnnulationCours::NumerosAnnulationsParAbsenceDeRessource(const TypeDomaine& ADomaine,
                                                                 TypeGenreRessource AGenre,
                                                                 TypeListeCardinal& AAnnulations, uint32_t ACours,
                                                                 uint32_t ANumeroRessource) {
  AAnnulations.Vider();
  TParcoursIndex parcours;
  InitParcoursIndex(parcours, FIndexCoursCause);
  TypeAnnulationCours annulation;
  TypeAbsenceRessource absence;
  while (ParcoursSuivantEtLire(parcours, annulation)) {
    if (annulation.GenreCauseAnnulation != cacAbsence || !SeRencontrent(annulation.DomaineAnnulation, ADomaine))
      continue;
    if (ACours != 0 && annulation.NumeroCours != ACours) continue;
    if (!FAbsences->TryLireArticle(annulation.NumeroCauseAnnulation, absence)) continue;
    if (absence.GenreRessource != AGenre) continue;
    if (ANumeroRessource != 0 && absence.NumeroRessource != ANumeroRessource) continue;
    AAnnulations.Ajouter(parcours.NumeroCourant);
  }
}
