#include "ui/kit/RessourcesKit.h"

const TResourceString rsArgumentHorsLimites{"kit.ArgumentHorsLimites", u"Argument hors limites"};
const TResourceString rsImageIllisible{"kit.ImageIllisible", u"Image \"%s\" illisible (%s) : image vide à la place"};
const TResourceString rsDonneesImageInvalides{"kit.DonneesImageInvalides", u"données %s invalides"};
const TResourceString rsImageIntrouvable{"kit.ImageIntrouvable", u"Image \"%s\" introuvable : image vide à la place"};
const TResourceString rsAffichageTitre{"kit.AffichageTitre", u"Affichage"};
const TResourceString rsAffichagePerdu{"kit.AffichagePerdu",
                                       u"Connexion à l'affichage perdue (%s) : arrêt de l'application"};
const TResourceString rsAffichageOuvert{"kit.AffichageOuvert", u"Fenêtres ouvertes sur l'affichage %s"};
const TResourceString rsClasseNonFiche{"kit.ClasseNonFiche", u"La classe %s ne crée pas une fiche"};
// BoutonsDialogue
const TResourceString rsBoutonOui{"kit.BoutonOui", u"&Oui"};
const TResourceString rsBoutonOuiPourTous{"kit.BoutonOuiPourTous", u"Oui pour tous"};
const TResourceString rsBoutonNon{"kit.BoutonNon", u"&Non"};
const TResourceString rsBoutonNonPourTous{"kit.BoutonNonPourTous", u"Non pour tous"};
const TResourceString rsBoutonAnnuler{"kit.BoutonAnnuler", u"&Annuler"};
const TResourceString rsBoutonValider{"kit.BoutonValider", u"&Valider"};
const TResourceString rsBoutonReessayer{"kit.BoutonReessayer", u"&Réessayer"};
const TResourceString rsBoutonFermer{"kit.BoutonFermer", u"&Fermer"};
const TResourceString rsBoutonCreer{"kit.BoutonCreer", u"&Créer"};
const TResourceString rsBoutonInterrompre{"kit.BoutonInterrompre", u"&Interrompre"};
const TResourceString rsBoutonExporter{"kit.BoutonExporter", u"&Exporter"};
// MKSkinMemo: the items of the memo's context menu.
const TResourceString rsMemoAnnuler{"kit.MemoAnnuler", u"Annuler"};
const TResourceString rsMemoCouper{"kit.MemoCouper", u"Couper"};
const TResourceString rsMemoCopier{"kit.MemoCopier", u"Copier"};
const TResourceString rsMemoColler{"kit.MemoColler", u"Coller"};
const TResourceString rsMemoSupprimer{"kit.MemoSupprimer", u"Supprimer"};
const TResourceString rsMemoSelectionnerTout{"kit.MemoSelectionnerTout", u"Sélectionner tout"};
// MKEcranPatience
const TResourceString rsPatienceTitre{"kit.PatienceTitre", u"Patientez"};
const TResourceString rsPatienceTexte{"kit.PatienceTexte", u"Chargement..."};
const TResourceString rsPatienceBouton{"kit.PatienceBouton", u"  Interrompre"};
const TResourceString rsPatiencePourcent{"kit.PatiencePourcent", u"0%"};
const TResourceString rsPatienceFinTraitement{"kit.PatienceFinTraitement", u"Fin de traitement"};
// AffichageResultat
const TResourceString rsResultatDetail{"kit.ResultatDetail", u"Détail :"};
// InstanceUnique
const TResourceString rsInstanceTitre{"kit.InstanceTitre", u"Instance unique"};
const TResourceString rsInstanceAppelImpossible{
    "kit.InstanceAppelImpossible",
    u"Une autre copie de l'application ne pourra pas faire apparaître celle-ci : %s"};
// MKMerePatience: the texts of the progress windows.
const TResourceString rsPatienceTraitementEnCours{"kit.PatienceTraitementEnCours", u"Traitement en cours ..."};
const TResourceString rsPatienceVeuillezPatienter{"kit.PatienceVeuillezPatienter", u"Veuillez patienter."};
const TResourceString rsPatienceInutilise{"kit.PatienceInutilise", u"Inutilisé"};
// The start of the program, while its windows are made.
const TResourceString rsPatienceChargementEnCours{"kit.PatienceChargementEnCours", u"Chargement en cours ..."};

// MKMessages: the captions of the information and confirmation boxes.
const TResourceString rsMessageInformation{"kit.MessageInformation", u"Information"};
const TResourceString rsMessageConfirmation{"kit.MessageConfirmation", u"Confirmation"};

// QeLStringList: the list grid's delete command.
const TResourceString rsListeSupprimer{"kit.ListeSupprimer", u"Supprimer"};

// DialoguesFichier: the texts of the file dialogs.
const TResourceString rsDialogueRegarderDans{"kit.DialogueRegarderDans", u"Regarder dans :"};
const TResourceString rsDialogueNomFichier{"kit.DialogueNomFichier", u"Nom du fichier :"};
const TResourceString rsDialogueTypeFichier{"kit.DialogueTypeFichier", u"Type :"};
const TResourceString rsDialogueOuvrir{"kit.DialogueOuvrir", u"&Ouvrir"};
const TResourceString rsDialogueEnregistrer{"kit.DialogueEnregistrer", u"&Enregistrer"};
const TResourceString rsDialogueAnnuler{"kit.DialogueAnnuler", u"Annuler"};
const TResourceString rsDialogueCreerFichier{"kit.DialogueCreerFichier",
                                             u"%s\r\nCe fichier n'existe pas.\r\nVoulez-vous le créer ?"};
// VclDlgs: the program's own file, folder and zip dialogs.
const TResourceString rsVclDlgsNePasToucher{"kit.VclDlgsNePasToucher", u"NE PAS TOUCHER"};
const TResourceString rsVclDlgsFiltreBidon{"kit.VclDlgsFiltreBidon",
                                           u"Fichiers bidon (*.zzz123456789)|*.zzz123456789"};
const TResourceString rsVclDlgsParametres{"kit.VclDlgsParametres", u"Paramètres"};
const TResourceString rsVclDlgsParametre{"kit.VclDlgsParametre", u"Parametre "};
const TResourceString rsVclDlgsBaseACompacter{"kit.VclDlgsBaseACompacter", u"Base à compacter"};
const TResourceString rsVclDlgsParcourir{"kit.VclDlgsParcourir", u"Parcourir"};
const TResourceString rsVclDlgsOptionsDeCompactage{"kit.VclDlgsOptionsDeCompactage", u"Options de compactage"};
const TResourceString rsVclDlgsAvecLesPhotos{"kit.VclDlgsAvecLesPhotos", u"Avec les photos"};
const TResourceString rsVclDlgsAvecLesLettresTypes{"kit.VclDlgsAvecLesLettresTypes", u"Avec les lettres types"};
const TResourceString rsVclDlgsAvecLesCourriersArchives{"kit.VclDlgsAvecLesCourriersArchives",
                                                        u"Avec les courriers archivés"};
const TResourceString rsVclDlgsAvecLesDocumentsJoints{"kit.VclDlgsAvecLesDocumentsJoints",
                                                      u"Avec les documents joints"};
// IHMGestionFichierAppGraphique: the windowed file-management service.
const TResourceString rsGestionFichierNouvelleBaseSous{"kit.GestionFichierNouvelleBaseSous",
                                                       u"Enregistrer la nouvelle base sous"};
const TResourceString rsGestionFichierRemplacer{"kit.GestionFichierRemplacer",
                                                u"Le fichier existe déjà, voulez-vous le remplacer ?"};

// FicheParametrageMorvane: the options editor's texts.
const TResourceString rsParametrageTitre{"kit.ParametrageTitre", u"Configuration"};
const TResourceString rsParametrageValeursParDefaut{"kit.ParametrageValeursParDefaut",
                                                    u"Réinitialiser les valeurs par defaut"};
const TResourceString rsParametrageSauvegarder{"kit.ParametrageSauvegarder", u"Sauvegarder"};
const TResourceString rsParametrageSauvegarderBulle{"kit.ParametrageSauvegarderBulle", u"Sauvegarder les options"};
const TResourceString rsParametrageSupprimerSauvegarde{"kit.ParametrageSupprimerSauvegarde", u"Supprimer sauvegarde"};
const TResourceString rsParametrageOk{"kit.ParametrageOk", u"Ok"};
const TResourceString rsParametrageFermer{"kit.ParametrageFermer", u"Fermer"};
const TResourceString rsParametrageAnnuler{"kit.ParametrageAnnuler", u"Annuler"};
const TResourceString rsParametrageExemple{"kit.ParametrageExemple", u"Exemple"};
const TResourceString rsParametrageValeurParDefaut{"kit.ParametrageValeurParDefaut", u"Valeur par défaut"};
const TResourceString rsParametrageColonneIdentifiant{"kit.ParametrageColonneIdentifiant", u"Identifiant"};
const TResourceString rsParametrageColonneDescription{"kit.ParametrageColonneDescription", u"Description"};
const TResourceString rsParametrageColonneType{"kit.ParametrageColonneType", u"Type"};
const TResourceString rsParametrageColonneValeur{"kit.ParametrageColonneValeur", u"Valeur"};
// The example options' names: their file name and the screen's caption.
const TResourceString rsParametrageNomTest{"kit.ParametrageNomTest", u"Test"};
const TResourceString rsParametrageJeuxDeTests{"kit.ParametrageJeuxDeTests", u"Jeux de tests"};

// FicheImpApercu / FicheImpApercuConfiguration: the print preview and its
// page selection.
const TResourceString rsApercuAvantImpression{"kit.ApercuAvantImpression", u"Aperçu avant impression"};
const TResourceString rsApercuAvantGeneration{"kit.ApercuAvantGeneration", u"Aperçu avant génération"};
const TResourceString rsApercuZoomPlus{"kit.ApercuZoomPlus", u"Zoom +"};
const TResourceString rsApercuZoomMoins{"kit.ApercuZoomMoins", u"Zoom -"};
const TResourceString rsApercuAjuster{"kit.ApercuAjuster", u"Ajuster"};
const TResourceString rsApercuAjusterLargeur{"kit.ApercuAjusterLargeur", u"Ajuster sur la largeur"};
const TResourceString rsApercuTailleReelle{"kit.ApercuTailleReelle", u"Taille réelle"};
const TResourceString rsApercuPremierePage{"kit.ApercuPremierePage", u"Première page"};
const TResourceString rsApercuPagePrecedente{"kit.ApercuPagePrecedente", u"Page précédente"};
const TResourceString rsApercuPageSuivante{"kit.ApercuPageSuivante", u"Page suivante"};
const TResourceString rsApercuDernierePage{"kit.ApercuDernierePage", u"Dernière page"};
const TResourceString rsApercuConfigurer{"kit.ApercuConfigurer", u"Configurer"};
const TResourceString rsApercuFermer{"kit.ApercuFermer", u"Fermer"};
const TResourceString rsApercuImprimer{"kit.ApercuImprimer", u"Imprimer"};
const TResourceString rsApercuImprimerMailer{"kit.ApercuImprimerMailer", u"Imprimer/Mailer"};
const TResourceString rsApercuGenerer{"kit.ApercuGenerer", u"Générer"};
const TResourceString rsApercuPage{"kit.ApercuPage", u"Page"};
const TResourceString rsApercuSur{"kit.ApercuSur", u"sur"};
const TResourceString rsApercuSaisieInvalide{"kit.ApercuSaisieInvalide", u"Saisie invalide"};
const TResourceString rsApercuNombreEntierAttendu{"kit.ApercuNombreEntierAttendu", u"Nombre entier attendu !"};
const TResourceString rsApercuPagesAImprimer{"kit.ApercuPagesAImprimer", u"Pages à imprimer"};
const TResourceString rsApercuSelectionDePages{"kit.ApercuSelectionDePages", u"Sélection de pages"};
const TResourceString rsApercuToutes{"kit.ApercuToutes", u"Toutes"};
const TResourceString rsApercuPageEnCours{"kit.ApercuPageEnCours", u"Page en cours"};
const TResourceString rsApercuNumero{"kit.ApercuNumero", u"n°"};
const TResourceString rsApercuPages{"kit.ApercuPages", u"Pages"};
const TResourceString rsApercuDe{"kit.ApercuDe", u"de"};
const TResourceString rsApercuA{"kit.ApercuA", u"à"};
const TResourceString rsApercuNombreDeCopies{"kit.ApercuNombreDeCopies", u"Nb. de copies"};
// Journal line of a page the engine would not render: the page, the reason.
const TResourceString rsApercuPageIllisible{"kit.ApercuPageIllisible", u"Aperçu : la page %d n'a pu être rendue (%s)"};

// MKSkinCadreEditeur: a rich text that cannot be read.
const TResourceString rsRTFIllisible{"kit.RTFIllisible", u"Texte RTF illisible (%s, octet %d) : rien n'est affiché"};
const TResourceString rsRTFPasRTF{"kit.RTFPasRTF", u"ce n'est pas du RTF"};
const TResourceString rsRTFTropLong{"kit.RTFTropLong", u"texte trop long"};
const TResourceString rsRTFTronque{"kit.RTFTronque", u"texte tronqué"};
const TResourceString rsRTFGroupeNonOuvert{"kit.RTFGroupeNonOuvert", u"accolade fermante sans groupe ouvert"};
const TResourceString rsRTFTropProfond{"kit.RTFTropProfond", u"groupes trop imbriqués"};
const TResourceString rsRTFControleInvalide{"kit.RTFControleInvalide", u"mot de contrôle invalide"};
const TResourceString rsRTFTropDElements{"kit.RTFTropDElements", u"trop de couleurs ou de champs"};
// MKCadreTraductionEditeur: a box description that cannot be read.
const TResourceString rsDescriptionIllisible{"kit.DescriptionIllisible",
                                             u"Description de boîte \"%s\" illisible (%s, ligne %d) : rien n'est affiché"};
const TResourceString rsDescriptionTropLongue{"kit.DescriptionTropLongue", u"description trop longue"};
const TResourceString rsDescriptionTronquee{"kit.DescriptionTronquee", u"description tronquée"};
const TResourceString rsDescriptionSyntaxe{"kit.DescriptionSyntaxe", u"syntaxe invalide"};
const TResourceString rsDescriptionTropProfonde{"kit.DescriptionTropProfonde", u"objets ou listes trop imbriqués"};
const TResourceString rsDescriptionTropDElements{"kit.DescriptionTropDElements", u"trop de propriétés ou d'éléments"};
const TResourceString rsDescriptionPropriete{"kit.DescriptionPropriete", u"propriété %s inconnue ou de valeur invalide"};
const TResourceString rsDescriptionClasse{"kit.DescriptionClasse", u"classe %s au lieu de TMKTraductionEditeur"};
