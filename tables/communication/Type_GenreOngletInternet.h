#pragma once
// The tabs of the web spaces, the set in which a choice of tabs is stored,
// and the class-level tests that sort tabs into groups: the tabs that head a
// group, the school-life tabs and the settings tabs. A name that starts with
// an underscore is a tab no space shows any more; its value stays reserved.
#include <cstdint>

#include "foundation/ClasseFinalisable.h"
#include "platform/Ensemble.h"
#include "platform/TypeInfo.h"

enum TypeGenreOngletInternet : uint8_t {
  Onglet_General_Racine,
  _Onglet_General_Accueil,
  Onglet_General_VieEtablissement,
  Onglet_General_Notes,
  Onglet_General_Bulletins,
  Onglet_General_VieScolaire,
  Onglet_General_MesDonnees,
  _Onglet_Accueil,
  Onglet_Actualites,
  Onglet_Agenda,
  Onglet_Menus,
  Onglet_Vacances,
  Onglet_Releve,
  Onglet_Bulletin,
  Onglet_Orientation,
  Onglet_Saisie_Orientation,
  Onglet_EmploiDuTemps,
  Onglet_CahierDeTexte,
  Onglet_Remplacements,
  Onglet_Absences,
  Onglet_Dossier,
  Onglet_Compte,
  Onglet_CompteEleve,
  Onglet_Saisie_Notes,
  _Onglet_Saisie_Notes_Groupe,
  Onglet_Saisie_AppreciationsBulletin,
  _Onglet_Saisie_AppreciationsBulletin_Groupe,
  Onglet_Saisie_AppreciationsGenerales,
  Onglet_Saisie_CahierDeTextes,
  Onglet_Saisie_Absences,
  Onglet_Saisie_AppreciationsReleve,
  _Onglet_Saisie_AppreciationsReleve_Groupe,
  Onglet_General_Options_Generales,
  Onglet_Telecharger_Viramel_Client,
  Onglet_FicheBrevet,
  Onglet_CompteGadget,
  Onglet_InfoMedicale,
  Onglet_EquipePedagogique,
  Onglet_GraphiqueResultat,
  Onglet_General_Resultats,
  Onglet_General_Orientations,
  Onglet_ConseilDeClasse,
  Onglet_Saisie_AppreciationDeFinDeStage,
  Onglet_General_DansLaClasse,
  Onglet_SuiviPluriannuel,
  Onglet_Competences_Releve,
  Onglet_InfoScolarite,
  Onglet_CahierDeTextes_Contenu,
  Onglet_CahierDeTextes_TravailAFaire,
  Onglet_InfosPerso,
  Onglet_B2I_ParEleve,
  Onglet_B2I_ParPilier,
  Onglet_General_Stage,
  Onglet_Saisie_AppreciationsBrevet_ParDiscipline,
  Onglet_Envoi_Email_Etablissement,
  Onglet_General_Competences,
  Onglet_Evaluation,
  Onglet_General_Brevet,
  Onglet_General_EquipePedagogique,
  Onglet_General_EmploiDuTemps,
  Onglet_EmploiDuTempsClasse,
  Onglet_General_CahierDeTextes,
  Onglet_CahierDeTextesClasse,
  Onglet_FicheScolaire,
  Onglet_ResultatClasses,
  Onglet_ListeEvaluation,
  Onglet_ListePersonnelEtablissement,
  Onglet_ListeEvaluationHistorique,
  Onglet_Punitions,
  Onglet_Entreprise,
  Onglet_Competences_Grille,
  Onglet_CahierDeTexte_Progression,
  Onglet_Dispenses,
  Onglet_AbsencesEtRetards,
  Onglet_SuivisAbsenceRetard,
  Onglet_Affectation_Progression
};
MK_TYPEINFO_ENUMERATION(
    TypeGenreOngletInternet, u"Onglet_General_Racine", u"_Onglet_General_Accueil", u"Onglet_General_VieEtablissement",
    u"Onglet_General_Notes", u"Onglet_General_Bulletins", u"Onglet_General_VieScolaire",
    u"Onglet_General_MesDonnees", u"_Onglet_Accueil", u"Onglet_Actualites", u"Onglet_Agenda", u"Onglet_Menus",
    u"Onglet_Vacances", u"Onglet_Releve", u"Onglet_Bulletin", u"Onglet_Orientation", u"Onglet_Saisie_Orientation",
    u"Onglet_EmploiDuTemps", u"Onglet_CahierDeTexte", u"Onglet_Remplacements", u"Onglet_Absences", u"Onglet_Dossier",
    u"Onglet_Compte", u"Onglet_CompteEleve", u"Onglet_Saisie_Notes", u"_Onglet_Saisie_Notes_Groupe",
    u"Onglet_Saisie_AppreciationsBulletin", u"_Onglet_Saisie_AppreciationsBulletin_Groupe",
    u"Onglet_Saisie_AppreciationsGenerales", u"Onglet_Saisie_CahierDeTextes", u"Onglet_Saisie_Absences",
    u"Onglet_Saisie_AppreciationsReleve", u"_Onglet_Saisie_AppreciationsReleve_Groupe",
    u"Onglet_General_Options_Generales", u"Onglet_Telecharger_Viramel_Client", u"Onglet_FicheBrevet",
    u"Onglet_CompteGadget", u"Onglet_InfoMedicale", u"Onglet_EquipePedagogique", u"Onglet_GraphiqueResultat",
    u"Onglet_General_Resultats", u"Onglet_General_Orientations", u"Onglet_ConseilDeClasse",
    u"Onglet_Saisie_AppreciationDeFinDeStage", u"Onglet_General_DansLaClasse", u"Onglet_SuiviPluriannuel",
    u"Onglet_Competences_Releve", u"Onglet_InfoScolarite", u"Onglet_CahierDeTextes_Contenu",
    u"Onglet_CahierDeTextes_TravailAFaire", u"Onglet_InfosPerso", u"Onglet_B2I_ParEleve", u"Onglet_B2I_ParPilier",
    u"Onglet_General_Stage", u"Onglet_Saisie_AppreciationsBrevet_ParDiscipline", u"Onglet_Envoi_Email_Etablissement",
    u"Onglet_General_Competences", u"Onglet_Evaluation", u"Onglet_General_Brevet",
    u"Onglet_General_EquipePedagogique", u"Onglet_General_EmploiDuTemps", u"Onglet_EmploiDuTempsClasse",
    u"Onglet_General_CahierDeTextes", u"Onglet_CahierDeTextesClasse", u"Onglet_FicheScolaire",
    u"Onglet_ResultatClasses", u"Onglet_ListeEvaluation", u"Onglet_ListePersonnelEtablissement",
    u"Onglet_ListeEvaluationHistorique", u"Onglet_Punitions", u"Onglet_Entreprise", u"Onglet_Competences_Grille",
    u"Onglet_CahierDeTexte_Progression", u"Onglet_Dispenses", u"Onglet_AbsencesEtRetards",
    u"Onglet_SuivisAbsenceRetard", u"Onglet_Affectation_Progression");
static_assert(Onglet_Affectation_Progression == 75);

// A choice of tabs, stored on 10 bytes: elements 0 to 79, so that the four
// bits after the last tab travel as they were stored.
using TypeGenresOngletInternet = TEnsemble<TypeGenreOngletInternet, 0, 79>;
MK_TYPEINFO_ENSEMBLE(TypeGenresOngletInternet, &TypeInfo_TypeGenreOngletInternet);
static_assert(sizeof(TypeGenresOngletInternet) == 10);

// The groups of tabs. A value outside the enumeration (a byte read from
// outside) belongs to no group.
class TTypeGenresOngletInternet : public TClasseNonInstanciable {
  MK_CLASSE(TTypeGenresOngletInternet);

 public:
  // The tabs that head a group (values 2 to 6, 32, 39, 40, 43, 52, 55, 57,
  // 58, 59 and 61).
  static bool EstUnOngletGeneral(TypeGenreOngletInternet AGenre);
  // The school-life tabs (values 5, 16 to 20, 28, 29, 35, 36, 43, 59 to 62,
  // 71 and 75).
  static bool EstUnOngletVS(TypeGenreOngletInternet AGenre);
  // The settings tabs: general options, download of the grades client and
  // e-mail to the establishment.
  static bool EstUnOngletDeParametrage(TypeGenreOngletInternet AGenre);
};
