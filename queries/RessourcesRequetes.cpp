#include "queries/RessourcesRequetes.h"

const TResourceString rsGenreElementDossierAbsence{"requetes.GenreElementDossierAbsence", u"Absence"};
const TResourceString rsGenreElementDossierRetard{"requetes.GenreElementDossierRetard", u"Retard"};
const TResourceString rsGenreElementDossierDispense{"requetes.GenreElementDossierDispense", u"Dispense"};
const TResourceString rsGenreElementDossierPunition{"requetes.GenreElementDossierPunition", u"Punition"};
const TResourceString rsGenreElementDossierSanction{"requetes.GenreElementDossierSanction", u"Sanction"};
const TResourceString rsGenreElementDossierCommunication{"requetes.GenreElementDossierCommunication",
                                                         u"Communication"};
const TResourceString rsUniteMinutesRetard{"requetes.UniteMinutesRetard", u"min"};
const TResourceString rsDateElementDossierDu{"requetes.DateElementDossierDu", u"Du "};
const TResourceString rsDateElementDossierAu{"requetes.DateElementDossierAu", u" au "};
const TResourceString rsDateElementDossierLe{"requetes.DateElementDossierLe", u"Le "};

const TResourceString rsNoteAbsentLong{"requetes.NoteAbsentLong", u"Abs"};
const TResourceString rsNoteDispenseLong{"requetes.NoteDispenseLong", u"Disp"};
const TResourceString rsNoteNonNoteLong{"requetes.NoteNonNoteLong", u"N.Not"};
const TResourceString rsNoteInapteLong{"requetes.NoteInapteLong", u"Inap"};
const TResourceString rsNoteNonRenduLong{"requetes.NoteNonRenduLong", u"N.Rdu"};
const TResourceString rsNoteAbsentCourt{"requetes.NoteAbsentCourt", u"AB"};
const TResourceString rsNoteDispenseCourt{"requetes.NoteDispenseCourt", u"DI"};
const TResourceString rsNoteNonNoteCourt{"requetes.NoteNonNoteCourt", u"NN"};
const TResourceString rsNoteNonValeurFlottante{"requetes.NoteNonValeurFlottante",
                                               u"'%s' n'est pas une valeur en virgule flottante correcte"};
const TResourceString rsServiceDeMatiere{"requetes.ServiceDeMatiere", u"%s (Matière)"};
const TResourceString rsServiceDeSousMatiere{"requetes.ServiceDeSousMatiere", u"%s (Sous-Matière)"};
const TResourceString rsDescriptionDevoir{"requetes.DescriptionDevoir", u"Ident = %d > Service = %s > Créé le = %s"};
const TResourceString rsDevoirInexistant{"requetes.DevoirInexistant", u"Le devoir numéro %d n'existe plus"};
const TResourceString rsFormatDateCreationDevoir{"requetes.FormatDateCreationDevoir", u"dd/mm/yy à hh:nn"};
const TResourceString rsAucuneEvaluation{"requetes.AucuneEvaluation", u"Aucune évaluation"};
const TResourceString rsPrincipauxElementsMathematiques{"requetes.PrincipauxElementsMathematiques",
                                                        u"Les principaux éléments de mathématiques"};
const TResourceString rsPilierAuPalier{"requetes.PilierAuPalier", u"au"};
const TResourceString rsAvisNonRempli{"requetes.AvisNonRempli", u"Avis non rempli"};
const TResourceString rsEtatValidationValide{"requetes.EtatValidationValide", u"Validé"};
const TResourceString rsEtatValidationNonValide{"requetes.EtatValidationNonValide", u"Non validé"};
const TResourceString rsEtatValidationAbsent{"requetes.EtatValidationAbsent", u"Absent"};
const TResourceString rsEtatValidationNonRempli{"requetes.EtatValidationNonRempli", u"Non rempli"};

const TResourceString rsIdentifiantUniqueImpossible{"requetes.IdentifiantUniqueImpossible",
                                                    u"Impossible de générer un identifiant unique."};
const TResourceString rsPhotoSansFournisseurDossier{"requetes.PhotoSansFournisseurDossier",
                                                    u"anormal - seulement valable sur serveur et monoposte VIRAMEL"};
const TResourceString rsModeleLettreSupprime{"requetes.ModeleLettreSupprime", u"Supprimé"};
const TResourceString rsTableDeNomDeClasseInconnue{"requetes.TableDeNomDeClasseInconnue",
                                                   u"Aucune table de la base n'a pour classe %s"};

const TResourceString rsEtiquetteAbsencesDeProfesseur{"requetes.EtiquetteAbsencesDeProfesseur",
                                                      u"Absences de professeur"};
const TResourceString rsEtiquetteRemplacementDe{"requetes.EtiquetteRemplacementDe", u"Remplacement de %s"};

const TResourceString rsASSRAucune{"requetes.ASSRAucune", u"Aucune"};
const TResourceString rsASSR1EtASSR2{"requetes.ASSR1EtASSR2", u"de l'ASSR 1 et ASSR 2"};
const TResourceString rsASSR1{"requetes.ASSR1", u"de l'ASSR 1"};
const TResourceString rsASSR2{"requetes.ASSR2", u"de l'ASSR 2"};
const TResourceString rsPSC1Delivree{"requetes.PSC1Delivree", u"Délivrée"};
const TResourceString rsPSC1NonDelivree{"requetes.PSC1NonDelivree", u"Non délivrée"};
const TResourceString rsPSC1NonRenseigne{"requetes.PSC1NonRenseigne", u"Non renseigné"};
const TResourceString rsEspaceProfesseurs{"requetes.EspaceProfesseurs", u"Espace Professeurs"};
const TResourceString rsEspaceParents{"requetes.EspaceParents", u"Espace Parents"};
const TResourceString rsEspaceEleves{"requetes.EspaceEleves", u"Espace Élèves"};
const TResourceString rsEspaceEntreprises{"requetes.EspaceEntreprises", u"Espace Entreprises"};
const TResourceString rsEspaceAcademie{"requetes.EspaceAcademie", u"Espace Académie"};
const TResourceString rsEspaceVieScolaire{"requetes.EspaceVieScolaire", u"Espace Vie scolaire"};
