#include "link/RessourcesMachineAEtats.h"

const TResourceString rsLienTraceChangementsEtat{"lien.TraceChangementsEtat", u"Traces des changements d'état :"};
const TResourceString rsLienAjoutEtat{"lien.AjoutEtat", u"Ajout d'un nouvel état (%s). Pile : %s"};
const TResourceString rsLienDemarrageMachine{"lien.DemarrageMachine",
                                             u"Démarrage de la machine à états sur l'état \"%s\""};
const TResourceString rsLienTransitionEtat{"lien.TransitionEtat", u"Transition de l'état \"%s\" à l'état \"%s\""};
const TResourceString rsLienMachineDejaEnMarche{"lien.MachineDejaEnMarche", u"Machine à états déjà en marche !!"};
const TResourceString rsLienMachineNonDemarree{"lien.MachineNonDemarree", u"Machine à états non démarrée !!"};
const TResourceString rsLienExceptionTransition{"lien.ExceptionTransition",
                                                u"%s de l'état \"%s\" (transition vers \"%s\") : %s"};

const TResourceString rsLienAvertissements{"lien.Avertissements", u"Avertissements"};
