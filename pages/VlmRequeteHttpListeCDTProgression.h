#pragma once
// TRequeteHttpListeCDTProgression: "ListeCDTProgressions", what the
// teachers' progression editor and lesson-book input need: the teacher's
// progressions (all of his, or those of a course's levels and subject) with
// their folders and elements and, for a course, where each element was
// placed in the lesson book; with "AvecMatiereNiveau" his levels and their
// subjects; without "ProgressionsDeCours" the lesson-book categories and his
// documents. Keeps no state between calls. Main thread only.
#include <cstdint>

#include "foundation/TypeEnsemble.h"
#include "web/RequeteHttpConsultation.h"

class TRequeteHttpListeCDTProgression : public TRequeteHttpConsultation {
  MK_CLASSE(TRequeteHttpListeCDTProgression);

 public:
  using TRequeteHttpConsultation::TRequeteHttpConsultation;

  // The course of the request and the lesson-book entries whose
  // assignments are shown.
  struct TypeParametresDuCours {
    uint32_t NumeroCours = 0;
    uint32_t NumeroSemaine = 0;
    // The course's entry of that week, 0 for none.
    uint32_t NumeroCDT = 0;
    TypeEnsembleCardinal ListeCDTs;
  };

  // Raises the request-reading error (empty message) without
  // "AvecMatiereNiveau" or "ProgressionsDeCours".
  void Traiter(TypeParametresHttpConsultation& AParametres) override;

 private:
  // That week's entry of the course, and every entry of the teacher's
  // courses of its subject for its class (or group).
  void CompleterParametresDuCours(uint32_t AProfesseur, TypeParametresDuCours& ACours) const;
  TypeEnsembleCardinal ProgressionsDuCours(uint32_t AProfesseur, const TypeParametresDuCours& ACours) const;
  void AjouterProgressions(const TypeParametresHttpConsultation& AParametres, const TypeEnsembleCardinal& AProgressions,
                           const TypeParametresDuCours& ACours) const;
  // A folder, its sub-folders, then its elements. AChemin holds the folders
  // being written above it, so that a nesting loop in the base ends.
  void AjouterDossier(const IXMLNode& APere, uint32_t ADossier, int32_t AOrdre, const TypeParametresDuCours& ACours,
                      TypeEnsembleCardinal& AChemin) const;
  void AjouterElements(const IXMLNode& APere, uint32_t ADossier, const TypeParametresDuCours& ACours) const;
  void AjouterAffectations(const IXMLNode& APere, uint32_t ARelation, const TypeParametresDuCours& ACours) const;
  void AjouterNiveaux(const TypeParametresHttpConsultation& AParametres) const;
  void AjouterCategoriesEtDocuments(const TypeParametresHttpConsultation& AParametres) const;
};
