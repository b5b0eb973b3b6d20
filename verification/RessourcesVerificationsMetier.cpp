#include "verification/RessourcesVerificationsMetier.h"

// VerificationsTrv_AnnulationsLiens
const TResourceString rsVerifStatutCoursGenantSession{
    "verification.StatutCoursGenantSession", u"Statut Cours incorrect pour le CoursGenantSession %d (cours=%d)"};
const TResourceString rsVerifAnnulationTemporaire{"verification.AnnulationTemporaire",
                                                  u"Annulation temporaire restée dans la base"};
const TResourceString rsVerifCoursNonAnnulable{"verification.CoursNonAnnulable", u"Cours non annulable :"};
const TResourceString rsVerifCoursNonAnnulableInexistant{"verification.CoursNonAnnulableInexistant",
                                                         u" cours inexistant"};
const TResourceString rsVerifCoursNonAnnulableStatut{"verification.CoursNonAnnulableStatut", u"  statut invalide"};
const TResourceString rsVerifCoursNonAnnulableNonPlace{"verification.CoursNonAnnulableNonPlace", u"  non placé"};
const TResourceString rsVerifCoursNonAnnulablePere{"verification.CoursNonAnnulablePere", u"  cours père"};
const TResourceString rsVerifCoursNonAnnulableDomaine{"verification.CoursNonAnnulableDomaine",
                                                      u"  domaine incompatible"};
const TResourceString rsVerifDomaineDAnnulation{"verification.DomaineDAnnulation", u"DomaineAnnulation"};
const TResourceString rsVerifCauseAnnulationInvalide{"verification.CauseAnnulationInvalide",
                                                     u"NumeroAnnulation a probleme de validite numéro "};
const TResourceString rsVerifGroupeEleveCommunDeRelation{
    "verification.GroupeEleveCommunDeRelation",
    u"Le cours contient un groupe ayant un élève en commun avec un autre groupe du cours"};
const TResourceString rsVerifComposantesGroupeDeRelation{
    "verification.ComposantesGroupeDeRelation", u"Le cours contient un groupe mais pas toutes ses composantes"};
const TResourceString rsVerifClasseDePartieDeRelation{
    "verification.ClasseDePartieDeRelation", u"Le cours contient en même temps une partie de classe et sa classe"};
const TResourceString rsVerifCoursFilsDeRelation{
    "verification.CoursFilsDeRelation",
    u"Une relation cours d'un cours fils ne peut pas porter des précisions d'alternance et de pondérations"};
const TResourceString rsVerifPeriodeDomaineDeRelation{"verification.PeriodeDomaineDeRelation",
                                                      u"DomaineRelation pas sur une période complète"};
const TResourceString rsVerifDomainePartielDeRelation{"verification.DomainePartielDeRelation",
                                                      u"Cours père ou fils avec ressources partielles"};
const TResourceString rsVerifDoublonsDeRelation{"verification.DoublonsDeRelationCoursRessource", u"Doublons"};
const TResourceString rsVerifEtiquetteCoursSubstitution{
    "verification.EtiquetteCoursSubstitution",
    u"Etiquette sur cours de substitution: soit hors domaine soit sur cours non exceptionnel, "
    u"RelationCoursEtiquette = numéro "};
const TResourceString rsVerifEtiquetteCoursNormal{
    "verification.EtiquetteCoursNormal", u"Etiquette sur cours normal non annulé pour RelationCoursEtiquette numéro "};
const TResourceString rsVerifCoursNormalDeSubstitution{"verification.CoursNormalDeSubstitution",
                                                       u"NumeroCoursNormal incorrect"};
const TResourceString rsVerifCoursSubstitutDeSubstitution{"verification.CoursSubstitutDeSubstitution",
                                                          u"NumeroCoursSubstitut incorrect"};
const TResourceString rsVerifContrainteMatiereDeViolation{"verification.ContrainteMatiereDeViolation",
                                                          u"Contrainte matière référencée"};
const TResourceString rsVerifContrainteMatiereNonNulleDeViolation{"verification.ContrainteMatiereNonNulleDeViolation",
                                                                  u"Contrainte matière référencée (devrait être 0)"};
const TResourceString rsVerifViolationSansRelations{"verification.ViolationSansRelations", u"Violation sans relations"};
const TResourceString rsVerifDomaineVioleDeViolation{"verification.DomaineVioleDeViolation", u"DomaineViole"};
const TResourceString rsVerifCoursPereDeViolation{"verification.CoursPereDeRelationViolationCours",
                                                  u"FNumeroCoursPere incorrect"};
const TResourceString rsVerifPereCompliceEsclaveDeViolation{"verification.PereCompliceEsclaveDeRelationViolationCours",
                                                            u"FContribution.FNumeroPereDeCompliceEsclave incorrect"};
// VerificationsTrv_Authentifiants
const TResourceString rsAuthentifiantTropReference{
    "verification.AuthentifiantTropReference",
    u"Article est trop référencé !!! Il faut penser à mettre dans le modiferAuthentifiant des tables référencantes "
    u"pour empêcher le multireferencement"};
const TResourceString rsAuthentifiantNonReference{"verification.AuthentifiantNonReference",
                                                  u"Article n'est pas référencé !!!"};
const TResourceString rsAuthentifiantIncoherent{"verification.AuthentifiantIncoherent",
                                                u"Auhtentifiant avec valeurs incohérentes"};
const TResourceString rsAuthentifiantGenreConnexion{"verification.AuthentifiantGenreConnexion",
                                                    u"Auhtentifiant incorrecte (GenreConnexion)"};
const TResourceString rsServiceAbsent{"verification.AuthentifiantsServiceAbsent",
                                      u"Service de la table absent de la base vérifiée"};
// VerificationsTrv_AuthentifiantsDuplication
const TResourceString rsLoginSansSuffixeLibre{
    "verification.LoginSansSuffixeLibre",
    u"Identifiant partagé non recopié : plus aucun suffixe ne tient dans l'identifiant (Table %s ArticleNumero %d)"};
const TResourceString rsLoginEssaisEpuises{
    "verification.LoginEssaisEpuises",
    u"Identifiant partagé non recopié : %d suffixes refusés (Table %s ArticleNumero %d)"};
const TResourceString rsLoginRefuse{
    "verification.LoginRefuse", u"Identifiant partagé non recopié : modification refusée (Table %s ArticleNumero %d)"};
const TResourceString rsMotDePasseRefuse{
    "verification.MotDePasseRefuse",
    u"Mot de passe partagé non recopié : modification refusée (Table %s ArticleNumero %d)"};
const TResourceString rsServiceAbsentAuthentifiantsDuplication{"verification.AuthentifiantServiceAbsent",
                                                               u"Service des authentifiants absent de la base"};
// VerificationsTrv_Calendriers
const TResourceString rsVerifRelationsAnneeCompleteManquantes{
    "verification.RelationsAnneeCompleteManquantes",
    u"Il manque des relation nécessaires entre l'année complète et le calendrier numéro "};
const TResourceString rsVerifCorrectionRelationsAnneeComplete{
    "verification.CorrectionRelationsAnneeComplete",
    u"Correction ajout periode annee complete dans calendrier numéro "};
const TResourceString rsVerifCreationRelationsAnneeCompleteImpossible{
    "verification.CreationRelationsAnneeCompleteImpossible", u"Creation impossible"};
const TResourceString rsVerifPeriodeCalendrierSansCalendrier{"verification.PeriodeCalendrierSansCalendrier",
                                                             u"Aucun calendrier n'existe pour le Periode numéro "};
const TResourceString rsVerifPeriodeCalendrierHorsAnnee{"verification.PeriodeCalendrierHorsAnnee",
                                                        u"Domaine hors année scolaire pour la Periode numéro "};
const TResourceString rsVerifDateDebutDeJourFerie{"verification.DateDebutDeJourFerie",
                                                  u"DateDebut incorrect pour le JourFerie numéro "};
const TResourceString rsVerifDateFinDeJourFerie{"verification.DateFinDeJourFerie",
                                                u"DateFin incorrect pour le JourFerie numéro "};
const TResourceString rsVerifDatesDeJourFerie{"verification.DateDebutEtFinDeJourFerie",
                                              u"DateDebut > DateFin incorrect pour le JourFerie numéro "};
const TResourceString rsVerifNumerateurAlternance{"verification.NumerateurAlternance",
                                                  u"Numérateur incorrect pour l'alternance numéro "};
const TResourceString rsVerifDomaineAlternance{
    "verification.DomaineAlternance",
    u"Domaine incorrect pour l'alternance %d\r\ncode : %s, dom : %s, domaine attendu : %s"};
const TResourceString rsVerifChoixFrequenceAlternance{
    "verification.ChoixFrequenceAlternance",
    u"Frequence incorrecte pour l'alternance %d\r\n  code : %s, choixfrequence : %s - choix calculé : %s"};
const TResourceString rsVerifSuppressionRelationAlternance{
    "verification.SuppressionRelationAlternancePeriodeCalendrier",
    u"Suppression de la RelationAlternancePeriodeCalendrier numéro %d"};
const TResourceString rsVerifSuppressionRelationAlternanceImpossible{
    "verification.SuppressionRelationAlternancePeriodeCalendrierImpossible",
    u"Suppression impossible pour la RelationAlternancePeriodeCalendrier numéro %d"};
const TResourceString rsVerifPeriodeNonLieeParDefaut{"verification.PeriodeNonLieeParAlternanceParDefaut",
                                                     u"La période calendrier"};
const TResourceString rsVerifPeriodeNonLieeParDefautCalendrier{
    "verification.PeriodeNonLieeParAlternanceParDefautCalendrier", u"n'est pas liée au calendrier"};
const TResourceString rsVerifPeriodeNonLieeParDefautFin{"verification.PeriodeNonLieeParAlternanceParDefautFin",
                                                        u"par l'alternance par défaut "};
const TResourceString rsVerifCorrectionLienParDefaut{
    "verification.CorrectionRelationAlternanceParDefaut",
    u"Correction standard pour le RelationAlternancePeriodeCalendrier numéro "};
const TResourceString rsVerifMatiereDHistorique{"verification.MatiereDHistorique", u"matiere %s /%s"};
const TResourceString rsVerifEleveHistoriqueDHistorique{"verification.EleveHistoriqueDHistorique", u"élève %s*"};
const TResourceString rsVerifEleveDHistorique{"verification.EleveDHistorique", u"élève %s "};
const TResourceString rsVerifEstPereHistorique{"verification.EstPereHistorique",
                                               u"Valeur EstPere Incohérente dans l'Historique année %u %s %s"};
const TResourceString rsVerifCorrectionEstPereHistorique{"verification.CorrectionEstPereHistorique",
                                                         u"Article historique %d corrigé année %u %s : "};
const TResourceString rsVerifRattachementEstPereHistorique{
    "verification.RattachementEstPereHistorique", u"%s ajout de l'historique %d à l'historique parent %d année %u"};
// VerificationsTrv_ClassesGroupes
const TResourceString rsVerifDoublonClasseHistorique{"verification.DoublonClasseHistorique",
                                                     u"Erreur doublon sur le nom classe historique/classe"};
const TResourceString rsVerifCalendrierDeClasse{"verification.CalendrierDeClasse",
                                                u"NumeroCalendrier incorrect pour la classe %d (calendrier %d)"};
const TResourceString rsVerifContratDeGroupe{"verification.ContratDeGroupe",
                                             u"NumeroContrat incorrect vis à vis des composants du groupe numéro "};
const TResourceString rsVerifPartiesLieesDeGroupe{"verification.PartiesLieesDeGroupe",
                                                  u"Présence de partie liées pour le groupe %d (nom=%s)"};
const TResourceString rsVerifCorrectionPartiesLieesDeGroupe{"verification.CorrectionPartiesLieesDeGroupe",
                                                            u"Correction parties liées pour le groupe %d (nom=%s)"};
const TResourceString rsVerifGenreComposante{"verification.GenreComposanteDeGroupe",
                                             u"GenreComposante incorrecte pour le RelationGroupeComposante numéro "};
const TResourceString rsVerifMixiteGAEV{"verification.MixiteGAEVDeGroupe",
                                        u"Groupe GAEV : %s, avec une composante non GAEV :%s"};
const TResourceString rsVerifNiveauHistoriqueInconnu{
    "verification.NiveauHistoriqueInconnu",
    u"Les lignes d'historique de la classe ne lui donnent pas un niveau unique"};
// VerificationsTrv_ConseilsReunions
const TResourceString rsVerifGenreConvoque{"verification.GenreConvoque",
                                           u"GenreConvoque incorrect pour le ConvocationConseil numéro %d"};
const TResourceString rsVerifConvocationPersonnel{
    "verification.ConvocationPersonnel",
    u"Un personnel a ete ajoute dans le conseil en tant que president et en tant que autrepersonnel%d"};
const TResourceString rsVerifDebordementIndisponibiliteConseil{
    "verification.DebordementIndisponibiliteConseil", u"Débordement de session dans indisponibiliteConseil numéro %d"};
const TResourceString rsVerifDoublonsIndisponibiliteConseil{
    "verification.DoublonsIndisponibiliteConseil", u"Il y a des doublons dans l'indisponibiliteConseil numéro %d"};
const TResourceString rsVerifSuppressionDoublonsIndisponibiliteConseil{
    "verification.SuppressionDoublonsIndisponibiliteConseil",
    u"Suppression des doublons pour l'indisponibilitéConseil numéro %d"};
const TResourceString rsVerifGenreParticipant{
    "verification.GenreParticipant", u"GenreParticipant incorrect pour le IndisponibiliteParticipantConseil numéro %d"};
const TResourceString rsVerifDebordementIndisponibiliteParticipant{
    "verification.DebordementIndisponibiliteParticipant",
    u"Débordement de session dans IndisponibiliteParticipantConseil numéro %d"};
const TResourceString rsVerifDoublonsIndisponibiliteParticipant{
    "verification.DoublonsIndisponibiliteParticipant",
    u"Il y a des doublons dans l'indisponibiliteParticipantConseil numéro %d"};
const TResourceString rsVerifSuppressionDoublonsIndisponibiliteParticipant{
    "verification.SuppressionDoublonsIndisponibiliteParticipant",
    u"Suppression des doublons pour l'indisponibilitéParticipantConseil numéro %d"};
const TResourceString rsVerifPlaceRencontrePlacee{"verification.PlaceRencontrePlacee",
                                                  u"Place incorrecte pour la rencontre placée numéro %d"};
const TResourceString rsVerifPlaceRencontreNonPlacee{"verification.PlaceRencontreNonPlacee",
                                                     u"Place incorrecte pour la rencontre non placée numéro %d"};
const TResourceString rsVerifGenreElementDisponibiliteRencontre{
    "verification.GenreElementDisponibiliteRencontre",
    u"GenreElement incorrect pour la DisponibilitéRencontre numéro %d"};
const TResourceString rsVerifSitesTrajetIdentiques{"verification.SitesTrajetIdentiques",
                                                   u"NumeroSiteA et NumeroSiteB identiques"};
// VerificationsTrv_ContraintesSalles
const TResourceString rsVerifContrainteSymetrique{
    "verification.ContrainteSymetrique", u"Contrainte symétrique incorrect pour le ContrainteMatiereClasse numéro %d"};
const TResourceString rsVerifContrainteMaxHeures{
    "verification.ContrainteMaxHeures",
    u"ContrainteMatiereClasse avec MaxHeures sur contrainte de type non horaire numéro %d"};
const TResourceString rsVerifCorrectionMaxHeures{"verification.CorrectionMaxHeures",
                                                 u"Correction MaxHeure pour la ContrainteMatiereClasse numéro %d"};
const TResourceString rsVerifCorrectionMaxHeuresImpossible{
    "verification.CorrectionMaxHeuresImpossible",
    u"Correction impossible de MaxHeure pour ContrainteMatiereClasse numéro %d"};
const TResourceString rsVerifContrainteSuccessionImposee{
    "verification.ContrainteSuccessionImposee",
    u"ContrainteMatiereClasse avec GenreSuccessionImposee sur contrainte de type non SuccessionImposee numéro %d"};
const TResourceString rsVerifCorrectionSuccessionImposee{
    "verification.CorrectionSuccessionImposee",
    u"Correction GenreSuccessionImposee pour la ContrainteMatiereClasse numéro %d"};
const TResourceString rsVerifCorrectionSuccessionImposeeImpossible{
    "verification.CorrectionSuccessionImposeeImpossible",
    u"Correction impossible de GenreSuccessionImposee pour ContrainteMatiereClasse numéro %d"};
const TResourceString rsVerifSuppressionContrainte{"verification.SuppressionContrainte",
                                                   u"Suppression ContrainteMatiereClasse numéro %d"};
const TResourceString rsVerifSuppressionContrainteImpossible{
    "verification.SuppressionContrainteImpossible", u"Suppression Impossible ContrainteMatiereClasse numéro %d"};
const TResourceString rsVerifContraintesClasseTropReferencees{
    "verification.ContraintesClasseTropReferencees",
    u"Article est trop référencé !!! Il faut penser à mettre dans le ModifierContraintesClasse des tables "
    u"référencantes pour empêcher le multiréférencement"};
const TResourceString rsVerifContraintesClasseNonReferencees{"verification.ContraintesClasseNonReferencees",
                                                             u"Article n'est pas référencé !!!"};
const TResourceString rsVerifContraintesProfesseurTropReferencees{"verification.ContraintesProfesseurTropReferencees",
                                                                  u"Article est trop referencé!!!"};
const TResourceString rsVerifContraintesProfesseurNonReferencees{"verification.ContraintesProfesseurNonReferencees",
                                                                 u"Article n'est pas reference!!!"};
const TResourceString rsVerifRelationSallesGroupe{"verification.RelationSallesGroupe",
                                                  u"NombreDOccurences incorrect pour le RelationSalles numéro %d"};
const TResourceString rsVerifPrioriteGroupeDeSalles{
    "verification.PrioriteGroupeDeSalles",
    u"NumeroGroupeDeSalles incorrect pour le PrioriteRessourceGroupeDeSalles numéro %d"};
const TResourceString rsVerifAssouplissementRessource{
    "verification.AssouplissementRessource",
    u"NumeroRessource incorrect pour la RelationAssouplissementMatiereRessource numéro %d"};
const TResourceString rsVerifAssouplissementMatiere{
    "verification.AssouplissementMatiere",
    u"NumeroMatiere incorrect pour la RelationAssouplissementMatiereRessource numéro %d"};
const TResourceString rsVerifDateRelationIncoherente{"verification.DateRelationIncoherente",
                                                     u"Date de relation incoherente : %s > %s -> %s %s %s %s"};
const TResourceString rsVerifDoublonsRelationClasse{"verification.DoublonsRelationClasse",
                                                    u"Doublons de relations Eleve > Classe : %s > %s"};
const TResourceString rsVerifDoublonsRelationGroupe{"verification.DoublonsRelationGroupe",
                                                    u"Doublons de relations Eleve > Groupe : %s > %s"};
const TResourceString rsVerifSuppressionRelation{"verification.SuppressionRelation", u"Suppression de la relation"};
// VerificationsTrv_CopiesUtilisateurs
const TResourceString rsVerifNumeroOriginalIncorrect{"verification.CopieNumeroOriginalIncorrect",
                                                     u"NumeroOriginal incorrect"};
const TResourceString rsVerifCopieGroupe{"verification.CopieGroupeUtilisateur", u"La copie groupe utilisateur n°"};
const TResourceString rsVerifCopieUtilisateur{"verification.CopieUtilisateur", u"La copie utilisateur n°"};
const TResourceString rsVerifCopieNomNonRenseigne{"verification.CopieNomNonRenseigne",
                                                  u" a un champ nom non renseigné."};
const TResourceString rsVerifCopieNomPasAJour{"verification.CopieNomPasAJour", u" a un champ nom pas à jour."};
const TResourceString rsVerifCopieGroupePasAJour{"verification.CopieNumeroCopieGroupePasAJour",
                                                 u" a un champ NumeroCopieGroupe pas à jour."};
// VerificationsTrv_Cours
const TResourceString rsCoursReferencementIncorrect{"verification.CoursReferencementIncorrect",
                                                    u" : référencement incorrrect pour le cours numero = "};
const TResourceString rsCoursDesynchronisationParente{
    "verification.CoursDesynchronisationParente",
    u"Désynchronisation entre Parente / NumeroCoursPere et les relations cours "};
const TResourceString rsCoursDureeNulle{"verification.CoursDureeNulle", u"Duree 0"};
const TResourceString rsCoursNumeroCalendrier{"verification.CoursNumeroCalendrier", u"NumeroCalendrier"};
const TResourceString rsCoursEtatFilsDifferent{"verification.CoursEtatFilsDifferent",
                                               u"Etat de cours fils différent du père"};
const TResourceString rsCoursPereSansFils{"verification.CoursPereSansFils", u"Cours père sans fils"};
const TResourceString rsCoursDomaineNonVide{"verification.CoursDomaineNonVide", u"DomaineCours non vide"};
const TResourceString rsCoursPlaceNonPlace{"verification.CoursPlaceNonPlace", u"Place < NONPLACE pour état non placé"};
const TResourceString rsCoursPeriodeQPlace{"verification.CoursPeriodeQPlace", u"Cours PeriodeQ et placé"};
const TResourceString rsCoursPlaceDomaineVide{"verification.CoursPlaceDomaineVide", u"Cours placé avec domaine vide"};
const TResourceString rsCoursFilsNonPlace{"verification.CoursFilsNonPlace", u"Cours fils en place NONPLACE"};
const TResourceString rsCoursFilsDebordant{"verification.CoursFilsDebordant", u"Cours fils débordant de son père"};
const TResourceString rsCoursDebordantGrille{"verification.CoursDebordantGrille", u"Cours débordant de la grille"};
const TResourceString rsCoursInfosFilsOuSimple{"verification.CoursInfosFilsOuSimple",
                                               u"InfosCours (pour cours fils ou simple)"};
const TResourceString rsCoursModeRepartitionReel{"verification.CoursModeRepartitionReel", u"ModeRepartitionReel"};
const TResourceString rsCoursDureeTropGrande{"verification.CoursDureeTropGrande", u"Duree > Places Par Jour"};
const TResourceString rsCoursVerrouJaune{"verification.CoursVerrouJaune", u"Verrou jaune sur cours non placé"};
// VerificationsTrv_CoursRessources
const TResourceString rsCoursFilsRessourcesHorsPere{"verification.CoursFilsRessourcesHorsPere",
                                                    u"Cours fils avec ressources pas dans le père"};
const TResourceString rsCoursErreurCorrectionRessourcesFils{
    "verification.CoursErreurCorrectionRessourcesFils", u"Erreur à la correction TVerificateurRessourcesDeCoursFils"};
const TResourceString rsCoursSansRessource{"verification.CoursSansRessource", u"Cours sans ressource"};
const TResourceString rsCoursConseilInexistant{"verification.CoursConseilInexistant", u"ConseilDeClasse inexistant"};
const TResourceString rsCoursCoEnseignement{"verification.CoursCoEnseignement", u"CoEnseignement"};
const TResourceString rsCoursNomGroupeDuplique{"verification.CoursNomGroupeDuplique",
                                               u"Duplication de nom(s) de groupe précisé :"};
const TResourceString rsCoursRepartitionIndelebile{
    "verification.CoursRepartitionIndelebile",
    u"Suppression du mode de répartition impossible pour le cours numéro %d"};
const TResourceString rsCoursPrecisionGroupeNonGEP{
    "verification.CoursPrecisionGroupeNonGEP",
    u"Cours à un seul prof non fils avec une précision de Groupe non issue des services GEP"};
const TResourceString rsCoursViderNomGroupeImpossible{"verification.CoursViderNomGroupeImpossible",
                                                      u"Réparation cours pour vider NomGroupe impossible"};
const TResourceString rsCoursNormalNonAnnulable{
    "verification.CoursNormalNonAnnulable", u"Cours normal %d de substitut %d: pas annulable sur le domaine substitué"};
const TResourceString rsCoursSubstitutNonPlace{"verification.CoursSubstitutNonPlace", u"Cours substitut non placé"};
const TResourceString rsCoursFrereMemeIdentifiant{"verification.CoursFrereMemeIdentifiant",
                                                  u"Frère de même identifiant ("};
const TResourceString rsCoursErreurCorrectionIdentifiant{"verification.CoursErreurCorrectionIdentifiant",
                                                         u"Erreur à la correction TVerificateurIdentifiantCoursFils"};
// VerificationsTrv_DevoirsNotes
const TResourceString rsVerifRelationsDevoirServiceManquantes{"verification.RelationsDevoirServiceManquantes",
                                                              u"%d RelationsDevoirService manquantes"};
const TResourceString rsVerifServiceDeRelationDevoirIncoherent{"verification.ServiceDeRelationDevoirIncoherent",
                                                               u"NumeroService incohérent"};
const TResourceString MsgErreurPeriodePrincipaleInactive{"verification.MsgErreurPeriodePrincipaleInactive",
                                                         u"La période notation principale n'est pas active"};
const TResourceString MsgErreurPeriodePrincipaleAbsente{
    "verification.MsgErreurPeriodePrincipaleAbsente",
    u"Il n'y a pas de RelationPeriodeNotationService pour la période principale (%d) et le service (%d)"};
const TResourceString MsgErreurPeriodeSecondaireInactive{"verification.MsgErreurPeriodeSecondaireInactive",
                                                         u"La période notation secondaire n'est pas active"};
const TResourceString MsgErreurPeriodeSecondaireAbsente{
    "verification.MsgErreurPeriodeSecondaireAbsente",
    u"Il n'y a pas de RelationPeriodeNotationService pour la période secondaire (%d) et le service (%d)"};
const TResourceString rsVerifNoteSansClasseALaDate{
    "verification.NoteSansClasseALaDate",
    u"Vérification > L'élève %s a une note (%s) mais pas de classe à la date du devoir %s "};
const TResourceString rsVerifClasseDeCoefficientGeneral{"verification.ClasseDeCoefficientGeneral",
                                                        u"NumeroClasse incorrect"};
const TResourceString rsVerifValeurDeCoefficientGeneral{"verification.ValeurDeCoefficientGeneral",
                                                        u"Coefficient général avec valeur incorrecte"};
const TResourceString rsVerifAucunePeriodeOuverteDuService{"verification.AucunePeriodeOuverteDuService",
                                                           u"Aucune période ouverte pour le service"};
// VerificationsTrv_Disponibilites
const TResourceString rsVerifPlacesAbsenceRessource{"verification.PlacesAbsenceRessource",
                                                    u"Place début > place fin pour absence"};
const TResourceString rsVerifStatutMotifManquant{
    "verification.StatutMotifManquant",
    u"StatutMotif de partie ou de groupe manquant pour le MotifAbsenceRessource numéro %d"};
const TResourceString rsVerifSemaineDemandeRemplacement{
    "verification.SemaineDemandeRemplacement",
    u"Semaine de demande de remplacement hors domaine d'annulation du cours !"};
const TResourceString rsVerifDispoGenreArticle{"verification.DispoGenreArticle",
                                               u"GenreArticle incorrect pour la disponibilité numéro %d"};
const TResourceString rsVerifDispoGenreDisponibilite{"verification.DispoGenreDisponibilite",
                                                     u"GenreDisponibilite incorrect pour la disponibilité numéro %d"};
const TResourceString rsVerifDispoPlaceDebut{"verification.DispoPlaceDebut",
                                             u"PlaceDebut incorrect pour la disponibilité numéro %d"};
const TResourceString rsVerifDispoPlaceFin{"verification.DispoPlaceFin",
                                           u"PlaceFin incorrect pour la disponibilité numéro %d"};
const TResourceString rsVerifDispoPlacesDebutFin{"verification.DispoPlacesDebutFin",
                                                 u"PlaceDebut > PlaceFin pour la disponibilité numéro %d"};
const TResourceString rsVerifDispoDomaineInf52{
    "verification.DispoDomaineInf52",
    u"DomaineDisponibilite plus grand que domaine plein pour la disponibilité numéro %d"};
const TResourceString rsVerifDispoDomaine{"verification.DispoDomaine",
                                          u"DomaineDisponibilite incorrect pour la disponibilité numéro %d"};
const TResourceString rsVerifDispoDoublons{"verification.DispoDoublons",
                                           u"Il existe des doublons pour la disponibilité numéro %d"};
const TResourceString rsVerifDispoCorrectionDoublons{"verification.DispoCorrectionDoublons",
                                                     u"Correction doublons pour la disponibilité numéro %d"};
const TResourceString rsVerifDispoCoursFils{
    "verification.DispoCoursFils", u"Il existe des disponibilités affectées à un cours fils : Disponibilité numéro %d"};
const TResourceString rsVerifDispoSuppression{"verification.DispoSuppression",
                                              u"Suppression de la disponibilité numéro %d"};
const TResourceString rsVerifDispoSuppressionImpossible{"verification.DispoSuppressionImpossible",
                                                        u"Suppression impossible de la disponibilité numéro %d"};
// VerificationsTrv_Evaluations
const TResourceString rsVerifNiveauActifParametreManquant{"verification.NiveauDAcquisitionActif.ParametreManquant",
                                                          u"forme NiveauDAcquisitionActif : paramètre %s manquant"};
const TResourceString rsVerifNiveauActifParametreInconnu{"verification.NiveauDAcquisitionActif.ParametreInconnu",
                                                         u"forme NiveauDAcquisitionActif : paramètre %s inconnu"};
const TResourceString rsVerifNiveauActifValeurInvalide{
    "verification.NiveauDAcquisitionActif.ValeurInvalide",
    u"forme NiveauDAcquisitionActif : valeur \"%s\" invalide pour %s"};
const TResourceString rsVerifNiveauActifTableAutre{
    "verification.NiveauDAcquisitionActif.TableAutre",
    u"forme NiveauDAcquisitionActif : déclarée pour %s dans le vérificateur de %s"};
const TResourceString rsVerifNiveauActifChampInvalide{
    "verification.NiveauDAcquisitionActif.ChampInvalide",
    u"forme NiveauDAcquisitionActif : \"%s\" n'est pas un champ Cardinal de la table %s"};
// VerificationsTrv_MatieresEtablissements
const TResourceString rsVerifMetaMatiereIncorrecte{"verification.MetaMatiereIncorrecte",
                                                   u"NumeroMetaMatiere incorrect"};
const TResourceString rsVerifAucunEtablissementPrincipal{"verification.AucunEtablissementPrincipal",
                                                         u"Aucun établissement principal"};
const TResourceString rsVerifPromotionEtablissementPrincipal{
    "verification.PromotionEtablissementPrincipal",
    u"Promotion de l'établissement secondaire en établissement principal"};
const TResourceString rsVerifPromotionEtablissementPrincipalImpossible{
    "verification.PromotionEtablissementPrincipalImpossible",
    u"Promotion impossible de l'établissement secondaire en établissement principal"};
const TResourceString rsVerifOriginesExamensMultiples{"verification.OriginesExamensMultiples",
                                                      u"Trop d'articles préexistants de type %s !"};
// VerificationsTrv_MatieresMEF
const TResourceString rsVerifMEFFillesNonMere{
    "verification.MatieresMEF.FillesNonMere",
    u"RelationMatiereMEF avec filles et non mère pour la RelationMatiereMEF numéro "};
const TResourceString rsVerifMEFNiMereNiFille{"verification.MatieresMEF.NiMereNiFille",
                                              u"RelationMatiereMEF ni mère ni fille numéro "};
const TResourceString rsVerifMEFCorrectionMere{"verification.MatieresMEF.CorrectionMere",
                                               u"Correction RelationMere pour la RelationMatiereMEF numéro "};
const TResourceString rsVerifMEFDureeSuspecte{
    "verification.MatieresMEF.DureeSuspecte",
    u"Au moins une durée suspecte incorrecte pour la relationMatiereMEF numéro "};
const TResourceString rsVerifMEFCorrectionDuree{"verification.MatieresMEF.CorrectionDuree",
                                                u"Correction Duree pour le RelationMatiereMEF numéro "};
const TResourceString rsVerifMEFAvecStructures{
    "verification.MatieresMEF.AvecStructures",
    u"Incohérence, RelationMatiereMEF avec RelationsStructureMatiereMEF pour la RelationMatiereMEF numéro "};
const TResourceString rsVerifMEFSansStructures{
    "verification.MatieresMEF.SansStructures",
    u"Incohérence, RelationMatiereMEF sans RelationsStructureMatiereMEF pour la RelationMatiereMEF numéro "};
const TResourceString rsVerifMEFCorrectionDetachement{
    "verification.MatieresMEF.CorrectionDetachement",
    u"Correction suppression RelationsStructureMatiereMEF pour la RelationMatiereMEF numéro "};
const TResourceString rsVerifMEFCorrectionCreationStructures{
    "verification.MatieresMEF.CorrectionCreationStructures",
    u"Correction creation RelationsStructureMatiereMEF pour la RelationMatiereMEF numéro "};
const TResourceString rsVerifMEFAvecServicesPrev{
    "verification.MatieresMEF.AvecServicesPrev",
    u"Incohérence, RelationMatiereMEF avec RelationsServiceMatiereMEF (et servicePrev) pour la RelationMatiereMEF "
    u"numéro "};
const TResourceString rsVerifMEFCorrectionServicesPrev{
    "verification.MatieresMEF.CorrectionServicesPrev",
    u"Correction suppression ServicePrevisionnel et RelationsServiceMatiereMEF pour la RelationMatiereMEF numéro "};
const TResourceString rsVerifMEFMereDePaire{
    "verification.MatieresMEF.MereDePaire",
    u"NumeroRelationMere incorrect pour la RelationRelationsMatiereMEF numéro "};
const TResourceString rsVerifMEFCorrectionMereDePaire{
    "verification.MatieresMEF.CorrectionMereDePaire",
    u"Correction NumeroMatiereMere pour la RelationRelationsMatiereMEF "};
const TResourceString rsVerifMEFMereEgaleFille{
    "verification.MatieresMEF.MereEgaleFille",
    u"NumeroRelationMere = NumeroRelationFille pour la RelationRelationsMatiereMEF numéro "};
const TResourceString rsVerifMEFSuppressionRelation{"verification.MatieresMEF.SuppressionRelation",
                                                    u"Suppression de la RelationMatiereMEF numéro %d"};
const TResourceString rsVerifMEFSuppressionRelationImpossible{
    "verification.MatieresMEF.SuppressionRelationImpossible",
    u"Suppression impossible pour la RelationMatiereMEF numéro %d"};
const TResourceString rsVerifMEFSuppressionPaire{"verification.MatieresMEF.SuppressionPaire",
                                                 u"Suppression de la RelationRelationsMatiereMEF numéro %d"};
const TResourceString rsVerifMEFSuppressionPaireImpossible{
    "verification.MatieresMEF.SuppressionPaireImpossible",
    u"Suppression impossible pour la RelationRelationsMatiereMEF numéro %d"};
const TResourceString rsVerifMEFNiveauBidon{"verification.MatieresMEF.NiveauBidon", u"Référénce NumeroNiveau Bidon"};
const TResourceString rsVerifMEFNiveauSansService{"verification.MatieresMEF.NiveauSansService",
                                                  u"RelationNiveauMetaMatiere sans service lié"};
const TResourceString rsVerifMEFProfSansService{"verification.MatieresMEF.ProfSansService",
                                                u"Vérification : RelationProfMetaMatiere sans service lié numéro "};
const TResourceString rsVerifMEFDoublonMetaMatiereEleve{"verification.MatieresMEF.DoublonMetaMatiereEleve",
                                                        u"Erreur de doublon RelationMetaMatiereEleve : "};
// VerificationsTrv_MiroirsGEP
const TResourceString rsVerifGEPPartieSansDivision{"verification.GEPPartieSansDivision",
                                                   u"Partie de DivisionGEP sans divisionGEP numéro %d"};
const TResourceString rsVerifGEPGroupeDeRelationIncorrect{
    "verification.GEPGroupeDeRelationIncorrect", u"GroupeGEP incorrect pour la RelationGroupeDivisionGEP numéro %d"};
const TResourceString rsVerifGEPProfesseurReferencePlusieursFois{
    "verification.GEPProfesseurReferencePlusieursFois",
    u"NumeroProfesseurGEP référencé plusieurs fois pour la relationProfesseurProfesseurGEP %d (professeurGEP=%d "
    u"professeur=%d)"};
const TResourceString rsVerifGEPSuppressionRelationProfesseur{
    "verification.GEPSuppressionRelationProfesseur", u"Suppression du RelationProfesseurProfesseurGEP numéro %d"};
const TResourceString rsVerifGEPSuppressionImpossibleRelationProfesseur{
    "verification.GEPSuppressionImpossibleRelationProfesseur",
    u"Suppression impossible pour le RelationProfesseurProfesseurGEP numéro %d"};
// VerificationsTrv_PartiesDeClasse
const TResourceString rsVerifClasseVideDePartie{"verification.ClasseVideDePartie",
                                                u"NumeroClasse incorrect pour la PartieDeClasse numéro "};
const TResourceString rsVerifPartitionDePartie{"verification.PartitionDePartie",
                                               u"NumeroPartition incorrect pour la PartieDeClasse numéro "};
const TResourceString rsVerifGenerationDePartie{"verification.GenerationDePartie",
                                                u"GenerationAutomatique incorrect pour la PartieDeClasse numéro "};
const TResourceString rsVerifPartiesSansLienObligatoire{
    "verification.PartiesSansLienObligatoire",
    u"Les parties %s et %s n'ont pas de lien obligatoire et des élèves en communs"};
const TResourceString rsVerifCorrectionLiensDePartie{"verification.CorrectionLiensDePartie",
                                                     u"Correction des liens de parties pour la partie "};
const TResourceString rsVerifPartiesGAEVLieesMemePartition{
    "verification.PartiesGAEVLieesMemePartition",
    u"Les parties %s et %s sont liées alors qu'elles appartiennent à la même partition GAEV."};
const TResourceString rsVerifPartieGAEVNonLiee{
    "verification.PartieGAEVNonLiee",
    u"La partie GAEV %s n'est pas liée à la partie %s qui n'apartient pas à la même partition."};
const TResourceString rsVerifPartieGAEVLienNonObligatoire{
    "verification.PartieGAEVLienNonObligatoire",
    u"La partie GAEV %s est liée à la partie %s qui n'apartient pas à la même partition, mais ce lien n'est pas "
    u"obligatoire."};
const TResourceString rsVerifCorrectionLiensDePartieGAEV{"verification.CorrectionLiensDePartieGAEV",
                                                         u"Correction des liens de parties pour la partie GAEV"};
const TResourceString rsVerifClassesDesPartiesDeLien{
    "verification.ClassesDesPartiesDeLien",
    u"NumeroPartie1 et NumeroPartie2 ne sont pas issues de la même classe pour la RelationPartiesDeClasse numéro "};
const TResourceString rsVerifReciprociteDeLien{"verification.ReciprociteDeLien",
                                               u"Erreur de réciprocité pour la RelationPartiesDeClasse numéro "};
const TResourceString rsVerifCorrectionReciprociteDeLien{
    "verification.CorrectionReciprociteDeLien", u"Correction réciprocité pour le RelationPartiesDeClasse numéro "};
const TResourceString rsVerifSuppressionPartie{"verification.SuppressionPartieDeClasse",
                                               u"Suppression de la PartieDeClasse numéro %d"};
const TResourceString rsVerifSuppressionPartieImpossible{"verification.SuppressionPartieDeClasseImpossible",
                                                         u"Suppression impossible pour la PartieDeClasse numéro %d"};
const TResourceString rsVerifSuppressionLienDeParties{"verification.SuppressionRelationPartiesDeClasse",
                                                      u"Suppression du RelationPartiesDeClasse numéro %d"};
const TResourceString rsVerifSuppressionLienDePartiesImpossible{
    "verification.SuppressionRelationPartiesDeClasseImpossible",
    u"Suppression impossible pour le RelationPartiesDeClasse numéro %d"};
// VerificationsTrv_Personnes
const TResourceString rsVerifPersDivisionGEPIncorrecte{"verification.PersDivisionGEPIncorrecte",
                                                       u"NomDivisionGEP incorrect pour l'élève numéro "};
const TResourceString rsVerifPersPlusieursClasses{"verification.PersPlusieursClasses",
                                                  u"L'élève %s est dans plusieurs classes à la même date : "};
const TResourceString rsVerifPersLigneRelationClasse{"verification.PersLigneRelationClasse",
                                                     u"%s %s Relation %d : %s - %s -> %s"};
const TResourceString rsVerifPersDateSortie{
    "verification.PersDateSortie",
    u"La date de sortie de l'établissement de l'élève %s (%s) est différente de celle de sortie de la dernière "
    u"classe de l'élève (%s)."};
const TResourceString rsVerifPersDateSortieCorrigee{"verification.PersDateSortieCorrigee",
                                                    u"date de sortie de classe corriée pour l'élève %s"};
const TResourceString rsVerifPersNumeroIndividuInconnu{
    "verification.PersNumeroIndividuInconnu",
    u"NumeroIndividu non vide et non connu dans la table des professeurs STS numéro "};
const TResourceString rsVerifPersNumeroIndividuCorrige{"verification.PersNumeroIndividuCorrige",
                                                       u"Correction NumeroIndividu pour  numéro "};
const TResourceString rsVerifPersDoublonHistorique{"verification.PersDoublonHistorique",
                                                   u"Erreur doublon sur le nom Professeur historique/Professeur"};
const TResourceString rsVerifPersSMSNonInitialise{
    "verification.PersSMSNonInitialise", u"Valeur Coordonnee.SMSAutorise non initialisée pour le responsable numéro "};
const TResourceString rsVerifPersSMSCorrige{"verification.PersSMSCorrige",
                                            u"Valeur Coordonnee.SMSAutorise corrigée pour le responsable numéro "};
const TResourceString rsVerifPersSuppressionResponsable{"verification.PersSuppressionResponsable",
                                                        u"Suppression du Responsable numéro %d"};
const TResourceString rsVerifPersSuppressionResponsableImpossible{
    "verification.PersSuppressionResponsableImpossible", u"Suppression impossible pour le Responsable numéro %d"};
const TResourceString rsVerifPersCoordonneesTropReferencees{
    "verification.PersCoordonneesTropReferencees",
    u"Article est trop référencé !!! Il faut penser à mettre dans le ModifierCoordonnees des tables référencantes "
    u"pour empêcher le multiréférencement"};
const TResourceString rsVerifPersCoordonneesNonReferencees{"verification.PersCoordonneesNonReferencees",
                                                           u"Article n'est pas référencé !!!"};
const TResourceString rsVerifPersOriginesMultiples{"verification.PersOriginesMultiples",
                                                   u"Trop d'articles preexistants de type %s !!!"};
const TResourceString rsVerifPersGenreFamilleIncorrect{"verification.PersGenreFamilleIncorrect",
                                                       u"GenreFamille incorrect pour la Famille numéro "};
const TResourceString rsVerifPersIncoherenceFamille{"verification.PersIncoherenceFamille",
                                                    u"Incohérence numeroFamille pour la Relation Famille numéro "};
// VerificationsTrv_Previsionnel
const TResourceString rsPrevSuppressionService{"verification.PrevSuppressionService",
                                               u"Suppression du ServicePrevisionnel numéro %d"};
const TResourceString rsPrevSuppressionServiceImpossible{
    "verification.PrevSuppressionServiceImpossible", u"Suppression impossible pour le ServicePrevisionnel numéro %d"};
const TResourceString rsPrevSuppressionCours{"verification.PrevSuppressionCours",
                                             u"Suppression du CoursPrevisionnel numéro %d"};
const TResourceString rsPrevSuppressionCoursImpossible{"verification.PrevSuppressionCoursImpossible",
                                                       u"Suppression impossible pour le CoursPrevisionnel numéro %d"};
const TResourceString rsPrevSuppressionProfesseur{"verification.PrevSuppressionProfesseur",
                                                  u"Suppression du ProfesseurPrevisionnel numéro %d"};
const TResourceString rsPrevSuppressionProfesseurImpossible{
    "verification.PrevSuppressionProfesseurImpossible",
    u"Suppression impossible pour le ProfesseurPrevisionnel numéro %d"};
const TResourceString rsPrevNombreDeFils{"verification.PrevNombreDeFils",
                                         u"Nombre de fils incohérent pour le ServicePrevisionnel numéro "};
const TResourceString rsPrevRegroupement{"verification.PrevRegroupement",
                                         u"Un descendant du regroupement n'est pas père numéro "};
const TResourceString rsPrevCorrectionRegroupement{"verification.PrevCorrectionRegroupement",
                                                   u"Correction descendants du regroupement numéro "};
const TResourceString rsPrevSansAlignement{"verification.PrevSansAlignement",
                                           u"Incohérence, pas d'alignement du ServicePrevisionnel numéro "};
const TResourceString rsPrevCorrectionAlignement{"verification.PrevCorrectionAlignement",
                                                 u"Correction ajout alignement pour le ServicePrevisionnel numéro "};
const TResourceString rsPrevPere{"verification.PrevPere", u"Incohérence du ServicePrevisionnel père numéro "};
const TResourceString rsPrevCorrectionPere{"verification.PrevCorrectionPere",
                                           u"Correction pour le ServicePrevisionnel père numéro "};
const TResourceString rsPrevSansCours{"verification.PrevSansCours",
                                      u"Incohérence, pas de CoursPrevisionnel pour le ServicePrevisionnel numéro "};
const TResourceString rsPrevCorrectionCours{"verification.PrevCorrectionCours",
                                            u"Correction ajout CoursPrevisionnel pour le ServicePrevisionnel numéro "};
const TResourceString rsPrevServicePere{"verification.PrevServicePere", u"NumeroServicePere incorrect"};
const TResourceString rsPrevCorrectionServicePerePere{
    "verification.PrevCorrectionServicePerePere", u"Correction NumeroServicePere du ServicePrevisionnel père numéro "};
const TResourceString rsPrevCorrectionServicePereFils{
    "verification.PrevCorrectionServicePereFils", u"Correction NumeroServicePere du ServicePrevisionnel fils numéro "};
const TResourceString rsPrevCorrectionServicePereImpossible{
    "verification.PrevCorrectionServicePereImpossible",
    u"Correction impossible NumeroServicePere du ServicePrevisionnel fils numéro "};
const TResourceString rsPrevSansMatiereMEF{"verification.PrevSansMatiereMEF",
                                           u"Pas de RelationsServiceMatiereMEF numéro "};
const TResourceString rsPrevDureesNegatives{"verification.PrevDureesNegatives",
                                            u"Des durées sont négatives  : numéro "};
const TResourceString rsPrevCorrectionDureesNegativesImpossible{
    "verification.PrevCorrectionDureesNegativesImpossible",
    u"Correction impossible sur durée négative du ServicePrevisionnel numéro "};
const TResourceString rsPrevCorrectionDureesNegatives{
    "verification.PrevCorrectionDureesNegatives", u"Correction des durée négatives  du ServicePrevisionnel numéro "};
const TResourceString rsPrevGenresDurees{"verification.PrevGenresDurees",
                                         u"Durées de genre différents pour servicePrevisionnel Fils numéro "};
const TResourceString rsPrevCorrectionGenresDurees{"verification.PrevCorrectionGenresDurees",
                                                   u"Correction Durée du ServicePrevisionnel fils numéro "};
const TResourceString rsPrevStructures{"verification.PrevStructures",
                                       u"Trop de structures prev pour service previsionnel numéro "};
const TResourceString rsPrevCorrectionStructures{"verification.PrevCorrectionStructures",
                                                 u"Correction StructurePrev du ServicePrevisionnel numéro "};
const TResourceString rsPrevCoursServiceEtAlignement{
    "verification.PrevCoursServiceEtAlignement",
    u"NumeroAlignementPrev * NumeroServicePrev incorrect pour le CoursPrevisionnel numéro "};
const TResourceString rsPrevCoursNiServiceNiAlignement{
    "verification.PrevCoursNiServiceNiAlignement",
    u"NumeroAlignementPrev + NumeroServicePrev incorrect pour le CoursPrevisionnel numéro "};
const TResourceString rsPrevCoursAlignementInutilise{
    "verification.PrevCoursAlignementInutilise", u"NumeroAlignementPrev incorrect pour le CoursPrevisionnel numéro "};
const TResourceString rsPrevCoursDePere{"verification.PrevCoursDePere",
                                        u"CoursPrevisionnel sur service prévisionnel père CoursPrevisionnel numéro "};
const TResourceString rsPrevCoursDoublon{"verification.PrevCoursDoublon",
                                         u"Doublon service prévisionnel pour le CoursPrevisionnel numéro "};
const TResourceString rsPrevCorrectionCoursDoublon{"verification.PrevCorrectionCoursDoublon",
                                                   u"Suppression cours en doublons pour le CoursPrevisionnel numéro "};
const TResourceString rsPrevDureeCours{"verification.PrevDureeCours",
                                       u"DureeCours incorrect pour le CoursPrevisionnel numéro "};
const TResourceString rsPrevDureeTotale{"verification.PrevDureeTotale",
                                        u"Duree total = 0 pour le CoursPrevisionnel numéro "};
const TResourceString rsPrevNiveauCours{"verification.PrevNiveauCours",
                                        u"Niveau incohérent pour le CoursPrevisionnel numéro "};
const TResourceString rsPrevPlusieursCours{"verification.PrevPlusieursCours",
                                           u"Le cours prévisionnel numéro %d a plusieurs cours prévisionnels"};
const TResourceString rsPrevSansComposition{"verification.PrevSansComposition",
                                            u"le CoursPrevisionnel n'a pas de composition numéro "};
const TResourceString rsPrevTropDeCompositions{"verification.PrevTropDeCompositions",
                                               u"le CoursPrevisionnel a trop de compositions différentes numéro "};
const TResourceString rsPrevCompositionSansCours{
    "verification.PrevCompositionSansCours",
    u"le CoursPrevisionnel a une composition incohérente (NombreCours = 0)! numéro "};
const TResourceString rsPrevCoursSansService{"verification.PrevCoursSansService",
                                             u"le CoursPrevisionnel n'a pas de services numéro "};
const TResourceString rsPrevCorrectionCompositions{"verification.PrevCorrectionCompositions",
                                                   u"Correction compositions pour le CoursPrevisionnel numéro "};
const TResourceString rsPrevProfesseurFantome{
    "verification.PrevProfesseurFantome",
    u"ProfesseurPrevisionnel père fantôme (utilisé dans aucune relation) numéro "};
const TResourceString rsPrevDureeProfesseur{
    "verification.PrevDureeProfesseur",
    u"La durée ProfesseurPrevisionnel ne correspond pas à la durée de son CoursPrevisionnel numéro "};
const TResourceString rsPrevCorrectionDureeProfesseur{"verification.PrevCorrectionDureeProfesseur",
                                                      u"Correction durée du ProfesseurPrevisionnel numéro "};
const TResourceString rsPrevProfesseurSansFils{"verification.PrevProfesseurSansFils",
                                               u"Pas de Fils pour le ProfesseurPrevisionnel père numéro "};
const TResourceString rsPrevDureeProfesseurPere{
    "verification.PrevDureeProfesseurPere",
    u"La durée ProfesseurPrevisionnel père ne correspond pas à la durée totale de ses fils numéro "};
const TResourceString rsPrevCorrectionDureeProfesseurPere{"verification.PrevCorrectionDureeProfesseurPere",
                                                          u"Correction durée du ProfesseurPrevisionnel père numéro "};
const TResourceString rsPrevDoublonProfesseur{
    "verification.PrevDoublonProfesseur",
    u"Doublon de professeur prévisionnel, prof souhaité (renseigné) déjà présent pour l'alignement matière numéro "};
// VerificationsTrv_Services
const TResourceString rsVerifAutoreferencementServicePere{
    "verification.AutoreferencementServicePere",
    u"Vérification : Erreur d'autoréférencement service père pour un service classe / groupe entier(e) "};
const TResourceString rsVerifServicePereDePartie{"verification.ServicePereDePartie",
                                                 u"Vérification : Erreur de référencement service père du service "
                                                 u"partie "};
const TResourceString rsVerifServicePereDeSousService{
    "verification.ServicePereDeSousService",
    u"Vérification : Erreur de référencement service père du sous-service en classe / groupe entier(e) "};
const TResourceString rsVerifRelationNiveauMetaMatiereManquante{"verification.RelationNiveauMetaMatiereManquante",
                                                                u"RelationNiveauMetamatière manquante"};
const TResourceString rsVerifCoEnseignementIncoherent{"verification.CoEnseignementIncoherent",
                                                      u"Vérification : service en coenseignement incohérent "};
const TResourceString rsVerifSousServiceManquant{"verification.SousServiceManquantPourProfesseur",
                                                 u" > Sous-service manquant pour le professeur "};
const TResourceString rsVerifServiceMonoEnseignant{"verification.ServiceMonoEnseignant", u" > Service Mono-enseignant"};
const TResourceString rsVerifCorrectionCoEnseignement{"verification.CorrectionCoEnseignement",
                                                      u"Correction du service en co-enseignement "};
const TResourceString rsVerifProfesseurServicePartie{
    "verification.ProfesseurServicePartie", u"Professeur différent du service en groupe pour le service partie"};
const TResourceString rsVerifSousMatiereHorsMatiere{"verification.SousMatiereHorsMatiereDuService",
                                                    u"La sous-matière n'existe pas dans la matière du service"};
const TResourceString MessageErreurePeriodeSousService{"verification.MessageErreurePeriodeSousService",
                                                       u"Période de notation éronnée pour le sous service"};
const TResourceString MessageErreurePeriodeActive{
    "verification.MessageErreurePeriodeActive",
    u"Période active de notation differente de son service pour le sous service"};
const TResourceString MessageErreurSousServiceBase{
    "verification.MessageErreurSousServiceBase",
    u"Le service possède un service de rattachement alors qu'il est un sous service."};
const TResourceString MessageErreurServiceNonPartieBase{
    "verification.MessageErreurServiceNonPartieBase",
    u"Le service possède un service de rattachement alors qu'il n'est pas un service partie."};
const TResourceString MessageErreurServiceRattacheNonClasse{
    "verification.MessageErreurServiceRattacheNonClasse",
    u"Le service rattaché au service n'est pas un service en classe entière."};
const TResourceString MessageErreurSousServiceRattache{"verification.MessageErreurSousServiceRattache",
                                                       u"Le service rattaché au service est un sous service."};
// VerificationsTrv_StagesVieScolaire
const TResourceString rsVerifEleveAbsentRessourcesSession{
    "verification.EleveAbsentRessourcesSession",
    u"L'élève %s n'est présent dans aucune des ressources de la session %s du stage."};
const TResourceString rsVerifClasseAjouteeSession{"verification.ClasseAjouteeSession",
                                                  u"La classe %s a été ajoutée à la session %s du stage."};
const TResourceString rsVerifClasseNonAjouteeSession{"verification.ClasseNonAjouteeSession",
                                                     u"La classe %s n'a pas été ajoutée à la session %s du stage."};
const TResourceString rsVerifSuppressionStageSansClasse{"verification.SuppressionStageSansClasse",
                                                        u"Suppression du stage car l'élève %s n'a pas de classe."};
const TResourceString rsVerifSuppressionStageImpossible{"verification.SuppressionStageImpossible",
                                                        u"La suppresion du stage n'a pu être effectuée."};
const TResourceString rsVerifDatesStageSansRessource{
    "verification.DatesStageSansRessource", u"Il n'y a pas de ressource liée à l'élève %s dans les dates du stage"};
const TResourceString rsVerifDatesStageSupprimees{"verification.DatesStageSupprimees",
                                                  u"Suppression des dates du stage incohérentes"};
const TResourceString rsVerifLettreTypeIncorrecte{"verification.LettreTypeIncorrecte", u"NumeroLettreType incorrect"};
const TResourceString rsVerifSuiviAbsenceManquant{"verification.SuiviAbsenceManquant", u"Suivi Absence manquant"};
const TResourceString rsVerifSuiviRetardManquant{"verification.SuiviRetardManquant", u"Suivi Retard manquant"};
const TResourceString rsVerifSuiviAbsenceRepasManquant{"verification.SuiviAbsenceRepasManquant",
                                                       u"Suivi AbsenceRepas manquant"};
const TResourceString rsVerifSuiviAbsenceInternatManquant{"verification.SuiviAbsenceInternatManquant",
                                                          u"Suivi AbsenceInternat manquant"};
const TResourceString rsVerifProgrammationPunitionManquante{
    "verification.ProgrammationPunitionManquante", u"Vérification Punition : programmationPunition manquante numéro "};
// VerificationsTrv_StructuresPrevisionnel
const TResourceString rsVerifNiveauDeStructurePRV{"verification.NiveauDeStructurePRV",
                                                  u"Cohérence niveau incorrecte  pour la StructurePRV numéro "};
const TResourceString rsVerifRelationsDisciplineDeStructurePRV{
    "verification.RelationsDisciplineDeStructurePRV",
    u"Le nombre de Relations DisciplineStructurePRV n'est pas cohérent pour la StructurePRV numéro "};
const TResourceString rsVerifStructurePRVSansRelationMatiereMEF{
    "verification.StructurePRVSansRelationMatiereMEF",
    u"Aucune RelationMatiereMEF n'est attachée à la structure prévisionnelle numéro "};
const TResourceString rsVerifCreationRelationDeStructurePRV{"verification.CreationRelationDeStructurePRV",
                                                            u"Création relation pour la StructurePRV numéro "};
const TResourceString rsVerifDureeDeStructurePRV{"verification.DureeDeStructurePRV",
                                                 u"DureeMEF incohérente avec MatiereMef pour la structurePRV "};
const TResourceString rsVerifDetachementStructurePRV{"verification.DetachementStructurePRV",
                                                     u"Detachement/Suppression de la StructurePRV "};
const TResourceString rsVerifSuppressionStructurePRV{"verification.SuppressionStructurePRV",
                                                     u"Suppression de la StructurePRV"};
const TResourceString rsVerifSuppressionStructurePRVImpossible{"verification.SuppressionStructurePRVImpossible",
                                                               u"Suppression impossible pour la StructurePRV"};
const TResourceString rsVerifServiceDeStructureClassePrev{
    "verification.ServiceDeStructureClassePrev", u"Aucun service prev associé à la StructureClassePrev  numéro "};
const TResourceString rsVerifNbStructuresDedStructureClassePrev{
    "verification.NbStructuresDedStructureClassePrev",
    u"La structure dedoublée n'a pas 2 structures pour la StructureClassePrev  numéro "};
const TResourceString rsVerifCorrectionNbStructuresDed{
    "verification.CorrectionNbStructuresDed", u"Correction nb. strucures ded. pour la StructureClassePrev numéro "};
const TResourceString rsVerifRegroupementStructureClassePrev{
    "verification.RegroupementStructureClassePrev",
    u"Incohérence dans le regroupement pour la StructureClassePrev numéro "};
const TResourceString rsVerifSuppressionRegroupement{
    "verification.SuppressionRegroupementStructureClassePrev",
    u"Suppression du regroupement pour la StructureClassePrev numéro  "};
const TResourceString rsVerifEchecSuppressionRegroupement{
    "verification.EchecSuppressionRegroupementStructureClassePrev",
    u"Echec de la correction du regroupement pour la StructureClassePrev numéro  "};
const TResourceString rsVerifSuppressionStructureClassePrev{"verification.SuppressionStructureClassePrev",
                                                            u"Suppression de la StructureClassePrev"};
const TResourceString rsVerifSuppressionStructureClassePrevImpossible{
    "verification.SuppressionStructureClassePrevImpossible", u"Suppression impossible pour la StructureClassePrev"};
const TResourceString rsVerifMatiereDAlignementPrev{
    "verification.MatiereDAlignementPrevisionnel",
    u"NumeroMatiere <> du service previsionnel pour le AlignementPrevisionnel Numéro = "};
const TResourceString rsVerifCouleurDAlignementPrev{"verification.CouleurDAlignementPrevisionnel",
                                                    u"Couleur incorrect pour le AlignementPrevisionnel Numéro = "};
const TResourceString rsVerifAlignementPrevSansCours{
    "verification.AlignementPrevisionnelSansCours",
    u"AlignementPrevisionnel fantôme (utilisé par aucun cours prévisionnel) Numéro = "};
const TResourceString rsVerifAlignementPrevSansService{
    "verification.AlignementPrevisionnelSansService",
    u"AlignementPrevisionnel fantôme (utilisé par aucun service prévisionnel) Numéro = "};
const TResourceString rsVerifAlignementMatiereSansService{"verification.AlignementMatierePrevisionnelSansService",
                                                          u"AlignementMatierePrevisionnel fantôme"};
const TResourceString rsVerifAlignementMatiereSansProfesseur{
    "verification.AlignementMatierePrevisionnelSansProfesseur",
    u"Pas de ProfesseurPrevisionnel pour l'AlignementMatierePrevisionnel numéro = "};
const TResourceString rsVerifAjoutProfesseurPrev{
    "verification.AjoutProfesseurPrevisionnel",
    u"Correction Ajout ProfesseurPrevisionnel pour l'AlignementMatierePrevisionnel numéro = "};
const TResourceString rsVerifSuppressionAlignementMatiere{"verification.SuppressionAlignementMatierePrevisionnel",
                                                          u"Suppression de l'AlignementMatierePrevisionnel"};
const TResourceString rsVerifSuppressionAlignementMatiereImpossible{
    "verification.SuppressionAlignementMatierePrevisionnelImpossible",
    u"Suppression impossible pour l'AlignementMatierePrevisionnel"};
const TResourceString rsVerifServiceNonRacineDeRelationServiceMEF{
    "verification.ServiceNonRacineDeRelationServicePrevisionnelMatiereMEF",
    u"ServicePrev incorrect (ne doit pas avoir de relations) pour la RelationServicePrevisionnelMatiereMef numéro "};
const TResourceString rsVerifRelationDeRelationServiceMEF{
    "verification.RelationDeRelationServicePrevisionnelMatiereMEF",
    u"RelationMatiereMEF incorrects pour la RelationServicePrevisionnelMatiereMef numéro "};
const TResourceString rsVerifRelationServiceMEFNonConforme{
    "verification.RelationServicePrevisionnelMatiereMEFNonConforme",
    u"RelationServicePrevisionnelMatiereMef non conforme au MEFs de la classePrev du ServicePrev numéro "};
const TResourceString rsVerifActivationDeRelationStructureMEF{
    "verification.ActivationDeRelationStructureMatiereMEF",
    u"La RelationMatiereMEF n'est pas active pour la RelationStructureMatiereMEF numéro "};
const TResourceString rsVerifServiceDeRelationStructureService{
    "verification.ServiceDeRelationStructureServiceClassePrev",
    u"NumeroService incorrect pour le RelationStructureServiceClassePrev numéro "};
const TResourceString rsVerifServicesPrevSelonMef{
    "verification.ServicesPrevSelonMef",
    u"Aucun service de la classe prev n°%d n'est rattaché à la RelationMatiereMef n°%d"};
const TResourceString rsVerifCreationServicesSelonMef{
    "verification.CreationServicesSelonMef", u"Création service manquants pour la RelationClassePrevMef numéro "};
const TResourceString rsVerifCorrectionImpossibleClassePrevMef{
    "verification.CorrectionImpossibleRelationClassePrevMef",
    u"Correction impossible pour la RelationClassePrevMef numéro "};
// FormeCleSansEspaces
const TResourceString rsVerifCleNonCorrigee{
    "verification.CleSansEspacesNonCorrigee",
    u"La clé de l'article numéro %d (Table %s) n'a pas pu être corrigée : l'article est conservé"};
const TResourceString rsVerifCleParametreManquant{"verification.CleSansEspacesParametreManquant",
                                                  u"forme CleSansEspaces : paramètre \"%s\" manquant"};
const TResourceString rsVerifCleParametreInconnu{"verification.CleSansEspacesParametreInconnu",
                                                 u"forme CleSansEspaces : paramètre \"%s\" inconnu"};
const TResourceString rsVerifCleValeurInvalide{"verification.CleSansEspacesValeurInvalide",
                                               u"forme CleSansEspaces : valeur \"%s\" invalide pour \"%s\""};
const TResourceString rsVerifCleAccesInconnu{"verification.CleSansEspacesAccesInconnu",
                                             u"forme CleSansEspaces : accès \"%s\" non enregistré"};
const TResourceString rsVerifCleChampInvalide{"verification.CleSansEspacesChampInvalide",
                                              u"forme CleSansEspaces : \"%s\" n'est pas un champ texte de la table %s"};
const TResourceString rsVerifCleAccesIncomplet{
    "verification.CleSansEspacesAccesIncomplet",
    u"forme CleSansEspaces : l'accès \"%s\" doit savoir chercher, écrire et supprimer"};
