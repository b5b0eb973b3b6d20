#pragma once
// The texts of the grade-book import, declared here so that the language
// module's test checks each against its catalogue (keys "import.<Name>").
// One block per unit.
#include "platform/Ressources.h"

// GestionnaireResultatVerrouillageFichier
extern const TResourceString GestionnaireResultatVerrouillageFichier_RS_BaseEnCoursUtilisation;
extern const TResourceString GestionnaireResultatVerrouillageFichier_RS_FichiersEnCoursUtilisation;
extern const TResourceString GestionnaireResultatVerrouillageFichier_RS_BaseLectureSeule;
extern const TResourceString GestionnaireResultatVerrouillageFichier_RS_FichiersLectureSeule;
extern const TResourceString GestionnaireResultatVerrouillageFichier_RS_DroitsEcritureFichier;
