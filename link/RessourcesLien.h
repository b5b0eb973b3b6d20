#pragma once
// Resource strings of the link to the main server (keys "lien.<Name>").
#include "platform/Ressources.h"

// Base instanciators.
extern const TResourceString rsLienImpossiblePublierDeuxBases;

// Frames and messages: what the reception of a connection reports.
extern const TResourceString rsLienVersionNonSupportee;
extern const TResourceString rsLienFormatInconnu;
extern const TResourceString rsLienExceptionDecodageOrdre;
extern const TResourceString rsLienTailleErronee;
extern const TResourceString rsLienTrameClaireRefusee;
extern const TResourceString rsLienFileReceptionSaturee;
extern const TResourceString rsLienOrdreReseauNonTrouveHexa;
extern const TResourceString rsLienOrdreReseauNonTrouve;
extern const TResourceString rsLienTailleErroneePourOrdre;

// External files: journal levels, journal titles of the queue and of the
// downloader, folders of the school layer, sending of the orders.
extern const TResourceString rsLienNiveauInformations;
extern const TResourceString rsLienNiveauAvertissement;
extern const TResourceString rsLienSuppressionSurErreurFatale;
extern const TResourceString rsLienSuppressionSurErreursMultiples;
extern const TResourceString rsLienMiseEnErreur;
extern const TResourceString rsLienChangementPriorite;
extern const TResourceString rsLienExceptionSurOrdre;
extern const TResourceString rsLienSousRepertoireCourrier;
extern const TResourceString rsLienSousRepertoireOriginaux;
extern const TResourceString rsLienSousRepertoireCourrierEnvoye;
extern const TResourceString rsLienSousRepertoireRapportImport;
extern const TResourceString rsLienRangBaseFichierExterneInconnu;
extern const TResourceString rsLienTailleFichierExterneDepassee;
extern const TResourceString rsLienEmpreinteFichierExterneFausse;
extern const TResourceString rsLienAucunInterlocuteur;
extern const TResourceString rsLienCompteRenduFichierExterneInconnu;

// Addresses, network exceptions and socket errors of the link's transports.
extern const TResourceString rsLienAdresseInvalide;
extern const TResourceString RS_ErreurConversionPortTcp;
extern const TResourceString RS_ErreurActivationIpPrecis;
extern const TResourceString RS_ErreurActivationIpStandard;
extern const TResourceString RS_ErreurReseauFormat;
extern const TResourceString rsLienErreurGenerale;
extern const TResourceString rsLienErreurEnvoi;
extern const TResourceString rsLienErreurLecture;
extern const TResourceString rsLienConnexionImpossible;
extern const TResourceString rsLienErreurFermetureConnexion;
extern const TResourceString rsLienProblemeAcceptationConnexion;
extern const TResourceString rsLienErreurInconnue;
extern const TResourceString rsLienVerifierParametresCommunication;
extern const TResourceString rsLienMessageNonEnvoye;
extern const TResourceString rsLienReponseAutreConnexion;

// Results and serialisable exceptions of the services.
extern const TResourceString rsLienAnnulationTraitementAvecErreur;
extern const TResourceString rsLienAnnulationTraitementSansErreur;
extern const TResourceString rsLienDroitsInsuffisants;
extern const TResourceString rsLienSuppressionElementImpossible;
extern const TResourceString rsLienModificationElementImpossible;
extern const TResourceString rsLienModificationElementParDefautImpossible;
extern const TResourceString rsLienLettreOriginaleInexistante;
extern const TResourceString rsLienRepertoireLettresOriginalesInexistant;
extern const TResourceString rsLienLoginDejaUtilise;
extern const TResourceString rsLienErreurFichierPhoto;
extern const TResourceString rsLienSuppressionTableauPartielle;
extern const TResourceString rsLienModificationTableauPartielle;
extern const TResourceString rsLienCreationTableauPartielle;
extern const TResourceString rsLienContexteIncorrect;
extern const TResourceString rsLienArticleAvecReferencesInvalides;
extern const TResourceString rsLienReferenceInvalide;
// The school layer's own refusals.
extern const TResourceString rsLienCourrierFichierOriginalInexistant;
extern const TResourceString rsLienCourrierFichierCourrier;
extern const TResourceString rsLienErreurLogiqueMetier;
extern const TResourceString rsLienCreationConseilsTableauPartielle;
extern const TResourceString rsLienCreationTableauPartielleAPartirEleve;

// Orders over the link: interlocutors, the client/server component, the
// TCP client's requests.
extern const TResourceString rsLienListeProxiesNonRecensee;
extern const TResourceString rsLienEnvoiSurConnexionClose;
extern const TResourceString rsLienReentranceEnvoiSynchrone;
extern const TResourceString rsLienPerteConnexion;
extern const TResourceString rsLienReponseInattendue;
extern const TResourceString rsLienReponseForceeNonAutorisee;
extern const TResourceString rsLienMessageDuServeur;

// Service proxies and remote calls.
extern const TResourceString rsLienIndiceMethodeInvalide;
extern const TResourceString rsLienInvocationDistanteInterdite;
extern const TResourceString rsLienMethodeDistanteAbsente;
extern const TResourceString rsLienMethodeDistanteDifferente;
extern const TResourceString rsLienProxyIncorrect;
extern const TResourceString rsLienDonneesAnnexesInconnues;

// The internal-use menu's verification and correction of the base.
extern const TResourceString rsLienErreurBaseDeDonnees;
extern const TResourceString rsLienDetail;
extern const TResourceString rsLienAucuneErreurBaseDeDonnees;
extern const TResourceString rsLienCorrectionBaseDeDonnees;
extern const TResourceString rsLienAucuneCorrectionNecessaire;
