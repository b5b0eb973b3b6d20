#pragma once
// The texts of the window kit.
#include "platform/Ressources.h"

// The list's out-of-range error (a skin number outside the skin data).
extern const TResourceString rsArgumentHorsLimites;
// An image of the resources that could not be read: its key and the reason.
extern const TResourceString rsImageIllisible;
extern const TResourceString rsImageIntrouvable;
// Bytes that hold no picture of the format named.
extern const TResourceString rsDonneesImageInvalides;
// Windows: the display that could not be reached or was lost.
extern const TResourceString rsAffichageTitre;
extern const TResourceString rsAffichagePerdu;
extern const TResourceString rsAffichageOuvert;
// A form class that does not make a form.
extern const TResourceString rsClasseNonFiche;
// BoutonsDialogue: the captions of the dialogs' buttons.
extern const TResourceString rsBoutonOui;
extern const TResourceString rsBoutonOuiPourTous;
extern const TResourceString rsBoutonNon;
extern const TResourceString rsBoutonNonPourTous;
extern const TResourceString rsBoutonAnnuler;
extern const TResourceString rsBoutonValider;
extern const TResourceString rsBoutonReessayer;
extern const TResourceString rsBoutonFermer;
extern const TResourceString rsBoutonCreer;
extern const TResourceString rsBoutonInterrompre;
extern const TResourceString rsBoutonExporter;
// MKSkinMemo: the items of the memo's context menu.
extern const TResourceString rsMemoAnnuler;
extern const TResourceString rsMemoCouper;
extern const TResourceString rsMemoCopier;
extern const TResourceString rsMemoColler;
extern const TResourceString rsMemoSupprimer;
extern const TResourceString rsMemoSelectionnerTout;
// MKEcranPatience: the wait screen.
extern const TResourceString rsPatienceTitre;
extern const TResourceString rsPatienceTexte;
extern const TResourceString rsPatienceBouton;
extern const TResourceString rsPatiencePourcent;
extern const TResourceString rsPatienceFinTraitement;
// AffichageResultat: the heading of a result's detail.
extern const TResourceString rsResultatDetail;
// InstanceUnique: the slot's call point could not be opened (the reason).
extern const TResourceString rsInstanceTitre;
extern const TResourceString rsInstanceAppelImpossible;
// MKMerePatience: the texts of the progress windows.
extern const TResourceString rsPatienceTraitementEnCours;
extern const TResourceString rsPatienceVeuillezPatienter;
extern const TResourceString rsPatienceInutilise;
extern const TResourceString rsPatienceChargementEnCours;

// MKMessages: the captions of the information and confirmation boxes.
extern const TResourceString rsMessageInformation;
extern const TResourceString rsMessageConfirmation;

// QeLStringList: the list grid's delete command.
extern const TResourceString rsListeSupprimer;

// DialoguesFichier: the texts of the file dialogs.
extern const TResourceString rsDialogueRegarderDans;
extern const TResourceString rsDialogueNomFichier;
extern const TResourceString rsDialogueTypeFichier;
extern const TResourceString rsDialogueOuvrir;
extern const TResourceString rsDialogueEnregistrer;
extern const TResourceString rsDialogueAnnuler;
// The name of a file to be saved that does not exist yet, before the
// question whether to make it.
extern const TResourceString rsDialogueCreerFichier;
// VclDlgs: the program's own file, folder and zip dialogs.
extern const TResourceString rsVclDlgsNePasToucher;
extern const TResourceString rsVclDlgsFiltreBidon;
extern const TResourceString rsVclDlgsParametres;
extern const TResourceString rsVclDlgsParametre;
extern const TResourceString rsVclDlgsBaseACompacter;
extern const TResourceString rsVclDlgsParcourir;
extern const TResourceString rsVclDlgsOptionsDeCompactage;
extern const TResourceString rsVclDlgsAvecLesPhotos;
extern const TResourceString rsVclDlgsAvecLesLettresTypes;
extern const TResourceString rsVclDlgsAvecLesCourriersArchives;
extern const TResourceString rsVclDlgsAvecLesDocumentsJoints;
// IHMGestionFichierAppGraphique: the windowed file-management service.
extern const TResourceString rsGestionFichierNouvelleBaseSous;
extern const TResourceString rsGestionFichierRemplacer;

// FicheParametrageMorvane: the options editor's texts.
extern const TResourceString rsParametrageTitre;
extern const TResourceString rsParametrageValeursParDefaut;
extern const TResourceString rsParametrageSauvegarder;
extern const TResourceString rsParametrageSauvegarderBulle;
extern const TResourceString rsParametrageSupprimerSauvegarde;
extern const TResourceString rsParametrageOk;
extern const TResourceString rsParametrageFermer;
extern const TResourceString rsParametrageAnnuler;
extern const TResourceString rsParametrageExemple;
extern const TResourceString rsParametrageValeurParDefaut;
extern const TResourceString rsParametrageColonneIdentifiant;
extern const TResourceString rsParametrageColonneDescription;
extern const TResourceString rsParametrageColonneType;
extern const TResourceString rsParametrageColonneValeur;
extern const TResourceString rsParametrageNomTest;
extern const TResourceString rsParametrageJeuxDeTests;

// FicheImpApercu / FicheImpApercuConfiguration: the print preview and its
// page selection.
extern const TResourceString rsApercuAvantImpression;
extern const TResourceString rsApercuAvantGeneration;
extern const TResourceString rsApercuZoomPlus;
extern const TResourceString rsApercuZoomMoins;
extern const TResourceString rsApercuAjuster;
extern const TResourceString rsApercuAjusterLargeur;
extern const TResourceString rsApercuTailleReelle;
extern const TResourceString rsApercuPremierePage;
extern const TResourceString rsApercuPagePrecedente;
extern const TResourceString rsApercuPageSuivante;
extern const TResourceString rsApercuDernierePage;
extern const TResourceString rsApercuConfigurer;
extern const TResourceString rsApercuFermer;
extern const TResourceString rsApercuImprimer;
extern const TResourceString rsApercuImprimerMailer;
extern const TResourceString rsApercuGenerer;
extern const TResourceString rsApercuPage;
extern const TResourceString rsApercuSur;
extern const TResourceString rsApercuSaisieInvalide;
extern const TResourceString rsApercuNombreEntierAttendu;
extern const TResourceString rsApercuPagesAImprimer;
extern const TResourceString rsApercuSelectionDePages;
extern const TResourceString rsApercuToutes;
extern const TResourceString rsApercuPageEnCours;
extern const TResourceString rsApercuNumero;
extern const TResourceString rsApercuPages;
extern const TResourceString rsApercuDe;
extern const TResourceString rsApercuA;
extern const TResourceString rsApercuNombreDeCopies;
extern const TResourceString rsApercuPageIllisible;

// MKSkinCadreEditeur: a rich text that cannot be read (the reason, the
// byte where the reading stopped), and the reasons.
extern const TResourceString rsRTFIllisible;
extern const TResourceString rsRTFPasRTF;
extern const TResourceString rsRTFTropLong;
extern const TResourceString rsRTFTronque;
extern const TResourceString rsRTFGroupeNonOuvert;
extern const TResourceString rsRTFTropProfond;
extern const TResourceString rsRTFControleInvalide;
extern const TResourceString rsRTFTropDElements;
// MKCadreTraductionEditeur: a box description that cannot be read (its
// resource, the reason, the line), and the reasons.
extern const TResourceString rsDescriptionIllisible;
extern const TResourceString rsDescriptionTropLongue;
extern const TResourceString rsDescriptionTronquee;
extern const TResourceString rsDescriptionSyntaxe;
extern const TResourceString rsDescriptionTropProfonde;
extern const TResourceString rsDescriptionTropDElements;
extern const TResourceString rsDescriptionPropriete;
extern const TResourceString rsDescriptionClasse;
