#pragma once
// The kind of every object the web client shows or asks about (a class, a
// pupil, an absence...): TypeHttpRessource, written as attribute G of its
// node. The numbers travel on the wire and never change. THttpRessource
// converts between these kinds and the kinds of the school base.
#include <cstdint>

#include "foundation/ClasseFinalisable.h"
#include "platform/Texte.h"
#include "platform/TypeInfo.h"
#include "shell/GestionnaireTraductionHttp.h"
#include "tables/common/Type_GenreRessource.h"
#include "tables/school-life/Type_GenreElementDossier.h"
#include "tables/marks/Type_GenreEvaluation.h"
#include "tables/types/Type_GenreIndividu.h"

enum TypeHttpRessource : uint8_t {
  HttpRessource_Aucune,
  HttpRessource_Classe,
  HttpRessource_Groupe,
  HttpRessource_Enseignant,
  HttpRessource_Eleve,
  HttpRessource_Responsable,
  HttpRessource_Niveau,
  HttpRessource_Orientation,
  HttpRessource_Specialite,
  HttpRessource_OptionSpecialite,
  HttpRessource_Etablissement,
  HttpRessource_Periode,
  HttpRessource_Service,
  HttpRessource_Absence,
  HttpRessource_Retard,
  HttpRessource_Exclusion,
  HttpRessource_Matiere,
  HttpRessource_Salle,
  HttpRessource_CoEnseignant,
  HttpRessource_Suivis,
  HttpRessource_Cours,
  HttpRessource_Infirmerie,
  HttpRessource_AbsenceRepas,
  HttpRessource_PilierDeCompetence,
  HttpRessource_ElementPilier,
  HttpRessource_Competence,
  HttpRessource_DisciplineBrevet,
  HttpRessource_Palier,
  HttpRessource_SousItem,
  HttpRessource_Evaluation,
  HttpRessource_Stage,
  HttpRessource_SousMatiere,
  HttpRessource_MaitreDeStage,
  HttpRessource_InspecteurPedagogique,
  HttpRessource_Personnel,
  HttpRessource_EvaluationHistorique,
  HttpRessource_DossierProgression,
  HttpRessource_ContenuDeCours,
  HttpRessource_TravailAFaire,
  HttpRessource_Progression,
  HttpRessource_Dispense,
  HttpRessource_Punition,
  HttpRessource_Sanction,
  HttpRessource_Communication,
  HttpRessource_AbsenceInternat,
};
MK_TYPEINFO_ENUMERATION(TypeHttpRessource, u"HttpRessource_Aucune", u"HttpRessource_Classe", u"HttpRessource_Groupe",
                        u"HttpRessource_Enseignant", u"HttpRessource_Eleve", u"HttpRessource_Responsable",
                        u"HttpRessource_Niveau", u"HttpRessource_Orientation", u"HttpRessource_Specialite",
                        u"HttpRessource_OptionSpecialite", u"HttpRessource_Etablissement", u"HttpRessource_Periode",
                        u"HttpRessource_Service", u"HttpRessource_Absence", u"HttpRessource_Retard",
                        u"HttpRessource_Exclusion", u"HttpRessource_Matiere", u"HttpRessource_Salle",
                        u"HttpRessource_CoEnseignant", u"HttpRessource_Suivis", u"HttpRessource_Cours",
                        u"HttpRessource_Infirmerie", u"HttpRessource_AbsenceRepas", u"HttpRessource_PilierDeCompetence",
                        u"HttpRessource_ElementPilier", u"HttpRessource_Competence", u"HttpRessource_DisciplineBrevet",
                        u"HttpRessource_Palier", u"HttpRessource_SousItem", u"HttpRessource_Evaluation",
                        u"HttpRessource_Stage", u"HttpRessource_SousMatiere", u"HttpRessource_MaitreDeStage",
                        u"HttpRessource_InspecteurPedagogique", u"HttpRessource_Personnel",
                        u"HttpRessource_EvaluationHistorique", u"HttpRessource_DossierProgression",
                        u"HttpRessource_ContenuDeCours", u"HttpRessource_TravailAFaire", u"HttpRessource_Progression",
                        u"HttpRessource_Dispense", u"HttpRessource_Punition", u"HttpRessource_Sanction",
                        u"HttpRessource_Communication", u"HttpRessource_AbsenceInternat");
static_assert(HttpRessource_AbsenceInternat == 44);

class THttpRessource : public TClasseNonInstanciable {
  MK_CLASSE(THttpRessource);

 public:
  // Lateness, exemption, punishment, sanction and communication to their
  // kinds; an absence (and anything else) to HttpRessource_Absence.
  static TypeHttpRessource GenreElementDossierToHttpRessource(TypeGenreElementDossier AGenre);
  // Staff to tGI_Personnel; every other kind to tGI_Professeur.
  static TypeGenreIndividu ToGenreIndividu(TypeHttpRessource AGenre);
  // Class, group and room to their timetable kinds; every other kind to
  // Professeur.
  static TypeGenreRessource ToGenreRessource(TypeHttpRessource AGenre);
  static TypeGenreEvaluation ToGenreEvaluation(TypeHttpRessource AGenre);
  // The kind of the user of a space (mobile spaces as their full spaces);
  // HttpRessource_Aucune for a space without users of its own.
  static TypeHttpRessource GetGenreUtilisateurDEspace(TypeGenreEspace AGenreEspace);
  // The documentation page of the offline grade book for this program's
  // version: a fixed address followed by the version's numbers joined by ".".
  static Chaine UrlDocumentationCarnetDeNotes();
};
