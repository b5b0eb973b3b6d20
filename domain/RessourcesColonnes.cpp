#include "domain/RessourcesColonnes.h"

const TResourceString rsColonneAFPS{"domaine.colonne.AFPS", u"AFPS"};
const TResourceString rsColonneASurR{"domaine.colonne.ASurR", u"A/R"};
const TResourceString rsColonneAbs{"domaine.colonne.Abs", u"Abs."};
const TResourceString rsColonneAbsenceOuRetard{"domaine.colonne.AbsenceOuRetard", u"Absence ou retard"};
const TResourceString rsColonneAcc{"domaine.colonne.Acc", u"Acc."};
const TResourceString rsColonneAccompagnateur{"domaine.colonne.Accompagnateur", u"Accompagnateur"};
const TResourceString rsColonneActe{"domaine.colonne.Acte", u"Acte"};
const TResourceString rsColonneActeMedical{"domaine.colonne.ActeMedical", u"Acte médical"};
const TResourceString rsColonneActivite{"domaine.colonne.Activite", u"Activité"};
const TResourceString rsColonneActiviteEntreprise{"domaine.colonne.ActiviteEntreprise", u"Activité Entreprise"};
const TResourceString rsColonneAdr{"domaine.colonne.Adr", u"Adr."};
const TResourceString rsColonneAdr1{"domaine.colonne.Adr1", u"Adr1."};
const TResourceString rsColonneAdr2{"domaine.colonne.Adr2", u"Adr2."};
const TResourceString rsColonneAdr3{"domaine.colonne.Adr3", u"Adr3."};
const TResourceString rsColonneAdr4{"domaine.colonne.Adr4", u"Adr4."};
const TResourceString rsColonneAdrPriv{"domaine.colonne.AdrPriv", u"Adr. priv."};
const TResourceString rsColonneAdresse{"domaine.colonne.Adresse", u"Adresse"};
const TResourceString rsColonneAdresse1{"domaine.colonne.Adresse1", u"Adresse 1"};
const TResourceString rsColonneAdresse1Entreprise{"domaine.colonne.Adresse1Entreprise", u"Adresse 1 Entreprise"};
const TResourceString rsColonneAdresse2{"domaine.colonne.Adresse2", u"Adresse 2"};
const TResourceString rsColonneAdresse2Entreprise{"domaine.colonne.Adresse2Entreprise", u"Adresse 2 Entreprise"};
const TResourceString rsColonneAdresse3{"domaine.colonne.Adresse3", u"Adresse 3"};
const TResourceString rsColonneAdresse3Entreprise{"domaine.colonne.Adresse3Entreprise", u"Adresse 3 Entreprise"};
const TResourceString rsColonneAdresse4{"domaine.colonne.Adresse4", u"Adresse 4"};
const TResourceString rsColonneAdresse4Entreprise{"domaine.colonne.Adresse4Entreprise", u"Adresse 4 Entreprise"};
const TResourceString rsColonneAdresseEMail{"domaine.colonne.AdresseEMail", u"Adresse e-mail"};
const TResourceString rsColonneAdressePrivee{"domaine.colonne.AdressePrivee", u"Adresse privée"};
const TResourceString rsColonneAssur{"domaine.colonne.Assur", u"Assur."};
const TResourceString rsColonneAttestationDeFormationAuxPremiersSecours{
    "domaine.colonne.AttestationDeFormationAuxPremiersSecours", u"Attestation de formation aux premiers secours"};
const TResourceString rsColonneAuto{"domaine.colonne.Auto", u"Auto."};
const TResourceString rsColonneAutorisations{"domaine.colonne.Autorisations", u"Autorisations"};
const TResourceString rsColonneAutoriseADeciderDesSanctions{"domaine.colonne.AutoriseADeciderDesSanctions",
                                                            u"Autorisé à décider des sanctions"};
const TResourceString rsColonneBar{"domaine.colonne.Bar", u"Bar."};
const TResourceString rsColonneBareme{"domaine.colonne.Bareme", u"Barème"};
const TResourceString rsColonneBull{"domaine.colonne.Bull", u"Bull."};
const TResourceString rsColonneBur{"domaine.colonne.Bur", u"Bur."};
const TResourceString rsColonneC1Nom{"domaine.colonne.C1Nom", u"C1 Nom"};
const TResourceString rsColonneC1TelPerso{"domaine.colonne.C1TelPerso", u"C1 Tél. perso."};
const TResourceString rsColonneC1TelPro{"domaine.colonne.C1TelPro", u"C1 Tél. pro."};
const TResourceString rsColonneC2Nom{"domaine.colonne.C2Nom", u"C2 Nom"};
const TResourceString rsColonneC2TelPerso{"domaine.colonne.C2TelPerso", u"C2 Tél. perso."};
const TResourceString rsColonneC2TelPro{"domaine.colonne.C2TelPro", u"C2 Tél. pro."};
const TResourceString rsColonneC3Nom{"domaine.colonne.C3Nom", u"C3 Nom"};
const TResourceString rsColonneC3TelPerso{"domaine.colonne.C3TelPerso", u"C3 Tél. perso."};
const TResourceString rsColonneC3TelPro{"domaine.colonne.C3TelPro", u"C3 Tél. pro."};
const TResourceString rsColonneCDT{"domaine.colonne.CDT", u"CDT"};
const TResourceString rsColonneCP{"domaine.colonne.CP", u"C.P."};
const TResourceString rsColonneCat{"domaine.colonne.Cat", u"Cat."};
const TResourceString rsColonneCategorieSocioProfessionnelle{"domaine.colonne.CategorieSocioProfessionnelle",
                                                             u"Catégorie socio-professionnelle"};
const TResourceString rsColonneCertSec{"domaine.colonne.CertSec", u"Cert. séc."};
const TResourceString rsColonneCertificatDeSecurite{"domaine.colonne.CertificatDeSecurite", u"Certificat de sécurité"};
const TResourceString rsColonneCiv{"domaine.colonne.Civ", u"Civ."};
const TResourceString rsColonneCivResp{"domaine.colonne.CivResp", u"Civ. resp."};
const TResourceString rsColonneCivilite{"domaine.colonne.Civilite", u"Civilité"};
const TResourceString rsColonneCiviliteDuResponsable{"domaine.colonne.CiviliteDuResponsable",
                                                     u"Civilité du responsable"};
const TResourceString rsColonneClP{"domaine.colonne.ClP", u"Cl. P."};
const TResourceString rsColonneCla{"domaine.colonne.Cla", u"Cla."};
const TResourceString rsColonneClasse{"domaine.colonne.Classe", u"Classe"};
const TResourceString rsColonneCode{"domaine.colonne.Code", u"Code"};
const TResourceString rsColonneCodePostal{"domaine.colonne.CodePostal", u"Code postal"};
const TResourceString rsColonneCodePostalEntreprise{"domaine.colonne.CodePostalEntreprise", u"Code Postal Entreprise"};
const TResourceString rsColonneCodePostalMajuscules{"domaine.colonne.CodePostalMajuscules", u"Code Postal"};
const TResourceString rsColonneCodeUtilisateur{"domaine.colonne.CodeUtilisateur", u"Code utilisateur"};
const TResourceString rsColonneCoeff{"domaine.colonne.Coeff", u"Coeff."};
const TResourceString rsColonneCoefficient{"domaine.colonne.Coefficient", u"Coefficient"};
const TResourceString rsColonneCom{"domaine.colonne.Com", u"Com."};
const TResourceString rsColonneComm{"domaine.colonne.Comm", u"Comm."};
const TResourceString rsColonneComment{"domaine.colonne.Comment", u"Comment."};
const TResourceString rsColonneCommentaire{"domaine.colonne.Commentaire", u"Commentaire"};
const TResourceString rsColonneComp{"domaine.colonne.Comp", u"Comp."};
const TResourceString rsColonneCompagnieDAssurance{"domaine.colonne.CompagnieDAssurance", u"Compagnie d'assurance"};
const TResourceString rsColonneCompetences{"domaine.colonne.Competences", u"Compétences"};
const TResourceString rsColonneConseil{"domaine.colonne.Conseil", u"Conseil"};
const TResourceString rsColonneConsultationDuCahierDeTextes{"domaine.colonne.ConsultationDuCahierDeTextes",
                                                            u"Consultation du cahier de textes"};
const TResourceString rsColonneContact1Nom{"domaine.colonne.Contact1Nom", u"Contact 1 : nom"};
const TResourceString rsColonneContact1TelephonePersonnel{"domaine.colonne.Contact1TelephonePersonnel",
                                                          u"Contact 1 : téléphone personnel"};
const TResourceString rsColonneContact1TelephoneProfessionnel{"domaine.colonne.Contact1TelephoneProfessionnel",
                                                              u"Contact 1 : téléphone professionnel"};
const TResourceString rsColonneContact2Nom{"domaine.colonne.Contact2Nom", u"Contact 2 : nom"};
const TResourceString rsColonneContact2TelephonePersonnel{"domaine.colonne.Contact2TelephonePersonnel",
                                                          u"Contact 2 : téléphone personnel"};
const TResourceString rsColonneContact2TelephoneProfessionnel{"domaine.colonne.Contact2TelephoneProfessionnel",
                                                              u"Contact 2 : téléphone professionnel"};
const TResourceString rsColonneContact3Nom{"domaine.colonne.Contact3Nom", u"Contact 3 : nom"};
const TResourceString rsColonneContact3TelephonePersonnel{"domaine.colonne.Contact3TelephonePersonnel",
                                                          u"Contact 3 : téléphone personnel"};
const TResourceString rsColonneContact3TelephoneProfessionnel{"domaine.colonne.Contact3TelephoneProfessionnel",
                                                              u"Contact 3 : téléphone professionnel"};
const TResourceString rsColonneConv{"domaine.colonne.Conv", u"Conv."};
const TResourceString rsColonneConventionSignee{"domaine.colonne.ConventionSignee", u"Convention signée"};
const TResourceString rsColonneCorresp{"domaine.colonne.Corresp", u"Corresp."};
const TResourceString rsColonneCorrespEtab{"domaine.colonne.CorrespEtab", u"Corresp. étab."};
const TResourceString rsColonneCorrespondantDeLEtablissement{"domaine.colonne.CorrespondantDeLEtablissement",
                                                             u"Correspondant de l'établissement"};
const TResourceString rsColonneCorrespondantDesParentsDEleves{"domaine.colonne.CorrespondantDesParentsDEleves",
                                                              u"Correspondant des parents d'élèves"};
const TResourceString rsColonneCourr{"domaine.colonne.Courr", u"Courr."};
const TResourceString rsColonneCourrier{"domaine.colonne.Courrier", u"Courrier"};
const TResourceString rsColonneCourrierPapierAutorise{"domaine.colonne.CourrierPapierAutorise",
                                                      u"Courrier papier autorisé"};
const TResourceString rsColonneCreeLe{"domaine.colonne.CreeLe", u"Créé le"};
const TResourceString rsColonneDJBrut{"domaine.colonne.DJBrut", u"DJ brut."};
const TResourceString rsColonneDJBull{"domaine.colonne.DJBull", u"DJ bull."};
const TResourceString rsColonneDJCalc{"domaine.colonne.DJCalc", u"DJ calc."};
const TResourceString rsColonneDate{"domaine.colonne.Date", u"Date"};
const TResourceString rsColonneDateDEntree{"domaine.colonne.DateDEntree", u"Date d'entrée"};
const TResourceString rsColonneDateDInterruption{"domaine.colonne.DateDInterruption", u"Date d'interruption"};
const TResourceString rsColonneDateDeCreation{"domaine.colonne.DateDeCreation", u"Date de création"};
const TResourceString rsColonneDateDeLAbsence{"domaine.colonne.DateDeLAbsence", u"Date de l'absence"};
const TResourceString rsColonneDateDeLaNotification{"domaine.colonne.DateDeLaNotification", u"Date de la notification"};
const TResourceString rsColonneDateDeSortie{"domaine.colonne.DateDeSortie", u"Date de sortie"};
const TResourceString rsColonneDateDuConseil{"domaine.colonne.DateDuConseil", u"Date du conseil"};
const TResourceString rsColonneDateDuDevoir{"domaine.colonne.DateDuDevoir", u"Date du devoir"};
const TResourceString rsColonneDateProg{"domaine.colonne.DateProg", u"Date prog."};
const TResourceString rsColonneDateProgrammee{"domaine.colonne.DateProgrammee", u"Date programmée"};
const TResourceString rsColonneDdeur{"domaine.colonne.Ddeur", u"Ddeur"};
const TResourceString rsColonneDec{"domaine.colonne.Dec", u"Déc."};
const TResourceString rsColonneDecideur{"domaine.colonne.Decideur", u"Décideur"};
const TResourceString rsColonneDemandeur{"domaine.colonne.Demandeur", u"Demandeur"};
const TResourceString rsColonneDemiJourneesBrutes{"domaine.colonne.DemiJourneesBrutes", u"Demi-journées brutes"};
const TResourceString rsColonneDemiJourneesCalculees{"domaine.colonne.DemiJourneesCalculees",
                                                     u"Demi-journées calculées"};
const TResourceString rsColonneDemiJourneesDuBulletin{"domaine.colonne.DemiJourneesDuBulletin",
                                                      u"Demi-journées du bulletin"};
const TResourceString rsColonneDern{"domaine.colonne.Dern", u"Dern."};
const TResourceString rsColonneDernEtab{"domaine.colonne.DernEtab", u"Dern. étab."};
const TResourceString rsColonneDernierEtablissement{"domaine.colonne.DernierEtablissement", u"Dernier établissement"};
const TResourceString rsColonneDerniereClasse{"domaine.colonne.DerniereClasse", u"Dernière classe"};
const TResourceString rsColonneDerniereFormation{"domaine.colonne.DerniereFormation", u"Dernière formation"};
const TResourceString rsColonneDestBull{"domaine.colonne.DestBull", u"Dest. bull."};
const TResourceString rsColonneDestCourr{"domaine.colonne.DestCourr", u"Dest. courr."};
const TResourceString rsColonneDestEMail{"domaine.colonne.DestEMail", u"Dest. e-mail"};
const TResourceString rsColonneDestEMailProf{"domaine.colonne.DestEMailProf", u"Dest. e-mail prof."};
const TResourceString rsColonneDestinataireDesBulletins{"domaine.colonne.DestinataireDesBulletins",
                                                        u"Destinataire des bulletins"};
const TResourceString rsColonneDestinataireDesCourriers{"domaine.colonne.DestinataireDesCourriers",
                                                        u"Destinataire des courriers"};
const TResourceString rsColonneDestinataireDesEMails{"domaine.colonne.DestinataireDesEMails",
                                                     u"Destinataire des e-mails"};
const TResourceString rsColonneDestinataireDesEMailsDesProfesseurs{
    "domaine.colonne.DestinataireDesEMailsDesProfesseurs", u"Destinataire des e-mails des professeurs"};
const TResourceString rsColonneDisc{"domaine.colonne.Disc", u"Disc."};
const TResourceString rsColonneDiscipline{"domaine.colonne.Discipline", u"Discipline"};
const TResourceString rsColonneDuree{"domaine.colonne.Duree", u"Durée"};
const TResourceString rsColonneE{"domaine.colonne.E", u"E"};
const TResourceString rsColonneEMail{"domaine.colonne.EMail", u"E-mail"};
const TResourceString rsColonneEMailAut{"domaine.colonne.EMailAut", u"E-mail aut."};
const TResourceString rsColonneEMailDuResponsable{"domaine.colonne.EMailDuResponsable", u"E-mail du responsable"};
const TResourceString rsColonneEMailResp{"domaine.colonne.EMailResp", u"E-mail resp."};
const TResourceString rsColonneEMailSansTiret{"domaine.colonne.EMailSansTiret", u"EMail"};
const TResourceString rsColonneEMailsAutorises{"domaine.colonne.EMailsAutorises", u"E-mails autorisés"};
const TResourceString rsColonneEff{"domaine.colonne.Eff", u"Eff."};
const TResourceString rsColonneEffectif{"domaine.colonne.Effectif", u"Effectif"};
const TResourceString rsColonneEleve{"domaine.colonne.Eleve", u"Élève"};
const TResourceString rsColonneEmailLiveEdu{"domaine.colonne.EmailLiveEdu", u"Email LiveEdu"};
const TResourceString rsColonneEmarg{"domaine.colonne.Emarg", u"Émarg."};
const TResourceString rsColonneEmargement{"domaine.colonne.Emargement", u"Émargement"};
const TResourceString rsColonneEntr{"domaine.colonne.Entr", u"Entr."};
const TResourceString rsColonneEntree{"domaine.colonne.Entree", u"Entrée"};
const TResourceString rsColonneEntreeClasse{"domaine.colonne.EntreeClasse", u"Entrée classe"};
const TResourceString rsColonneEntreeClasseSurGroupe{"domaine.colonne.EntreeClasseSurGroupe",
                                                     u"Entrée classe / groupe"};
const TResourceString rsColonneEntreeGroupe{"domaine.colonne.EntreeGroupe", u"Entrée groupe"};
const TResourceString rsColonneEntreprise{"domaine.colonne.Entreprise", u"Entreprise"};
const TResourceString rsColonneEqui{"domaine.colonne.Equi", u"Équi."};
const TResourceString rsColonneEquiLong{"domaine.colonne.EquiLong", u"Équi. long"};
const TResourceString rsColonneEquivalence{"domaine.colonne.Equivalence", u"Équivalence"};
const TResourceString rsColonneEquivalenceLongue{"domaine.colonne.EquivalenceLongue", u"Équivalence longue"};
const TResourceString rsColonneEspPar{"domaine.colonne.EspPar", u"Esp. par."};
const TResourceString rsColonneEspaceParents{"domaine.colonne.EspaceParents", u"Espace Parents"};
const TResourceString rsColonneEtabPrec{"domaine.colonne.EtabPrec", u"Étab. préc."};
const TResourceString rsColonneEtablissementPrecedent{"domaine.colonne.EtablissementPrecedent",
                                                      u"Établissement précédent"};
const TResourceString rsColonneEtat{"domaine.colonne.Etat", u"État"};
const TResourceString rsColonneEtatLiveEdu{"domaine.colonne.EtatLiveEdu", u"État LiveEdu"};
const TResourceString rsColonneExam{"domaine.colonne.Exam", u"Exam."};
const TResourceString rsColonneExamenScolaire{"domaine.colonne.ExamenScolaire", u"Examen scolaire"};
const TResourceString rsColonneFac{"domaine.colonne.Fac", u"Fac."};
const TResourceString rsColonneFacultatif{"domaine.colonne.Facultatif", u"Facultatif"};
const TResourceString rsColonneFam{"domaine.colonne.Fam", u"Fam."};
const TResourceString rsColonneFamille{"domaine.colonne.Famille", u"Famille"};
const TResourceString rsColonneFax{"domaine.colonne.Fax", u"Fax"};
const TResourceString rsColonneFaxDuMaitreDeStage{"domaine.colonne.FaxDuMaitreDeStage", u"Fax du maître de stage"};
const TResourceString rsColonneFaxDuResponsable{"domaine.colonne.FaxDuResponsable", u"Fax du responsable"};
const TResourceString rsColonneFaxMaitre{"domaine.colonne.FaxMaitre", u"Fax maître"};
const TResourceString rsColonneFaxResp{"domaine.colonne.FaxResp", u"Fax resp."};
const TResourceString rsColonneFct{"domaine.colonne.Fct", u"Fct"};
const TResourceString rsColonneFctResp{"domaine.colonne.FctResp", u"Fct resp."};
const TResourceString rsColonneFil{"domaine.colonne.Fil", u"Fil."};
const TResourceString rsColonneFiliere{"domaine.colonne.Filiere", u"Filière"};
const TResourceString rsColonneFonction{"domaine.colonne.Fonction", u"Fonction"};
const TResourceString rsColonneFonctionDuResponsable{"domaine.colonne.FonctionDuResponsable",
                                                     u"Fonction du responsable"};
const TResourceString rsColonneForm{"domaine.colonne.Form", u"Form."};
const TResourceString rsColonneFormation{"domaine.colonne.Formation", u"Formation"};
const TResourceString rsColonneGroupe{"domaine.colonne.Groupe", u"Groupe"};
const TResourceString rsColonneGroupes{"domaine.colonne.Groupes", u"Groupes"};
const TResourceString rsColonneGrp{"domaine.colonne.Grp", u"Grp."};
const TResourceString rsColonneH{"domaine.colonne.H", u"H."};
const TResourceString rsColonneHEtab{"domaine.colonne.HEtab", u"H. étab."};
const TResourceString rsColonneHSurD{"domaine.colonne.HSurD", u"H/D"};
const TResourceString rsColonneHeb{"domaine.colonne.Heb", u"Héb."};
const TResourceString rsColonneHebergement{"domaine.colonne.Hebergement", u"Hébergement"};
const TResourceString rsColonneHeure{"domaine.colonne.Heure", u"Heure"};
const TResourceString rsColonneHeureProgrammee{"domaine.colonne.HeureProgrammee", u"Heure programmée"};
const TResourceString rsColonneHeures{"domaine.colonne.Heures", u"Heures"};
const TResourceString rsColonneHeuresSurDuree{"domaine.colonne.HeuresSurDuree", u"Heures/Durée"};
const TResourceString rsColonneHorsEtablissement{"domaine.colonne.HorsEtablissement", u"Hors établissement"};
const TResourceString rsColonneId{"domaine.colonne.Id", u"Id."};
const TResourceString rsColonneIdCAS{"domaine.colonne.IdCAS", u"Id. CAS"};
const TResourceString rsColonneIdENT{"domaine.colonne.IdENT", u"Id. ENT"};
const TResourceString rsColonneIdentifiantCAS{"domaine.colonne.IdentifiantCAS", u"Identifiant CAS"};
const TResourceString rsColonneIdentifiantDeConnexion{"domaine.colonne.IdentifiantDeConnexion",
                                                      u"Identifiant de connexion"};
const TResourceString rsColonneIdentifiantENT{"domaine.colonne.IdentifiantENT", u"Identifiant ENT"};
const TResourceString rsColonneImp{"domaine.colonne.Imp", u"Imp."};
const TResourceString rsColonneImporte{"domaine.colonne.Importe", u"Importé"};
const TResourceString rsColonneIndicatif{"domaine.colonne.Indicatif", u"Indicatif"};
const TResourceString rsColonneInterr{"domaine.colonne.Interr", u"Interr."};
const TResourceString rsColonneIssueInterv{"domaine.colonne.IssueInterv", u"Issue interv."};
const TResourceString rsColonneIssueIntervention{"domaine.colonne.IssueIntervention", u"Issue intervention"};
const TResourceString rsColonneJeuDeCoefficients{"domaine.colonne.JeuDeCoefficients", u"Jeu de coefficients"};
const TResourceString rsColonneLVE{"domaine.colonne.LVE", u"LVE"};
const TResourceString rsColonneLangueVivanteEtrangere{"domaine.colonne.LangueVivanteEtrangere",
                                                      u"Langue Vivante étrangère"};
const TResourceString rsColonneLibLong{"domaine.colonne.LibLong", u"Lib. long"};
const TResourceString rsColonneLibelle{"domaine.colonne.Libelle", u"Libellé"};
const TResourceString rsColonneLibelleLong{"domaine.colonne.LibelleLong", u"Libellé long"};
const TResourceString rsColonneLieu{"domaine.colonne.Lieu", u"Lieu"};
const TResourceString rsColonneLieuDeNaissance{"domaine.colonne.LieuDeNaissance", u"Lieu de naissance"};
const TResourceString rsColonneLieuNais{"domaine.colonne.LieuNais", u"Lieu nais."};
const TResourceString rsColonneM{"domaine.colonne.M", u"M"};
const TResourceString rsColonneMDP{"domaine.colonne.MDP", u"MDP "};
const TResourceString rsColonneMDPTes{"domaine.colonne.MDPTes", u"MDP Tes."};
const TResourceString rsColonneMaitre{"domaine.colonne.Maitre", u"Maître"};
const TResourceString rsColonneMaitreDeStage{"domaine.colonne.MaitreDeStage", u"Maître de stage"};
const TResourceString rsColonneMajeur{"domaine.colonne.Majeur", u"Majeur"};
const TResourceString rsColonneMaquetteDuBulletin{"domaine.colonne.MaquetteDuBulletin", u"Maquette du bulletin"};
const TResourceString rsColonneMaquetteDuReleve{"domaine.colonne.MaquetteDuReleve", u"Maquette du relevé"};
const TResourceString rsColonneMat{"domaine.colonne.Mat", u"Mat."};
const TResourceString rsColonneMatiere{"domaine.colonne.Matiere", u"Matière"};
const TResourceString rsColonneMatiereDeSpecialite{"domaine.colonne.MatiereDeSpecialite", u"Matière de spécialité"};
const TResourceString rsColonneMed{"domaine.colonne.Med", u"Méd."};
const TResourceString rsColonneMetier{"domaine.colonne.Metier", u"Métier"};
const TResourceString rsColonneMetierEntreprise{"domaine.colonne.MetierEntreprise", u"Métier Entreprise"};
const TResourceString rsColonneMotDePasse{"domaine.colonne.MotDePasse", u"Mot de passe"};
const TResourceString rsColonneMotDePasseLiveEdu{"domaine.colonne.MotDePasseLiveEdu", u"Mot de passe LiveEdu"};
const TResourceString rsColonneMotDePasseTessarin{"domaine.colonne.MotDePasseTessarin", u"Mot de passe Tessarin"};
const TResourceString rsColonneMotif{"domaine.colonne.Motif", u"Motif"};
const TResourceString rsColonneMoy{"domaine.colonne.Moy", u"Moy."};
const TResourceString rsColonneMoyenne{"domaine.colonne.Moyenne", u"Moyenne"};
const TResourceString rsColonneNUMEN{"domaine.colonne.NUMEN", u"NUMEN"};
const TResourceString rsColonneNat{"domaine.colonne.Nat", u"Nat."};
const TResourceString rsColonneNationalite{"domaine.colonne.Nationalite", u"Nationalité"};
const TResourceString rsColonneNbRet{"domaine.colonne.NbRet", u"Nb ret."};
const TResourceString rsColonneNeELe{"domaine.colonne.NeELe", u"Né(e) le"};
const TResourceString rsColonneNeLe{"domaine.colonne.NeLe", u"Né le"};
const TResourceString rsColonneNiv{"domaine.colonne.Niv", u"Niv."};
const TResourceString rsColonneNiveau{"domaine.colonne.Niveau", u"Niveau"};
const TResourceString rsColonneNoNat{"domaine.colonne.NoNat", u"N° nat."};
const TResourceString rsColonneNoSIRET{"domaine.colonne.NoSIRET", u"N° SIRET"};
const TResourceString rsColonneNoURSSAF{"domaine.colonne.NoURSSAF", u"N° URSSAF"};
const TResourceString rsColonneNom{"domaine.colonne.Nom", u"Nom"};
const TResourceString rsColonneNomDeLEleve{"domaine.colonne.NomDeLEleve", u"Nom de l'élève"};
const TResourceString rsColonneNomDuResponsable{"domaine.colonne.NomDuResponsable", u"Nom du responsable"};
const TResourceString rsColonneNomResp{"domaine.colonne.NomResp", u"Nom resp."};
const TResourceString rsColonneNombreDAbsences{"domaine.colonne.NombreDAbsences", u"Nombre d'absences"};
const TResourceString rsColonneNombreDeRetards{"domaine.colonne.NombreDeRetards", u"Nombre de retards"};
const TResourceString rsColonneNotation{"domaine.colonne.Notation", u"Notation"};
const TResourceString rsColonneNote{"domaine.colonne.Note", u"Note"};
const TResourceString rsColonneNoteLaPlusBasse{"domaine.colonne.NoteLaPlusBasse", u"Note la plus basse"};
const TResourceString rsColonneNoteLaPlusHaute{"domaine.colonne.NoteLaPlusHaute", u"Note la plus haute"};
const TResourceString rsColonneNoteMediane{"domaine.colonne.NoteMediane", u"Note médiane"};
const TResourceString rsColonneNoteMoins{"domaine.colonne.NoteMoins", u"Note -"};
const TResourceString rsColonneNotePlus{"domaine.colonne.NotePlus", u"Note +"};
const TResourceString rsColonneNumeroNational{"domaine.colonne.NumeroNational", u"Numéro national"};
const TResourceString rsColonneOpt{"domaine.colonne.Opt", u"Opt."};
const TResourceString rsColonneOpt1{"domaine.colonne.Opt1", u"Opt.1"};
const TResourceString rsColonneOpt2{"domaine.colonne.Opt2", u"Opt.2"};
const TResourceString rsColonneOpt3{"domaine.colonne.Opt3", u"Opt.3"};
const TResourceString rsColonneOpt4{"domaine.colonne.Opt4", u"Opt.4"};
const TResourceString rsColonneOpt5{"domaine.colonne.Opt5", u"Opt.5"};
const TResourceString rsColonneOpt6{"domaine.colonne.Opt6", u"Opt.6"};
const TResourceString rsColonneOption1{"domaine.colonne.Option1", u"Option 1"};
const TResourceString rsColonneOption2{"domaine.colonne.Option2", u"Option 2"};
const TResourceString rsColonneOption3{"domaine.colonne.Option3", u"Option 3"};
const TResourceString rsColonneOption4{"domaine.colonne.Option4", u"Option 4"};
const TResourceString rsColonneOption5{"domaine.colonne.Option5", u"Option 5"};
const TResourceString rsColonneOption6{"domaine.colonne.Option6", u"Option 6"};
const TResourceString rsColonneOptions{"domaine.colonne.Options", u"Options"};
const TResourceString rsColonneOr{"domaine.colonne.Or", u"Or."};
const TResourceString rsColonneOrientation{"domaine.colonne.Orientation", u"Orientation"};
const TResourceString rsColonneOrph{"domaine.colonne.Orph", u"Orph."};
const TResourceString rsColonneOrphelin{"domaine.colonne.Orphelin", u"Orphelin"};
const TResourceString rsColonneOuv{"domaine.colonne.Ouv", u"Ouv."};
const TResourceString rsColonneOuverture{"domaine.colonne.Ouverture", u"Ouverture"};
const TResourceString rsColonnePays{"domaine.colonne.Pays", u"Pays"};
const TResourceString rsColonnePaysEntreprise{"domaine.colonne.PaysEntreprise", u"Pays Entreprise"};
const TResourceString rsColonnePer{"domaine.colonne.Per", u"Pér."};
const TResourceString rsColonnePer2{"domaine.colonne.Per2", u"Pér. 2"};
const TResourceString rsColonnePerPrec{"domaine.colonne.PerPrec", u"Pér. préc."};
const TResourceString rsColonnePeriode{"domaine.colonne.Periode", u"Période"};
const TResourceString rsColonnePeriodePrecedente{"domaine.colonne.PeriodePrecedente", u"Période précédente"};
const TResourceString rsColonnePlusXx{"domaine.colonne.PlusXx", u"+xx"};
const TResourceString rsColonnePolice{"domaine.colonne.Police", u"Police"};
const TResourceString rsColonnePoliceDAssurance{"domaine.colonne.PoliceDAssurance", u"Police d'assurance"};
const TResourceString rsColonnePort{"domaine.colonne.Port", u"Port."};
const TResourceString rsColonnePortMaitre{"domaine.colonne.PortMaitre", u"Port. maître"};
const TResourceString rsColonnePortResp{"domaine.colonne.PortResp", u"Port. resp."};
const TResourceString rsColonnePortableDuMaitreDeStage{"domaine.colonne.PortableDuMaitreDeStage",
                                                       u"Portable du maître de stage"};
const TResourceString rsColonnePrefixeLieuCourt{"domaine.colonne.PrefixeLieuCourt", u"L."};
const TResourceString rsColonnePrefixeLieuLong{"domaine.colonne.PrefixeLieuLong", u"Lieu-"};
const TResourceString rsColonnePrefixeSiegeCourt{"domaine.colonne.PrefixeSiegeCourt", u"S."};
const TResourceString rsColonnePrefixeSiegeLong{"domaine.colonne.PrefixeSiegeLong", u"Siège-"};
const TResourceString rsColonnePren{"domaine.colonne.Pren", u"Prén."};
const TResourceString rsColonnePren2{"domaine.colonne.Pren2", u"Pren2."};
const TResourceString rsColonnePren3{"domaine.colonne.Pren3", u"Pren3."};
const TResourceString rsColonnePrenResp{"domaine.colonne.PrenResp", u"Prén. resp."};
const TResourceString rsColonnePrenom{"domaine.colonne.Prenom", u"Prénom"};
const TResourceString rsColonnePrenom2{"domaine.colonne.Prenom2", u"Prénom 2"};
const TResourceString rsColonnePrenom3{"domaine.colonne.Prenom3", u"Prénom 3"};
const TResourceString rsColonnePrenomDuResponsable{"domaine.colonne.PrenomDuResponsable", u"Prénom du responsable"};
const TResourceString rsColonnePrenoms{"domaine.colonne.Prenoms", u"Prénoms"};
const TResourceString rsColonnePrincipalDe{"domaine.colonne.PrincipalDe", u"Principal de"};
const TResourceString rsColonneProf{"domaine.colonne.Prof", u"Prof."};
const TResourceString rsColonneProfPrincipal{"domaine.colonne.ProfPrincipal", u"Prof. Principal"};
const TResourceString rsColonneProfesseur{"domaine.colonne.Professeur", u"Professeur"};
const TResourceString rsColonneProv{"domaine.colonne.Prov", u"Prov."};
const TResourceString rsColonneProvenance{"domaine.colonne.Provenance", u"Provenance"};
const TResourceString rsColonnePub{"domaine.colonne.Pub", u"Pub."};
const TResourceString rsColonnePublie{"domaine.colonne.Publie", u"Publié"};
const TResourceString rsColonnePun{"domaine.colonne.Pun", u"Pun."};
const TResourceString rsColonnePunition{"domaine.colonne.Punition", u"Punition"};
const TResourceString rsColonnePup{"domaine.colonne.Pup", u"Pup."};
const TResourceString rsColonnePupilleDeLaNation{"domaine.colonne.PupilleDeLaNation", u"Pupille de la nation"};
const TResourceString rsColonneR1Adr1{"domaine.colonne.R1Adr1", u"R1 Adr1."};
const TResourceString rsColonneR1Adr2{"domaine.colonne.R1Adr2", u"R1 Adr2."};
const TResourceString rsColonneR1Adr3{"domaine.colonne.R1Adr3", u"R1 Adr3."};
const TResourceString rsColonneR1Adr4{"domaine.colonne.R1Adr4", u"R1 Adr4."};
const TResourceString rsColonneR1Bur{"domaine.colonne.R1Bur", u"R1 Bur."};
const TResourceString rsColonneR1CP{"domaine.colonne.R1CP", u"R1 C.P."};
const TResourceString rsColonneR1Civ{"domaine.colonne.R1Civ", u"R1 Civ."};
const TResourceString rsColonneR1EMail{"domaine.colonne.R1EMail", u"R1 E-mail"};
const TResourceString rsColonneR1Id{"domaine.colonne.R1Id", u"R1 Id."};
const TResourceString rsColonneR1IdENT{"domaine.colonne.R1IdENT", u"R1 Id. ENT"};
const TResourceString rsColonneR1MDP{"domaine.colonne.R1MDP", u"R1 MDP"};
const TResourceString rsColonneR1Nom{"domaine.colonne.R1Nom", u"R1 Nom"};
const TResourceString rsColonneR1Pays{"domaine.colonne.R1Pays", u"R1 Pays"};
const TResourceString rsColonneR1Port{"domaine.colonne.R1Port", u"R1 Port."};
const TResourceString rsColonneR1Pren{"domaine.colonne.R1Pren", u"R1 Prén."};
const TResourceString rsColonneR1Tel{"domaine.colonne.R1Tel", u"R1 Tél."};
const TResourceString rsColonneR1Ville{"domaine.colonne.R1Ville", u"R1 Ville"};
const TResourceString rsColonneR2Adr1{"domaine.colonne.R2Adr1", u"R2 Adr1."};
const TResourceString rsColonneR2Adr2{"domaine.colonne.R2Adr2", u"R2 Adr2."};
const TResourceString rsColonneR2Adr3{"domaine.colonne.R2Adr3", u"R2 Adr3."};
const TResourceString rsColonneR2Adr4{"domaine.colonne.R2Adr4", u"R2 Adr4."};
const TResourceString rsColonneR2Bur{"domaine.colonne.R2Bur", u"R2 Bur."};
const TResourceString rsColonneR2CP{"domaine.colonne.R2CP", u"R2 C.P."};
const TResourceString rsColonneR2Civ{"domaine.colonne.R2Civ", u"R2 Civ."};
const TResourceString rsColonneR2EMail{"domaine.colonne.R2EMail", u"R2 E-mail"};
const TResourceString rsColonneR2Id{"domaine.colonne.R2Id", u"R2 Id."};
const TResourceString rsColonneR2IdENT{"domaine.colonne.R2IdENT", u"R2 Id. ENT"};
const TResourceString rsColonneR2MDP{"domaine.colonne.R2MDP", u"R2 MDP"};
const TResourceString rsColonneR2Nom{"domaine.colonne.R2Nom", u"R2 Nom"};
const TResourceString rsColonneR2Pays{"domaine.colonne.R2Pays", u"R2 Pays"};
const TResourceString rsColonneR2Port{"domaine.colonne.R2Port", u"R2 Port."};
const TResourceString rsColonneR2Pren{"domaine.colonne.R2Pren", u"R2 Prén."};
const TResourceString rsColonneR2Tel{"domaine.colonne.R2Tel", u"R2 Tél."};
const TResourceString rsColonneR2Ville{"domaine.colonne.R2Ville", u"R2 Ville"};
const TResourceString rsColonneRSociale{"domaine.colonne.RSociale", u"R.Sociale"};
const TResourceString rsColonneRaisonDeSante{"domaine.colonne.RaisonDeSante", u"Raison de santé"};
const TResourceString rsColonneRaisonSociale{"domaine.colonne.RaisonSociale", u"Raison Sociale"};
const TResourceString rsColonneReal{"domaine.colonne.Real", u"Réal."};
const TResourceString rsColonneRealisee{"domaine.colonne.Realisee", u"Réalisée"};
const TResourceString rsColonneRec{"domaine.colonne.Rec", u"Rec."};
const TResourceString rsColonneRecevable{"domaine.colonne.Recevable", u"Recevable"};
const TResourceString rsColonneRed{"domaine.colonne.Red", u"Red."};
const TResourceString rsColonneRedoublant{"domaine.colonne.Redoublant", u"Redoublant"};
const TResourceString rsColonneRef{"domaine.colonne.Ref", u"Réf."};
const TResourceString rsColonneReferent{"domaine.colonne.Referent", u"Référent"};
const TResourceString rsColonneReg{"domaine.colonne.Reg", u"Rég."};
const TResourceString rsColonneRegime{"domaine.colonne.Regime", u"Régime"};
const TResourceString rsColonneRegle{"domaine.colonne.Regle", u"Réglé"};
const TResourceString rsColonneReleve{"domaine.colonne.Releve", u"Relevé"};
const TResourceString rsColonneRep{"domaine.colonne.Rep", u"Rep."};
const TResourceString rsColonneReportee{"domaine.colonne.Reportee", u"Reportée"};
const TResourceString rsColonneResp{"domaine.colonne.Resp", u"Resp."};
const TResourceString rsColonneRespCl{"domaine.colonne.RespCl", u"Resp. cl."};
const TResourceString rsColonneResponsable{"domaine.colonne.Responsable", u"Responsable"};
const TResourceString rsColonneResponsable1Adresse1{"domaine.colonne.Responsable1Adresse1",
                                                    u"Responsable 1 : adresse 1"};
const TResourceString rsColonneResponsable1Adresse2{"domaine.colonne.Responsable1Adresse2",
                                                    u"Responsable 1 : adresse 2"};
const TResourceString rsColonneResponsable1Adresse3{"domaine.colonne.Responsable1Adresse3",
                                                    u"Responsable 1 : adresse 3"};
const TResourceString rsColonneResponsable1Adresse4{"domaine.colonne.Responsable1Adresse4",
                                                    u"Responsable 1 : adresse 4"};
const TResourceString rsColonneResponsable1Civilite{"domaine.colonne.Responsable1Civilite",
                                                    u"Responsable 1 : civilité"};
const TResourceString rsColonneResponsable1CodePostal{"domaine.colonne.Responsable1CodePostal",
                                                      u"Responsable 1 : code postal"};
const TResourceString rsColonneResponsable1EMail{"domaine.colonne.Responsable1EMail", u"Responsable 1 : e-mail"};
const TResourceString rsColonneResponsable1Identifiant{"domaine.colonne.Responsable1Identifiant",
                                                       u"Responsable 1 : identifiant"};
const TResourceString rsColonneResponsable1IdentifiantENT{"domaine.colonne.Responsable1IdentifiantENT",
                                                          u"Responsable 1 : identifiant ENT"};
const TResourceString rsColonneResponsable1MotDePasse{"domaine.colonne.Responsable1MotDePasse",
                                                      u"Responsable 1 : mot de passe"};
const TResourceString rsColonneResponsable1Nom{"domaine.colonne.Responsable1Nom", u"Responsable 1 : nom"};
const TResourceString rsColonneResponsable1Pays{"domaine.colonne.Responsable1Pays", u"Responsable 1 : pays"};
const TResourceString rsColonneResponsable1Prenom{"domaine.colonne.Responsable1Prenom", u"Responsable 1 : prénom"};
const TResourceString rsColonneResponsable1TelephoneBureau{"domaine.colonne.Responsable1TelephoneBureau",
                                                           u"Responsable 1 : téléphone bureau"};
const TResourceString rsColonneResponsable1TelephoneFixe{"domaine.colonne.Responsable1TelephoneFixe",
                                                         u"Responsable 1 : téléphone fixe"};
const TResourceString rsColonneResponsable1TelephonePortable{"domaine.colonne.Responsable1TelephonePortable",
                                                             u"Responsable 1 : téléphone portable"};
const TResourceString rsColonneResponsable1Ville{"domaine.colonne.Responsable1Ville", u"Responsable 1 : ville"};
const TResourceString rsColonneResponsable2Adresse1{"domaine.colonne.Responsable2Adresse1",
                                                    u"Responsable 2 : adresse 1"};
const TResourceString rsColonneResponsable2Adresse2{"domaine.colonne.Responsable2Adresse2",
                                                    u"Responsable 2 : adresse 2"};
const TResourceString rsColonneResponsable2Adresse3{"domaine.colonne.Responsable2Adresse3",
                                                    u"Responsable 2 : adresse 3"};
const TResourceString rsColonneResponsable2Adresse4{"domaine.colonne.Responsable2Adresse4",
                                                    u"Responsable 2 : adresse 4"};
const TResourceString rsColonneResponsable2Civilite{"domaine.colonne.Responsable2Civilite",
                                                    u"Responsable 2 : civilité"};
const TResourceString rsColonneResponsable2CodePostal{"domaine.colonne.Responsable2CodePostal",
                                                      u"Responsable 2 : code postal"};
const TResourceString rsColonneResponsable2EMail{"domaine.colonne.Responsable2EMail", u"Responsable 2 : e-mail"};
const TResourceString rsColonneResponsable2Identifiant{"domaine.colonne.Responsable2Identifiant",
                                                       u"Responsable 2 : identifiant"};
const TResourceString rsColonneResponsable2IdentifiantENT{"domaine.colonne.Responsable2IdentifiantENT",
                                                          u"Responsable 2 : identifiant ENT"};
const TResourceString rsColonneResponsable2MotDePasse{"domaine.colonne.Responsable2MotDePasse",
                                                      u"Responsable 2 : mot de passe"};
const TResourceString rsColonneResponsable2Nom{"domaine.colonne.Responsable2Nom", u"Responsable 2 : nom"};
const TResourceString rsColonneResponsable2Pays{"domaine.colonne.Responsable2Pays", u"Responsable 2 : pays"};
const TResourceString rsColonneResponsable2Prenom{"domaine.colonne.Responsable2Prenom", u"Responsable 2 : prénom"};
const TResourceString rsColonneResponsable2TelephoneBureau{"domaine.colonne.Responsable2TelephoneBureau",
                                                           u"Responsable 2 : téléphone bureau"};
const TResourceString rsColonneResponsable2TelephoneFixe{"domaine.colonne.Responsable2TelephoneFixe",
                                                         u"Responsable 2 : téléphone fixe"};
const TResourceString rsColonneResponsable2TelephonePortable{"domaine.colonne.Responsable2TelephonePortable",
                                                             u"Responsable 2 : téléphone portable"};
const TResourceString rsColonneResponsable2Ville{"domaine.colonne.Responsable2Ville", u"Responsable 2 : ville"};
const TResourceString rsColonneResponsableDeClasses{"domaine.colonne.ResponsableDeClasses", u"Responsable de classes"};
const TResourceString rsColonneRet{"domaine.colonne.Ret", u"Ret."};
const TResourceString rsColonneS{"domaine.colonne.S", u"S"};
const TResourceString rsColonneSIRET{"domaine.colonne.SIRET", u"SIRET"};
const TResourceString rsColonneSMS{"domaine.colonne.SMS", u"SMS"};
const TResourceString rsColonneSMSAutorises{"domaine.colonne.SMSAutorises", u"SMS autorisés"};
const TResourceString rsColonneSMat{"domaine.colonne.SMat", u"S-Mat."};
const TResourceString rsColonneSanct{"domaine.colonne.Sanct", u"Sanct."};
const TResourceString rsColonneSanction{"domaine.colonne.Sanction", u"Sanction"};
const TResourceString rsColonneSante{"domaine.colonne.Sante", u"Santé"};
const TResourceString rsColonneSecondePeriode{"domaine.colonne.SecondePeriode", u"Seconde période"};
const TResourceString rsColonneSexe{"domaine.colonne.Sexe", u"Sexe"};
const TResourceString rsColonneSit{"domaine.colonne.Sit", u"Sit."};
const TResourceString rsColonneSituation{"domaine.colonne.Situation", u"Situation"};
const TResourceString rsColonneSort{"domaine.colonne.Sort", u"Sort."};
const TResourceString rsColonneSortie{"domaine.colonne.Sortie", u"Sortie"};
const TResourceString rsColonneSortieClasse{"domaine.colonne.SortieClasse", u"Sortie classe"};
const TResourceString rsColonneSortieClasseSurGroupe{"domaine.colonne.SortieClasseSurGroupe",
                                                     u"Sortie classe / groupe"};
const TResourceString rsColonneSortieGroupe{"domaine.colonne.SortieGroupe", u"Sortie groupe"};
const TResourceString rsColonneSousMatiere{"domaine.colonne.SousMatiere", u"Sous-matière"};
const TResourceString rsColonneSpe{"domaine.colonne.Spe", u"Spé"};
const TResourceString rsColonneStag{"domaine.colonne.Stag", u"Stag."};
const TResourceString rsColonneStagiaire{"domaine.colonne.Stagiaire", u"Stagiaire"};
const TResourceString rsColonneStat{"domaine.colonne.Stat", u"Stat."};
const TResourceString rsColonneStatut{"domaine.colonne.Statut", u"Statut"};
const TResourceString rsColonneSuiteResponsables{"domaine.colonne.SuiteResponsables", u"Responsables"};
const TResourceString rsColonneSujet{"domaine.colonne.Sujet", u"Sujet"};
const TResourceString rsColonneSujetDuStage{"domaine.colonne.SujetDuStage", u"Sujet du stage"};
const TResourceString rsColonneSurv{"domaine.colonne.Surv", u"Surv."};
const TResourceString rsColonneSurveillant{"domaine.colonne.Surveillant", u"Surveillant"};
const TResourceString rsColonneSympt{"domaine.colonne.Sympt", u"Sympt."};
const TResourceString rsColonneSymptome{"domaine.colonne.Symptome", u"Symptôme"};
const TResourceString rsColonneTAF{"domaine.colonne.TAF", u"TAF"};
const TResourceString rsColonneTauxDAbsenteisme{"domaine.colonne.TauxDAbsenteisme", u"Taux d'absentéisme"};
const TResourceString rsColonneTel{"domaine.colonne.Tel", u"Tél."};
const TResourceString rsColonneTelMaitre{"domaine.colonne.TelMaitre", u"Tél. maître"};
const TResourceString rsColonneTelResp{"domaine.colonne.TelResp", u"Tél. resp."};
const TResourceString rsColonneTelephone{"domaine.colonne.Telephone", u"Téléphone"};
const TResourceString rsColonneTelephoneBureau{"domaine.colonne.TelephoneBureau", u"Téléphone bureau"};
const TResourceString rsColonneTelephoneDuMaitreDeStage{"domaine.colonne.TelephoneDuMaitreDeStage",
                                                        u"Téléphone du maître de stage"};
const TResourceString rsColonneTelephoneFixe{"domaine.colonne.TelephoneFixe", u"Téléphone fixe"};
const TResourceString rsColonneTelephoneFixeDuResponsable{"domaine.colonne.TelephoneFixeDuResponsable",
                                                          u"Téléphone fixe du responsable"};
const TResourceString rsColonneTelephonePortable{"domaine.colonne.TelephonePortable", u"Téléphone portable"};
const TResourceString rsColonneTelephonePortableDuResponsable{"domaine.colonne.TelephonePortableDuResponsable",
                                                              u"Téléphone portable du responsable"};
const TResourceString rsColonneTravailAFaire{"domaine.colonne.TravailAFaire", u"Travail à faire"};
const TResourceString rsColonneTxAbs{"domaine.colonne.TxAbs", u"Tx abs."};
const TResourceString rsColonneTypeInterv{"domaine.colonne.TypeInterv", u"Type Interv."};
const TResourceString rsColonneTypeIntervention{"domaine.colonne.TypeIntervention", u"Type intervention"};
const TResourceString rsColonneURSSAF{"domaine.colonne.URSSAF", u"URSSAF"};
const TResourceString rsColonneVille{"domaine.colonne.Ville", u"Ville"};
const TResourceString rsColonneVilleEntreprise{"domaine.colonne.VilleEntreprise", u"Ville Entreprise"};
