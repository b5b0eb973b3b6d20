#include "domain/RessourcesDomaine.h"

const TResourceString rsDomaineEt{"domaine.Et", u"et"};
const TResourceString rsDomaineIdentifiantDeConnexion{"domaine.IdentifiantDeConnexion", u"Identifiant de connexion"};
const TResourceString rsDomaineMotDePasse{"domaine.MotDePasse", u"Mot de passe"};
const TResourceString rsDomaineIdentifiantVIRAMEL{"domaine.IdentifiantVIRAMEL", u"Identifiant VIRAMEL"};
const TResourceString rsDomainePaysParDefaut{"domaine.PaysParDefaut", u"France"};

const TResourceString rsDomaineSuppressionApresChargement{"domaine.SuppressionApresChargement",
                                                          u"Suppression après le chargement de la base"};
const TResourceString rsDomaineSuppressionApresChargementRefusee{
    "domaine.SuppressionApresChargementRefusee", u"Suppression après le chargement de la base non faite"};
const TResourceString rsDomaineLigneSuppressionApresChargement{"domaine.LigneSuppressionApresChargement",
                                                               u"%0:s d'ident %1:d : %2:s"};
const TResourceString rsDomaineJournalResponsable{"domaine.JournalResponsable", u"Responsable"};
const TResourceString rsDomaineJournalAppartenance{"domaine.JournalAppartenance",
                                                   u"Appartenance d'un élève à une classe ou un groupe"};
const TResourceString rsDomaineRaisonResponsableSansEleve{"domaine.RaisonResponsableSansEleve",
                                                          u"aucun élève ne lui est rattaché"};
const TResourceString rsDomaineRaisonResponsableDElevesHistoriques{
    "domaine.RaisonResponsableDElevesHistoriques",
    u"ses élèves sont passés dans l'historique, aucun élève ne lui est plus rattaché"};
const TResourceString rsDomaineRaisonClasseAbsente{"domaine.RaisonClasseAbsente", u"appartenance à une classe 0"};
const TResourceString rsDomaineRaisonGroupeProtege{"domaine.RaisonGroupeProtege",
                                                   u"appartenance au groupe réservé, qui n'a pas d'élèves"};
const TResourceString rsDomaineRaisonGroupeAbsent{"domaine.RaisonGroupeAbsent", u"appartenance à un groupe 0"};
const TResourceString rsDomaineRaisonEleveAbsent{"domaine.RaisonEleveAbsent", u"appartenance d'un élève 0"};
const TResourceString rsDomaineRaisonDebutApresFin{"domaine.RaisonDebutApresFin",
                                                   u"appartenance qui commence après sa fin"};

const TResourceString rsDomaineCreationApresChargement{"domaine.CreationApresChargement",
                                                       u"Création après le chargement de la base"};
const TResourceString rsDomaineCreationApresChargementRefusee{"domaine.CreationApresChargementRefusee",
                                                              u"Création après le chargement de la base non faite"};
const TResourceString rsDomaineJournalService{"domaine.JournalService", u"Service"};
const TResourceString rsDomaineRaisonPartieSansEleve{"domaine.RaisonPartieSansEleve",
                                                     u"partie de classe sans élève du groupe dans l'année"};
const TResourceString rsDomaineRaisonPartieSansServiceDeGroupe{
    "domaine.RaisonPartieSansServiceDeGroupe", u"partie de classe sans service du groupe correspondant"};
const TResourceString rsDomaineRaisonServiceSansPere{"domaine.RaisonServiceSansPere",
                                                     u"service sans service père, d'une autre classe ou groupe"};
const TResourceString rsDomaineRaisonServiceMatiereManquant{"domaine.RaisonServiceMatiereManquant",
                                                            u"service de matière de sa classe et de son groupe"};
const TResourceString rsDomaineRaisonPartieManquante{"domaine.RaisonPartieManquante",
                                                     u"partie de classe d'un service de groupe"};

const TResourceString rsDomaineProprietaireNonTrouve{"domaine.ProprietaireNonTrouve",
                                                     u"Professeur propriétaire non trouvé dans la base Tessarin"};
const TResourceString rsDomaineSans{"domaine.Sans", u"Sans"};

const TResourceString rsDomaineSerie{"domaine.Serie", u"Série"};
const TResourceString rsDomaineOuEtrangere{"domaine.OuEtrangere", u"ou étrangère"};
const TResourceString rsDomaineJournalDevoir{"domaine.JournalDevoir", u"Devoir"};
const TResourceString rsDomaineJournalLienDevoirService{"domaine.JournalLienDevoirService",
                                                        u"Lien d'un devoir avec un service"};
const TResourceString rsDomaineRaisonDevoirSansService{"domaine.RaisonDevoirSansService",
                                                       u"aucun de ses services n'existe"};
const TResourceString rsDomaineRaisonLienSansDevoir{"domaine.RaisonLienSansDevoir", u"son devoir n'existe pas"};
const TResourceString rsDomaineRaisonLienSansService{"domaine.RaisonLienSansService", u"son service n'existe pas"};
const TResourceString rsDomaineRaisonLienElevesHorsService{"domaine.RaisonLienElevesHorsService",
                                                           u"des élèves du devoir ne suivent pas le service"};
const TResourceString rsDomaineBulletinAncienAFPS{"domaine.BulletinAncienAFPS",
                                                  u"Titulaire de l'Attestation de Formation aux Premiers Secours"};
const TResourceString rsDomaineRaisonLienRattacheSousService{"domaine.RaisonLienRattacheSousService",
                                                             u"le devoir est rattaché à un sous-service"};
