#include "verification/import/RessourcesImport.h"

// GestionnaireResultatVerrouillageFichier
const TResourceString GestionnaireResultatVerrouillageFichier_RS_BaseEnCoursUtilisation{
    "import.GestionnaireResultatVerrouillageFichier_RS_BaseEnCoursUtilisation",
    u"la base %s est en cours d'utilisation."};
const TResourceString GestionnaireResultatVerrouillageFichier_RS_FichiersEnCoursUtilisation{
    "import.GestionnaireResultatVerrouillageFichier_RS_FichiersEnCoursUtilisation",
    u"%d/%d fichiers de la base %s sont en cours d'utilisation."};
const TResourceString GestionnaireResultatVerrouillageFichier_RS_BaseLectureSeule{
    "import.GestionnaireResultatVerrouillageFichier_RS_BaseLectureSeule", u"la base %s est en lecture seule."};
const TResourceString GestionnaireResultatVerrouillageFichier_RS_FichiersLectureSeule{
    "import.GestionnaireResultatVerrouillageFichier_RS_FichiersLectureSeule",
    u"%d/%d fichiers de la base %s sont en lecture seule."};
const TResourceString GestionnaireResultatVerrouillageFichier_RS_DroitsEcritureFichier{
    "import.GestionnaireResultatVerrouillageFichier_RS_DroitsEcritureFichier",
    u"Vous ne possédez pas les droits permettant d'écrire le fichier %s"};
