#pragma once
// Resource strings of the verification of a base (keys "verification.<Name>").
#include "platform/Ressources.h"

// Checks and correctors.
extern const TResourceString rsVerifErreurStandardArticle;
extern const TResourceString rsVerifErreurStandardTable;
extern const TResourceString rsVerifSuppressionEffectuee;
extern const TResourceString rsVerifSuppressionImpossible;
extern const TResourceString rsVerifModificationEffectuee;
extern const TResourceString rsVerifModificationImpossible;
extern const TResourceString rsVerifModificationImpossibleSeul;
extern const TResourceString rsVerifModificationNumeroInvalide;
extern const TResourceString rsVerifCorrectionsInterrompuesArticle;
extern const TResourceString rsVerifCorrectionsInterrompuesTable;

// Table verifier.
extern const TResourceString rsVerifSeparateur;
extern const TResourceString rsVerifTable;
extern const TResourceString rsVerifArticleNumero;
extern const TResourceString rsVerifCompteCorrection;
extern const TResourceString rsVerifExceptionSurCorrection;
extern const TResourceString rsVerifArticleNonVerifie;
extern const TResourceString rsVerifResumeCorrections;

// Base verifier and registry.
extern const TResourceString rsVerifDetectionReferencements;
extern const TResourceString rsVerifDetectionMetiers;
extern const TResourceString rsVerifDetectionProblemes;
extern const TResourceString rsVerifTopDurees;
extern const TResourceString rsVerifRangDuree;
extern const TResourceString rsVerifServiceVerifiables;
extern const TResourceString rsVerifVerificateurTableInexistant;

// The school layer's checks of audiences, letterheads and messages sent.
extern const TResourceString rsVerifActualiteIncorrecte;
extern const TResourceString rsVerifEvenementIncorrect;
extern const TResourceString rsVerifPublicIncorrect;
extern const TResourceString rsVerifDestinataireIncorrect;
extern const TResourceString rsVerifCibleIncorrecte;
extern const TResourceString rsVerifEntetePrincipalInexistant;
extern const TResourceString rsVerifCreationEntetePrincipalImpossible;
extern const TResourceString rsVerifPromotionEntetePrincipalImpossible;
extern const TResourceString rsVerifDedoublementAuthentifiantIndisponible;

// Declarations of the verifiers.
extern const TResourceString rsVerifDeclLigne;
extern const TResourceString rsVerifDeclMotInconnu;
extern const TResourceString rsVerifDeclHorsVerificateur;
extern const TResourceString rsVerifDeclValeurAttendue;
extern const TResourceString rsVerifDeclNombreInvalide;
extern const TResourceString rsVerifDeclCoucheInconnue;
extern const TResourceString rsVerifDeclTableManquante;
extern const TResourceString rsVerifDeclDoublonVerificateur;
extern const TResourceString rsVerifDeclTableInconnue;
extern const TResourceString rsVerifDeclChampInconnu;
extern const TResourceString rsVerifDeclClasseInconnue;
extern const TResourceString rsVerifDeclSourceInconnue;
extern const TResourceString rsVerifDeclArgumentInconnu;
extern const TResourceString rsVerifDeclParametreInvalide;
