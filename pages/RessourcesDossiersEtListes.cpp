#include "pages/RessourcesDossiersEtListes.h"

const TResourceString VlmHttpChoixDuNiveau{"pages.VlmHttpChoixDuNiveau", u"Choix du niveau"};

const TResourceString VlmHttpListeOrientations{"pages.VlmHttpListeOrientations", u"Orientations"};
const TResourceString VlmHttpListeSpecialites{"pages.VlmHttpListeSpecialites", u"Spécialités"};
const TResourceString VlmHttpListeEtablissements{"pages.VlmHttpListeEtablissements", u"Établissements"};
const TResourceString VlmHttpListeOptions{"pages.VlmHttpListeOptions", u"Options"};
const TResourceString VlmHttpEtablissementsDeSpecialite{"pages.VlmHttpEtablissementsDeSpecialite",
                                                        u"Listes des établissements pour la spécialité choisie"};
const TResourceString VlmHttpEtablissementsDOptions{"pages.VlmHttpEtablissementsDOptions",
                                                    u"Listes des établissements pour les options choisies"};

const TResourceString VlmHttpGroupeConseilDeClasse{"pages.VlmHttpGroupeConseilDeClasse", u"Conseil de classe"};
const TResourceString VlmHttpGroupeCommentaires{"pages.VlmHttpGroupeCommentaires", u"Commentaires"};
const TResourceString VlmHttpGroupeVieScolaire{"pages.VlmHttpGroupeVieScolaire", u"Vie scolaire"};

const TResourceString VlmHttpAucunDossierSurPeriode{"pages.VlmHttpAucunDossierSurPeriode",
                                                    u"Aucun dossier particulier pour cet élève sur la période "
                                                    u"sélectionnée"};
const TResourceString VlmHttpAucunDossierPublie{"pages.VlmHttpAucunDossierPublie", u"Aucun dossier particulier publié"};

namespace {

const TResourceString VlmHttpGenreAbsence{"pages.VlmHttpGenreAbsence", u"absence"};
const TResourceString VlmHttpGenreRetard{"pages.VlmHttpGenreRetard", u"retard"};
const TResourceString VlmHttpGenreDispense{"pages.VlmHttpGenreDispense", u"dispense"};
const TResourceString VlmHttpGenrePunition{"pages.VlmHttpGenrePunition", u"punition"};
const TResourceString VlmHttpGenreSanction{"pages.VlmHttpGenreSanction", u"sanction"};
const TResourceString VlmHttpGenreCommunication{"pages.VlmHttpGenreCommunication", u"correspondance"};
const TResourceString VlmHttpGenreAbsences{"pages.VlmHttpGenreAbsences", u"absences"};
const TResourceString VlmHttpGenreRetards{"pages.VlmHttpGenreRetards", u"retards"};
const TResourceString VlmHttpGenreDispenses{"pages.VlmHttpGenreDispenses", u"dispenses"};
const TResourceString VlmHttpGenrePunitions{"pages.VlmHttpGenrePunitions", u"punitions"};
const TResourceString VlmHttpGenreSanctions{"pages.VlmHttpGenreSanctions", u"sanctions"};
const TResourceString VlmHttpGenreCommunications{"pages.VlmHttpGenreCommunications", u"correspondances"};

}  // namespace

const TResourceString* const VlmHttpGenresElementDossierSingulier[6] = {
    &VlmHttpGenreAbsence,  &VlmHttpGenreRetard,   &VlmHttpGenreDispense,
    &VlmHttpGenrePunition, &VlmHttpGenreSanction, &VlmHttpGenreCommunication};
const TResourceString* const VlmHttpGenresElementDossierPluriel[6] = {
    &VlmHttpGenreAbsences,  &VlmHttpGenreRetards,   &VlmHttpGenreDispenses,
    &VlmHttpGenrePunitions, &VlmHttpGenreSanctions, &VlmHttpGenreCommunications};
