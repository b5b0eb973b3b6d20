#pragma once
// Resource strings of the data-model core (keys "datacore.<Name>").
#include "platform/Ressources.h"

// Tables and articles.
extern const TResourceString rsArticleInexistant;
extern const TResourceString rsCreationArticleImpossible;
extern const TResourceString rsModificationArticleImpossible;
extern const TResourceString rsModificationChampProtege;
extern const TResourceString rsAucuneTransactionOuverte;

// Transactional collections and indexes.
extern const TResourceString rsListeNonTrieeAssignSorted;
extern const TResourceString rsErreurTri;
extern const TResourceString rsErreurTriModeIndexation;
extern const TResourceString rsErreurTriDoublon;
extern const TResourceString rsErreurTriNumeros;
extern const TResourceString rsIndexSansComparaison;

// References between tables.
extern const TResourceString rsErreurReferencement;
extern const TResourceString rsSuppressionArticleReference;
extern const TResourceString rsReferenceChampInvalide;
extern const TResourceString rsReferencementNonDeclare;
extern const TResourceString rsTableDuGenre;

// Results of base operations.
extern const TResourceString rsResultatArticleInexistant;
extern const TResourceString rsResultatArticleExisteDeja;
extern const TResourceString rsResultatModificationImpossible;
extern const TResourceString rsResultatSuppressionImpossible;
extern const TResourceString rsResultatArticleParDefaut;
extern const TResourceString rsCollectionSansTransaction;

// List of open bases.
extern const TResourceString rsAucuneBasePubliee;
extern const TResourceString rsNumeroBaseInvalide;
extern const TResourceString rsNumeroBaseOccupe;
extern const TResourceString rsCoupleSansNetBase;
extern const TResourceString rsServiceNonRecense;
extern const TResourceString rsProxyServiceVide;
extern const TResourceString rsBaseSansGestionnaireTransactions;
extern const TResourceString rsPurgeSuppressionRefusee;
extern const TResourceString rsBaseDejaConstruite;

// Base-file layout, skeleton and fingerprints.
extern const TResourceString rsLireEnteteFichierErreur;
extern const TResourceString rsNombreTablesLuesInferieur;
extern const TResourceString rsNetDonneePlusConnue;
extern const TResourceString rsDifferenceTailleNetDonnee;
extern const TResourceString rsLireCommandeErreur;
extern const TResourceString rsEcritureFichierBaseImpossible;
extern const TResourceString rsEcritureCommandeImpossible;
extern const TResourceString rsIntegriteFluxReconstitue;
extern const TResourceString rsIndexElementSquelette;
extern const TResourceString rsTailleBlocInvalide;
extern const TResourceString rsLectureHorsFlux;
extern const TResourceString rsElementTropGrandFluxMinimal;

// Persistent data, stored tables, base files.
extern const TResourceString rsErreurSerialisationNetDonnee;
extern const TResourceString rsErreurDeserialisationNetDonnee;
extern const TResourceString rsArticleInexistantNetXi;
extern const TResourceString rsCanaryArticleNonVerifie;
extern const TResourceString rsArticleNonEcrit;
extern const TResourceString rsLireDonneeErreurChargement;
extern const TResourceString rsLireArticleErreurConvertion;
extern const TResourceString rsLireArticleIdentZero;
extern const TResourceString rsLireArticleErreurCreation;
extern const TResourceString rsErreurEcritureDonneesTable;
extern const TResourceString rsDemandeEcritureArticleInexistant;
extern const TResourceString rsExceptionEgal;
extern const TResourceString rsNombreArticlesEcritsDifferent;
extern const TResourceString rsEcritureCanaryImpossible;
extern const TResourceString rsImpossibleCreerArticle;
extern const TResourceString rsImpossibleModifierArticle;
extern const TResourceString rsImpossibleSupprimerArticle;
extern const TResourceString rsErreurConversionDeserialisation;
extern const TResourceString rsErreurConversionSerialisation;
extern const TResourceString rsImpossibleCreerFichier;
extern const TResourceString rsFichierNExistePas;
extern const TResourceString rsImpossibleOuvrirFichier;
extern const TResourceString rsFichierOuvertInvalide;
extern const TResourceString rsReouvertureFichierImpossible;
extern const TResourceString rsImpossibleCopierFichier;
extern const TResourceString rsFichierPasALire;
extern const TResourceString rsLireFormatFichierInconnu;
extern const TResourceString rsLireErreurLecture;
extern const TResourceString rsErreurLectureDonnees;
extern const TResourceString rsErreurLectureCommandes;
extern const TResourceString rsCommandesSurConversion;
extern const TResourceString rsEcrireAucuneClasseEcriture;
extern const TResourceString rsErreurEcritureDonnee;
extern const TResourceString rsEcrireErreurSurEcriture;
extern const TResourceString rsCopieIncomplete;
extern const TResourceString rsEcrireCommandesErreur;
extern const TResourceString rsFlushFichierImpossible;
extern const TResourceString rsAucunSerialiseurNetTable;
extern const TResourceString rsVariableGlobaleAbsente;
extern const TResourceString rsErreurEcritureFluxMinimal;
extern const TResourceString rsTailleEmpreinteIncoherente;

// Persistent base: opening, reading, saving, copies and companion files.
extern const TResourceString rsNetBaseLectureUlterieureImpossible;
extern const TResourceString rsNetBaseFichierInexistant;
extern const TResourceString rsNetBaseFichierUtilise;
extern const TResourceString rsNetBaseFichierInvalide;
extern const TResourceString rsNetBaseLectureBase;
extern const TResourceString rsNetBaseConversionBase;
extern const TResourceString rsNetBaseErreurLectureBase;
extern const TResourceString rsNetBaseCreationBase;
extern const TResourceString rsNetBaseVersionUlterieure;
extern const TResourceString rsNetBaseMalCompactee;
extern const TResourceString rsNetBaseEnregistrerAvecDerniereVersion;
extern const TResourceString rsNetBaseInstallationNePermetPas;
extern const TResourceString rsNetBaseVerrouillageImpossible;
extern const TResourceString rsNetBaseFichierNonVerrouille;
extern const TResourceString rsNetBaseCopieIncomplete;
extern const TResourceString rsNetBaseEnregistrementEnCours;
extern const TResourceString rsNetBaseErreurEcritureBase;
extern const TResourceString rsNetBaseCopieSurBaseSource;
extern const TResourceString rsNetBaseSuppressionMemeNomImpossible;
extern const TResourceString rsNetBaseErreurCopieFichier;
extern const TResourceString rsNetBaseChargementParametresUtilisateur;
extern const TResourceString rsNetBaseEnregistrementParametresUtilisateurs;
extern const TResourceString rsNetBaseExceptionParametresUtilisateurs;
extern const TResourceString rsNetBaseExceptionFluxParametresUtilisateurs;
extern const TResourceString rsNetBaseFlushEnErreur;
extern const TResourceString rsNetBaseErreurEcritureFermetureBase;
extern const TResourceString rsNetBaseErreurEcritureFlush;
// Base parameters in storage, change commands, transactional bases.
extern const TResourceString rsNomParametresBaseIncorrect;
extern const TResourceString rsCanaryParametresNonVerifie;
extern const TResourceString rsCommandeNetDonneeInconnue;
extern const TResourceString rsCommandeSansContexte;
extern const TResourceString rsCommandeParametreNombreValeurs;
extern const TResourceString rsCommandeParametreValeurInvalide;
extern const TResourceString rsCommandeArticleGenreInconnu;
extern const TResourceString rsCommandeArticleSansNetXi;
extern const TResourceString rsArticleSerialiseSansNetXi;
extern const TResourceString rsGestionOubliFinTransaction;
extern const TResourceString rsEExceptionEcritureCommande;
extern const TResourceString rsExceptionInattendueCommitCommandes;
extern const TResourceString rsErreurEcritureArticleClientServeur;
extern const TResourceString rsTentativeReconnexionEchec;
extern const TResourceString rsErreurLectureEnteteNetXi;
extern const TResourceString rsErreurEcritureEnteteNetXi;

// Per-table files of older bases and the grades product's formatters.
extern const TResourceString rsIdentifiantBaseDifferent;
extern const TResourceString rsErreurLectureEnteteDonnee;

// Orders and their behaviours.
extern const TResourceString rsComportementNonImplemente;
extern const TResourceString rsObjetNonOrdreReseau;
extern const TResourceString rsTempsNotificationClients;

// Registry of verifiables.
extern const TResourceString rsServiceVerifiablesVerifier;
