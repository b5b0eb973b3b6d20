#include "domain/RessourcesAbsences.h"

const TResourceString rsAbsenceDu{"domaine.absences.Du", u"du"};
const TResourceString rsAbsenceA{"domaine.absences.A", u"à"};
const TResourceString rsAbsenceAu{"domaine.absences.Au", u"au"};
const TResourceString rsAbsenceLe{"domaine.absences.Le", u"le"};
const TResourceString rsAbsenceDe{"domaine.absences.De", u"de"};
const TResourceString rsAbsenceDepuis{"domaine.absences.Depuis", u"depuis"};

const TResourceString rsAbsenceRepasMidi{"domaine.absences.RepasMidi", u"Midi"};
const TResourceString rsAbsenceRepasSoir{"domaine.absences.RepasSoir", u"Soir"};

const TResourceString rsJourOuvreLe{"domaine.absences.JourOuvreLe", u"Le"};
const TResourceString rsJourOuvreFerie{"domaine.absences.JourOuvreFerie", u"est un jour férié"};
const TResourceString rsJourOuvreNonOuvre{"domaine.absences.JourOuvreNonOuvre", u"n'est pas un jour ouvré"};
const TResourceString rsJourOuvreHorsAnnee{"domaine.absences.JourOuvreHorsAnnee",
                                           u"est en dehors de l'année scolaire"};

const TResourceString rsAbsenceJournalTable{"domaine.absences.JournalTable", u"Absence d'un élève"};
const TResourceString rsAbsenceRaisonChevauchement{"domaine.absences.RaisonChevauchement",
                                                   u"elle chevauche une absence précédente de l'élève"};
const TResourceString rsAbsenceFermetureApresChargement{"domaine.absences.FermetureApresChargement",
                                                        u"Fermeture après le chargement de la base"};
const TResourceString rsAbsenceLigneFermeture{
    "domaine.absences.LigneFermeture",
    u"Absence d'un élève d'ident %0:d encore ouverte après la fin de l'année : fermée à la place %1:d"};
