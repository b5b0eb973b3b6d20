#pragma once
// The texts of the platform layer. Add entries by appending to this file and
// to RessourcesPlateforme.cpp.
#include "platform/Ressources.h"

extern const TResourceString rsEntierInvalide;
extern const TResourceString rsReelInvalide;
extern const TResourceString rsFormatIncorrect;
extern const TResourceString rsArgumentDateIncorrect;
extern const TResourceString rsArgumentHeureIncorrect;
extern const TResourceString rsDateInvalide;
extern const TResourceString rsTailleFluxIncorrecte;
extern const TResourceString rsErreurLectureFlux;
extern const TResourceString rsErreurEcritureFlux;
extern const TResourceString rsPositionFluxIncorrecte;
extern const TResourceString rsTailleFluxNonModifiable;
extern const TResourceString rsMemoireFluxInsuffisante;
// zlib compression.
extern const TResourceString rsZlibEchecCompression;
extern const TResourceString rsZlibFluxCorrompu;
extern const TResourceString rsZlibFluxTronque;
extern const TResourceString rsZlibDonneesApresFlux;
extern const TResourceString rsZlibTailleMaxDepassee;
extern const TResourceString rsErreurCreationFichier;
extern const TResourceString rsErreurOuvertureFichier;
extern const TResourceString rsErreurAccesFichier;
extern const TResourceString rsDivisionParZero;
extern const TResourceString rsDebordementEntier;
extern const TResourceString rsOperationFlottanteIncorrecte;
extern const TResourceString rsDivisionFlottanteParZero;
extern const TResourceString rsDebordementFlottant;
extern const TResourceString rsSousDebordementFlottant;
extern const TResourceString rsErreurVerificationEtendue;
extern const TResourceString rsDoublonsNonAutorises;
extern const TResourceString rsIndiceListeHorsLimites;
extern const TResourceString rsPageDeCodeInconnue;
extern const TResourceString rsGUIDInvalide;
extern const TResourceString rsGenerateurGUID;
// Dictionaries.
extern const TResourceString rsElementIntrouvable;
// Resources and the registry store.
extern const TResourceString rsRessourceIntrouvable;
extern const TResourceString rsEcritureFluxRessource;
// XML documents.
extern const TResourceString rsXmlDocumentIncorrect;
extern const TResourceString rsXmlDtdRefusee;
extern const TResourceString rsXmlDocumentTropVolumineux;
extern const TResourceString rsXmlNoeudAbsent;
extern const TResourceString rsXmlDocumentAbsent;
extern const TResourceString rsXmlAutreDocument;
extern const TResourceString rsXmlHierarchieIncorrecte;
extern const TResourceString rsXmlPasUnEnfant;
extern const TResourceString rsXmlNomIncorrect;
extern const TResourceString rsXmlCaractereInterdit;
extern const TResourceString rsXmlCommentaireIncorrect;
extern const TResourceString rsXmlCopieDocument;
extern const TResourceString rsXmlXPathIncorrecte;
extern const TResourceString rsXmlXPathSansNoeuds;
extern const TResourceString rsXmlAttributsElementSeul;
// The HTTP client's message table.
extern const TResourceString rsHttpDelaiDepasse;
extern const TResourceString rsHttpErreurInterne;
extern const TResourceString rsHttpUrlIncorrecte;
extern const TResourceString rsHttpSchemaNonReconnu;
extern const TResourceString rsHttpNomNonResolu;
extern const TResourceString rsHttpOperationAnnulee;
extern const TResourceString rsHttpConnexionImpossible;
extern const TResourceString rsHttpConnexionInterrompue;
extern const TResourceString rsHttpReponseIncorrecte;
extern const TResourceString rsHttpRedirectionEchouee;
extern const TResourceString rsHttpCanalSecuriseEnErreur;
extern const TResourceString rsHttpCertificatServeurRefuse;
extern const TResourceString rsRegistreSucces;
extern const TResourceString rsRegistreIntrouvable;
extern const TResourceString rsRegistreAccesRefuse;
extern const TResourceString rsRegistreParametreIncorrect;
extern const TResourceString rsRegistrePlusDeDonnees;
extern const TResourceString rsRegistreEndommage;
extern const TResourceString rsRegistreLectureImpossible;
extern const TResourceString rsRegistreEcritureImpossible;
extern const TResourceString rsRegistreClefSupprimee;
extern const TResourceString rsRegistreErreurInconnue;
// Class casts and abstract calls.
extern const TResourceString rsTranstypageIncorrect;
extern const TResourceString rsErreurAbstraite;
// Assertions.
extern const TResourceString rsEchecAssertion;
extern const TResourceString rsAssertionLocalisee;
extern const TResourceString rsFichierUtiliseAutreProcessus;
// Images.
extern const TResourceString rsImageBitmapInvalide;
extern const TResourceString rsPixelHorsImage;
extern const TResourceString rsImageTropGrande;
// Regular expressions.
extern const TResourceString rsMotifExpressionIncorrect;
extern const TResourceString rsEchecExpressionReguliere;
// TLS and the certificate store.
extern const TResourceString rsTlsCertificatIllisible;
extern const TResourceString rsTlsCleIllisible;
extern const TResourceString rsCertificatIllisible;
extern const TResourceString rsCleCertificatIllisible;
extern const TResourceString rsCleCertificatDifferente;
extern const TResourceString rsPkcs12Illisible;
extern const TResourceString rsCertificatNonEnregistre;
// Resources of Windows programs.
extern const TResourceString rsProgrammePEIncorrect;
extern const TResourceString rsProgrammePETronque;
extern const TResourceString rsProgrammePESignature;
extern const TResourceString rsProgrammePEFormat;
extern const TResourceString rsProgrammePESection;
extern const TResourceString rsProgrammePERessources;
extern const TResourceString rsProgrammePEBoucle;
extern const TResourceString rsProgrammePEPlace;
// JPEG images.
extern const TResourceString rsImageJpegIllisible;
extern const TResourceString rsImageJpegVide;
extern const TResourceString rsImageJpegTropLongue;
extern const TResourceString rsImageJpegTropGrande;
extern const TResourceString rsImageJpegTropDeScans;
extern const TResourceString rsImageJpegTropDeMemoire;
extern const TResourceString rsImageJpegPixelsIncorrects;
