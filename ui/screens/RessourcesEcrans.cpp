#include "ui/screens/RessourcesEcrans.h"

// Fiche_VerificationMDP and NetUserSkinee
const TResourceString rsEcrConnexion{"ecrans.Connexion", u"Connexion"};
const TResourceString rsEcrIdentifiant{"ecrans.Identifiant", u"Identifiant"};
const TResourceString rsEcrMotDePasseDeuxPoints{"ecrans.MotDePasseDeuxPoints", u"Mot de passe :"};
const TResourceString rsEcrCodeUtilisateur{"ecrans.CodeUtilisateur", u"Code de l'utilisateur :"};
const TResourceString rsEcrOK{"ecrans.OK", u"OK"};
const TResourceString rsEcrAnnuler{"ecrans.Annuler", u"Annuler"};
const TResourceString rsEcrIdentification{"ecrans.Identification", u"Identification"};
const TResourceString rsEcrIdentifiantConnexion{"ecrans.IdentifiantConnexion", u"Identifiant de connexion"};
const TResourceString rsEcrMotDePasse{"ecrans.MotDePasse", u"Mot de passe"};
const TResourceString rsEcrValider{"ecrans.Valider", u"Valider"};
