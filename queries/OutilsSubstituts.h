#pragma once
// Course reads shared by the substitution, council, course, class-part and
// label queries: the real place of a course without raising when a child
// course's father is missing (a query answers what it can instead of failing),
// and whether a course stands placed in the timetable.
#include <cstdint>

#include "foundation/Type_PlaceEtDuree.h"
#include "tables/timetable/TableTrv_Cours.h"

// The real place of the course; a child whose father does not exist stands
// at its own place.
inline uint32_t PlaceReelleSansErreur(const TXiCours& ACours, const TypeCours& ARecord) {
  if (ARecord.Parente == CoursFils && !ACours.ArticleExiste(ARecord.NumeroCoursPere)) return ARecord.Place;
  return ACours.PlaceReelle(ARecord);
}

// TXiCours::GetPlaceEtDuree with the real place read as above: 0, 0,
// SemaineAB and no week for a course that does not exist.
inline void PlaceEtDureeSansErreur(const TXiCours& ACours, uint32_t ANumero, TypePlaceEtDuree& APlaceEtDuree) {
  APlaceEtDuree.Initialiser();
  const TypeCours* cours = RecordSiExiste(ACours, ANumero);
  if (cours == nullptr) return;
  APlaceEtDuree.Place = PlaceReelleSansErreur(ACours, *cours);
  APlaceEtDuree.Duree = cours->Duree;
  APlaceEtDuree.Periode = cours->Periode;
  APlaceEtDuree.Domaine = cours->DomaineCours;
}

// A placed course is imposed or laid in the timetable.
inline bool EstEtatPlace(TypeEtatCours AEtat) { return AEtat == TypeEtatCours::Impose || AEtat == TypeEtatCours::Pose; }

// Impose or Pose, a child's state read on its father.
inline bool EstCoursPlaceSansErreur(const TXiCours& ACours, uint32_t ANumero) {
  return EstEtatPlace(ACours.GetEtatCours(ANumero));
}
