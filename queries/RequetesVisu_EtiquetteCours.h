#pragma once
// TRequetesVisuEtiquetteCours: the label a timetable cell shows when a
// course does not take place as planned in the weeks shown (cancelled,
// moved, replaced, kept, teacher or class absent...), chosen among the
// built-in labels, or the user label attached to the course for a week, in
// the text variant of the kind of resource whose timetable is shown.
//
// The tables and queries are the base object's (not owned); nothing is kept
// between calls. Nothing raises: a missing label gives an empty text.
// Main thread only.
#include <cstdint>

#include "datacore/RequetesXi.h"
#include "foundation/Domaine.h"
#include "platform/Texte.h"
#include "tables/common/Type_GenreRessource.h"
#include "tables/timetable/Type_EtiquetteCours.h"

class TXiEtiquetteCours;
class TXiCours;
class TXiAnnulationCours;
class TXiAbsenceRessource;
class TXiRelationCoursEtiquette;
class TXiRelationCoursRessource;
class TXiRelationCoursSubstitut;
class TRequetesSubstituts;
class TRequetesAbsenceRessource;
class TRequetesVisuProfesseur;

class TRequetesVisuEtiquetteCours : public TRequetesXi {
  MK_CLASSE(TRequetesVisuEtiquetteCours);

 public:
  TRequetesVisuEtiquetteCours(TXiEtiquetteCours* AEtiquettes, TXiCours* ACours, TXiAnnulationCours* AAnnulations,
                              TXiAbsenceRessource* AAbsences, TXiRelationCoursEtiquette* ARelationsCoursEtiquette,
                              TXiRelationCoursRessource* ARelationsCoursRessource,
                              TXiRelationCoursSubstitut* ARelationsCoursSubstitut,
                              TRequetesSubstituts* ARequetesSubstituts,
                              TRequetesAbsenceRessource* ARequetesAbsenceRessource,
                              TRequetesVisuProfesseur* ARequetesVisuProfesseur);

  // The built-in label kind of the course over ADomaine; OCEC_Utilisateur
  // for none. APlusieursAbsences is set when teacher absences of different
  // reasons cancel it (the kind is then OCEC_Utilisateur).
  TypeOrigineCreationEtiquetteCours GenreEtiquetteCours(uint32_t ACours, const TypeDomaine& ADomaine,
                                                        bool AAvecProfsCommuns, bool& APlusieursAbsences);
  // The label's text in the variant of AGenreVariante (with AParGenre) or
  // its reason (without).
  void TexteEtiquetteCours(uint32_t ACours, const TypeDomaine& ADomaine, bool AAvecProfsCommuns, bool AParGenre,
                           TypeGenreRessource AGenreVariante, Chaine& ATexte);
  // The text in the variant that the timetable of AGenre shows.
  void TexteEtiquetteCoursParGenre(uint32_t ACours, const TypeDomaine& ADomaine, TypeGenreRessource AGenre,
                                   bool AAvecProfsCommuns, Chaine& ATexte);
  void RaisonEtiquetteCours(uint32_t ACours, const TypeDomaine& ADomaine, bool AAvecProfsCommuns, Chaine& ATexte);
  // The user label attached to the course for the first week of ADomaine
  // wins; otherwise TexteEtiquetteCoursParGenre.
  void TexteEtiquetteCoursSemaine(uint32_t ACours, const TypeDomaine& ADomaine, TypeGenreRessource AGenre,
                                  bool AAvecProfsCommuns, Chaine& ATexte);
  // The text variant a timetable of AGenre shows: a group shows the class
  // text, a class part (or any value past Salle) the teacher text.
  static TypeGenreRessource GenreVariante(TypeGenreRessource AGenre);

 private:
  // The label of a built-in kind: its text in the variant or its reason.
  void TexteDOrigine(TypeOrigineCreationEtiquetteCours AOrigine, bool AParGenre, TypeGenreRessource AGenreVariante,
                     Chaine& ATexte);

  TXiEtiquetteCours* FEtiquettes;
  TXiCours* FCours;
  TXiAnnulationCours* FAnnulations;
  TXiAbsenceRessource* FAbsences;
  TXiRelationCoursEtiquette* FRelationsCoursEtiquette;
  TXiRelationCoursRessource* FRelationsCoursRessource;
  TXiRelationCoursSubstitut* FRelationsCoursSubstitut;
  TRequetesSubstituts* FRequetesSubstituts;
  TRequetesAbsenceRessource* FRequetesAbsenceRessource;
  TRequetesVisuProfesseur* FRequetesVisuProfesseur;
};
