#pragma once
// The texts of the foundation layer. Add entries by appending to this file and
// to RessourcesFondation.cpp.
#include "platform/Ressources.h"

extern const TResourceString rsInterfaceNonSupportee;
extern const TResourceString rsTailleTamponInvalide;
extern const TResourceString rsTamponAbsent;
extern const TResourceString rsTypeArrondiInconnu;
extern const TResourceString rsResultatHorsLimites;
// School weeks, calendar, durations and times of day.
extern const TResourceString rsDomaineDu;
extern const TResourceString rsDomaineLe;
extern const TResourceString rsDomaineAu;
extern const TResourceString rsDomaineEntreLe;
extern const TResourceString rsDomaineEtLe;
extern const TResourceString rsDomaineSemaine;
extern const TResourceString rsJourSemaineIncorrect;
extern const TResourceString rsNumeroMoisIncorrect;
extern const TResourceString rsFormatDureeNegative_S;
extern const TResourceString rsCaractereInattendu_SS;
extern const TResourceString rsNombreDeMinutesIncorrect_D;
extern const TResourceString rsNombreDeSecondesIncorrect_D;
extern const TResourceString rsErreurChaineEnDuree_S;
extern const TResourceString rsUniteInconnue_SS;
extern const TResourceString rsUniteInconnue_SSS;
extern const TResourceString rsUniteInconnue_SSSS;
extern const TResourceString rsFormatNombreDecimalDHeures;
extern const TResourceString rsModeAffichageDureeInconnu_D;
extern const TResourceString rsPlacesParHeureIncorrect;
extern const TResourceString rsNombreMinutesNegatif;
extern const TResourceString rsValeurHorsLimites;
extern const TResourceString rsTailleElementInvalide;
extern const TResourceString rsNombreElementsBlocInvalide;
extern const TResourceString rsElementNulRestitue;
extern const TResourceString rsElementNonAlloue;
extern const TResourceString rsAgrandissementElementImpossible;
extern const TResourceString rsFournisseurCryptoNonCharge;
extern const TResourceString rsEchecHachage;
extern const TResourceString rsTailleHachageInattendue;
extern const TResourceString rsEchecChiffrement;
extern const TResourceString rsEchecChiffrementCode;
extern const TResourceString rsValeurHexadecimaleIncorrecte;
extern const TResourceString rsAbonnementSansMethode;
extern const TResourceString rsEncodageAbsent;
extern const TResourceString rsComparaisonNonAssignee;
extern const TResourceString rsTraceDesactivee;
extern const TResourceString rsTraceActivee;
// Formatters and serialisation formats.
extern const TResourceString rsMetaInfosIncompletes;
extern const TResourceString rsNeSaitPasEcrire;
extern const TResourceString rsNeSaitPasLire;
extern const TResourceString rsTableauSansTypeInfo;
extern const TResourceString rsEcritureAncienFormat;
extern const TResourceString rsObjetSansInstanciateur;
extern const TResourceString rsObjetLibereParSesReferences;
extern const TResourceString rsObjetSansComptageReferences;
extern const TResourceString rsPositionFluxInvalide;
// Scrambled credential fields and fixed-length short strings.
extern const TResourceString rsTailleTamponCryptageImpaire;
extern const TResourceString rsChaineCourteTropLongue;
extern const TResourceString rsChaineCourteAnsiTropLongue;
// URL escaping.
extern const TResourceString rsEchappementUrlImpossible;
// Field descriptions and field comparers.
extern const TResourceString rsErreurCreationIndexChampInexistant;
extern const TResourceString rsErreurCreationIndexSansComparateur;
extern const TResourceString rsStrContenuChampInvalide;
extern const TResourceString rsFichierReseauFerme;
// Drives, files and the registry object.
extern const TResourceString rsDisqueEtatIndetermine;
// Composed strings, asynchronous waits and the HTTP client.
extern const TResourceString rsErreurFormatChaineComposee;
extern const TResourceString rsTraitementInterrompu;
extern const TResourceString rsFermetureApplicationEnCours;
extern const TResourceString rsEchecRequeteHttp;
extern const TResourceString rsEchecRequeteHttpCode;
extern const TResourceString rsEnteteHttpInvalide;
extern const TResourceString rsAucunProxyLocalise;
extern const TResourceString rsCertificatClientSansCle;
extern const TResourceString rsCertificatClientSansPrivilege;
extern const TResourceString rsErreurNonPrecisee;
extern const TResourceString rsEntiteNonTerminee;
extern const TResourceString rsEntiteInvalide;
extern const TResourceString rsEntiteInconnue;
// Results, errors and serialisable exceptions.
extern const TResourceString rsNombreElementsFluxInvalide;
extern const TResourceString rsResultatTableauSansTable;
// Named parameters and published-property objects.
extern const TResourceString rsNomParametresInconnu;
// Service-call parameter descriptions and serialisers.
extern const TResourceString rsParametreSansSerialisateur;
extern const TResourceString rsInterfaceParametreNonDeclaree;
extern const TResourceString rsTableauParametreSansType;
extern const TResourceString rsDescriptionParametreIncorrecte;
extern const TResourceString rsChampHorsEnregistrement;
// Serialisable arrays.
// Text formatters.
extern const TResourceString CustomFormateurTexte_RS_PasLeBonNombreDeCaracteres_S;
extern const TResourceString rsTexteNonBooleen;
extern const TResourceString rsMauvaisFormatDateHeure;
