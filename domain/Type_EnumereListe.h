#pragma once
// The kinds of list of the product whose columns the list-column catalogue
// describes (one byte each), and the kind of settings file a list belongs to.
#include <cstdint>

#include "platform/TypeInfo.h"

enum TypeEnumereListe : uint8_t {
  ListeAffichageMatiere,
  ListeImpressionMatiere,
  ListeAffichageProf,
  ListeImpressionProf,
  ListeAffichageGroupe,
  ListeImpressionGroupe,
  ListeAffichageClasse,
  ListeImpressionClasse,
  ListeAffichageEleve,
  ListeImpressionEleve,
  ListeImpressionElevesParCours,
  ListeImportationEleve,
  ListeImpressionGEleve,
  ListeImpressionCEleve,
  ListeAffichageResponsable,
  ListeImpressionResponsable,
  ListeAffichageServiceSelection,
  ListeAffichageMaitreDeStage,
  ListeImpressionMaitreDeStage,
  ListeAffichageAbsenceEleve,
  ListeImpressionAbsenceEleve,
  ListeAffichagePersonnel,
  ListeImpressionPersonnel,
  ListeAffichageInspecteur,
  ListeImpressionInspecteur,
  ListeImpressionPunitions,
  ListeImpressionSanctions,
  ListeImpressionPunitionsProgramme,
  ListeAffichageEntreprise,
  ListeImpressionEntreprise,
  ListeAffichageStagiaire,
  ListeImpressionStagiaire,
  ListeAffichageDevoir,
  ListeImpressionDevoir
};
MK_TYPEINFO_ENUMERATION(TypeEnumereListe, u"ListeAffichageMatiere", u"ListeImpressionMatiere", u"ListeAffichageProf",
                        u"ListeImpressionProf", u"ListeAffichageGroupe", u"ListeImpressionGroupe",
                        u"ListeAffichageClasse", u"ListeImpressionClasse", u"ListeAffichageEleve",
                        u"ListeImpressionEleve", u"ListeImpressionElevesParCours", u"ListeImportationEleve",
                        u"ListeImpressionGEleve", u"ListeImpressionCEleve", u"ListeAffichageResponsable",
                        u"ListeImpressionResponsable", u"ListeAffichageServiceSelection",
                        u"ListeAffichageMaitreDeStage", u"ListeImpressionMaitreDeStage", u"ListeAffichageAbsenceEleve",
                        u"ListeImpressionAbsenceEleve", u"ListeAffichagePersonnel", u"ListeImpressionPersonnel",
                        u"ListeAffichageInspecteur", u"ListeImpressionInspecteur", u"ListeImpressionPunitions",
                        u"ListeImpressionSanctions", u"ListeImpressionPunitionsProgramme", u"ListeAffichageEntreprise",
                        u"ListeImpressionEntreprise", u"ListeAffichageStagiaire", u"ListeImpressionStagiaire",
                        u"ListeAffichageDevoir", u"ListeImpressionDevoir");
static_assert(sizeof(TypeEnumereListe) == 1);

inline constexpr int32_t cNombreListes = 34;

// A display list's settings go to a configuration file, a print list's to a
// print file.
enum TypeGenreFichierQeL : uint8_t { FichierCFG, FichierIMP };
MK_TYPEINFO_ENUMERATION(TypeGenreFichierQeL, u"FichierCFG", u"FichierIMP");
static_assert(sizeof(TypeGenreFichierQeL) == 1);
