#pragma once
// Resource strings of the school reference tables (keys "tables.<Name>").
// Several units of this layer add their entries here: append, never rewrite.
#include "platform/Ressources.h"

// Marking kinds.
extern const TResourceString rsGenreNotationAucun;
extern const TResourceString rsGenreNotationTrimestrielle;
extern const TResourceString rsGenreNotationSemestrielle;
extern const TResourceString rsGenreNotationAnnuelle;
extern const TResourceString rsGenreNotationMultiple;

// Export of CAS product identifiers.
extern const TResourceString rsExportCasIdDestinataireManquant;
extern const TResourceString rsExportCasIdNumeroEtablissementVide;
extern const TResourceString rsExportCasIdCodeRapprochementVide;
extern const TResourceString rsExportCasIdUrlVide;

// Long bit sets.
extern const TResourceString rsBitHorsEnsemble;

// Keys of the finders of the school tables.
extern const TResourceString rsValeurCleIncompatible;
extern const TResourceString rsCleTropLongue;
extern const TResourceString rsCleVide;

// States of the LiveEdu accounts.
extern const TResourceString rsEtatLiveEduDemandeCreation;
extern const TResourceString rsEtatLiveEduEchecCreation;
extern const TResourceString rsEtatLiveEduNormal;

// Reports of the actions on external files.
extern const TResourceString rsCompteRenduFichierExterneOK;
extern const TResourceString rsCompteRenduFichierExterneErreurIndetermine;
extern const TResourceString rsCompteRenduFichierExterneFichierInexistant;
extern const TResourceString rsCompteRenduFichierExterneFichierVerrouille;
extern const TResourceString rsCompteRenduFichierExterneFichierDesynchroniseBase;
extern const TResourceString rsCompteRenduFichierExterneErreurCopieFlux;
extern const TResourceString rsCompteRenduFichierExterneArticleInexistant;
extern const TResourceString rsCompteRenduFichierExterneErreurCreationRepertoire;
extern const TResourceString rsCompteRenduFichierExterneErreurRenommageFichierPhysique;
extern const TResourceString rsCompteRenduFichierExterneErreurSuppressionFichierPhysique;

// Users base.
extern const TResourceString rsFichierProfilsMauvaisNomProduit;
extern const TResourceString rsDecalageControleBaseUtilisateurs;
extern const TResourceString rsDecalageNombreArticlesBaseUtilisateurs;
extern const TResourceString rsArticleInexistantBaseUtilisateurs;
extern const TResourceString rsIdentArticleInexistantBaseUtilisateurs;
extern const TResourceString rsNumeroArticleInexistantBaseUtilisateurs;
extern const TResourceString rsErreurConversionDeserialisationBaseUtilisateurs;
extern const TResourceString rsErreurConversionSerialisationBaseUtilisateurs;
extern const TResourceString rsTableObsoleteSupprimee;

// Timetable grid parameters.
extern const TResourceString rsGrilleServiceDemiPensionIncorrect;
extern const TResourceString rsGrilleSemaineIncorrecte;
extern const TResourceString rsGrilleJourIncorrect;
extern const TResourceString rsGrilleInterClasseIncorrecte;
extern const TResourceString rsGrilleDemiJourneeIncorrecte;
extern const TResourceString rsGrillePremierJourIncorrect;
extern const TResourceString rsGrillePlaceHorsSemaine;
extern const TResourceString rsGrillePlaceInterClasseIncorrecte;
extern const TResourceString rsGrilleTropGrande;
extern const TResourceString rsGrilleSansJourOuvre;

// Class constraints.
extern const TResourceString rsContraintesClasseSansGrille;

// Automatic naming of class parts and groups (resource parameters).
extern const TResourceString rsNommagePartiePrefixeStd;
extern const TResourceString rsNommagePartieFille;
extern const TResourceString rsNommagePartieGarcon;
extern const TResourceString rsNommagePartie1Tiers;
extern const TResourceString rsNommagePartie2Tiers;
extern const TResourceString rsNommagePartitionDedoublement;
extern const TResourceString rsNommagePartitionUnTiersDeuxTiers;
extern const TResourceString rsNommagePartitionGarconsFilles;
extern const TResourceString rsNommagePartitionArbitraire;
extern const TResourceString rsNommagePartieSuffixeDedoublement;
extern const TResourceString rsNommageGroupeSuffixe;
extern const TResourceString rsNommageGroupeComposantIncorrect;

// Marking parameters.
extern const TResourceString rsNotationGenreHyperNoteIncorrect;
extern const TResourceString rsNotationGenreNotationIncorrect;

// School year parameters.
extern const TResourceString rsAnneeDateIncorrecte;
extern const TResourceString rsAnneeFrequencePlaceIncorrecte;
extern const TResourceString rsAnneeNumerateurIncorrect;
extern const TResourceString rsAnneeNumeroFrequenceIncorrect;
extern const TResourceString rsAnneePeriodeNotationIncorrecte;
extern const TResourceString rsAnneeSansGrille;

// Addresses.
extern const TResourceString rsCoordonneesSansParametresContact;
