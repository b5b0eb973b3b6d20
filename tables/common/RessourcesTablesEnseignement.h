#pragma once
// Resource strings of the teaching and school-life tables (keys
// "enseignement.<Name>"). Several units of this layer add their entries here:
// append, never rewrite.
#include "platform/Ressources.h"

// Rooms.
extern const TResourceString rsSallesSansSites;

// Built-in acquisition levels: labels and abbreviations.
extern const TResourceString rsNiveauDAcquisitionExpert;
extern const TResourceString rsNiveauDAcquisitionAcquis;
extern const TResourceString rsNiveauDAcquisitionPresqueAcquis;
extern const TResourceString rsNiveauDAcquisitionEnCoursAcquisition;
extern const TResourceString rsNiveauDAcquisitionDebutAcquisition;
extern const TResourceString rsNiveauDAcquisitionNonAcquis;
extern const TResourceString rsNiveauDAcquisitionAbsent;
extern const TResourceString rsNiveauDAcquisitionNonEvalue;
extern const TResourceString rsAbreviationNiveauDAcquisitionExpert;
extern const TResourceString rsAbreviationNiveauDAcquisitionAcquis;
extern const TResourceString rsAbreviationNiveauDAcquisitionPresqueAcquis;
extern const TResourceString rsAbreviationNiveauDAcquisitionEnCoursAcquisition;
extern const TResourceString rsAbreviationNiveauDAcquisitionDebutAcquisition;
extern const TResourceString rsAbreviationNiveauDAcquisitionNonAcquis;
extern const TResourceString rsAbreviationNiveauDAcquisitionAbsent;
extern const TResourceString rsAbreviationNiveauDAcquisitionNonEvalue;

// Opinions of the head of establishment.
extern const TResourceString rsAvisChefDEtablissementNonRempli;
extern const TResourceString rsAvisChefDEtablissementTresFavorable;
extern const TResourceString rsAvisChefDEtablissementFavorable;
extern const TResourceString rsAvisChefDEtablissementDoitFaireSesPreuves;
extern const TResourceString rsAvisChefDEtablissementCasSoumisAuJury;
extern const TResourceString rsAvisChefDEtablissementDefavorable;

// Report-card layouts: the texts of a new layout and the predefined layout's name.
extern const TResourceString rsBulletinStandard;
extern const TResourceString rsBulletinTitreParDefaut;
extern const TResourceString rsBulletinNomEnteteParDefaut;
extern const TResourceString rsBulletinAppreciations;
extern const TResourceString rsBulletinProgression;
extern const TResourceString rsBulletinConseil;
extern const TResourceString rsBulletinAssiduite;
extern const TResourceString rsBulletinAutonomie;
extern const TResourceString rsBulletinAppreciationGlobale;
extern const TResourceString rsBulletinCommentaire1;
extern const TResourceString rsBulletinCommentaire2;
extern const TResourceString rsBulletinCommentaire3;
extern const TResourceString rsBulletinAppreciationCPE;
extern const TResourceString rsBulletinMentions;
extern const TResourceString rsBulletinASSR;
extern const TResourceString rsBulletinB2I;
extern const TResourceString rsBulletinAFPS;
extern const TResourceString rsBulletinNomSignataire;
extern const TResourceString rsBulletinNomCoSignataire;
// Grading periods.
extern const TResourceString rsGenrePeriodePredefinieInvalide;
// Courses and their link tables.
extern const TResourceString rsCoursSansTablesReferencees;
extern const TResourceString rsRelationsAlternancesSansTablesReferencees;

// Conversions of the product enumerations to the common-layer integers.
extern const TResourceString rsOrdinalEnumereTypeInvalide;
extern const TResourceString rsOrdinalEnumereHorsLimites;

// Course resources.
extern const TResourceString rsRelationsCoursRessourceSansTableLiee;
// The labels and abbreviations of the six predefined grading periods.
extern const TResourceString rsPeriodeTrimestre1;
extern const TResourceString rsPeriodeTrimestre2;
extern const TResourceString rsPeriodeTrimestre3;
extern const TResourceString rsPeriodeSemestre1;
extern const TResourceString rsPeriodeSemestre2;
extern const TResourceString rsPeriodeAnnuelle;
extern const TResourceString rsAbreviationPeriodeTrimestre1;
extern const TResourceString rsAbreviationPeriodeTrimestre2;
extern const TResourceString rsAbreviationPeriodeTrimestre3;
extern const TResourceString rsAbreviationPeriodeSemestre1;
extern const TResourceString rsAbreviationPeriodeSemestre2;
extern const TResourceString rsAbreviationPeriodeAnnuelle;
extern const TResourceString rsSucessionAucune;
extern const TResourceString rsSucessionDemiJourneeCourt;
extern const TResourceString rsSucessionDemiJourneeLong;
extern const TResourceString rsSucessionJplus1Court;
extern const TResourceString rsSucessionJplus1Long;

// The class council's orientation opinions: long and short labels.
extern const TResourceString rsAvisOrientationAucun;
extern const TResourceString rsAvisOrientationFavorable;
extern const TResourceString rsAvisOrientationReserve;
extern const TResourceString rsAvisOrientationDefavorable;
extern const TResourceString rsAvisOrientationTresFavorable;
extern const TResourceString rsAvisOrientationCourtFavorable;
extern const TResourceString rsAvisOrientationCourtReserve;
extern const TResourceString rsAvisOrientationCourtDefavorable;
extern const TResourceString rsAvisOrientationCourtTresFavorable;
// The column titles of the orientation statistics of a class.
extern const TResourceString rsColonneOrientationNiveau;
extern const TResourceString rsColonneOrientationClasse;
extern const TResourceString rsColonneOrientationNature;
extern const TResourceString rsColonneOrientationOrientation;
extern const TResourceString rsColonneOrientationSpecialite;
extern const TResourceString rsColonneOrientationEleve;
extern const TResourceString rsColonneOrientationSexe;
extern const TResourceString rsColonneOrientationEtablissementOrigine;
extern const TResourceString rsColonneOrientationZone;
extern const TResourceString rsColonneOrientationSecteurDActivite;
extern const TResourceString rsColonneOrientationCSP;
extern const TResourceString rsColonneOrientationOptions;
extern const TResourceString rsColonneOrientationCycle;
extern const TResourceString rsColonneOrientationEtablissement;
extern const TResourceString rsColonneOrientationOrigine;
// The labels of the built-in business sectors, orientation layouts and
// orientation natures.
extern const TResourceString rsSecteurDActiviteEnsAgricole;
extern const TResourceString rsSecteurDActiviteEnsGeneral;
extern const TResourceString rsSecteurDActiviteEnsTechHotelier;
extern const TResourceString rsSecteurDActiviteEnsTechIndustriel;
extern const TResourceString rsSecteurDActiviteEnsTechTertiaire;
extern const TResourceString rsModeleOrientationStandard;
extern const TResourceString rsModeleOrientationCSP;
extern const TResourceString rsModeleOrientationSecteur;
extern const TResourceString rsNatureApprentissage;
extern const TResourceString rsNaturePassage;
extern const TResourceString rsNatureRedoublement;
extern const TResourceString rsNatureReOrientation;
extern const TResourceString rsNatureVieActive;
extern const TResourceString rsMentionFelicitations;
extern const TResourceString rsMentionEncouragements;
extern const TResourceString rsMentionAvertissementDeTravail;
extern const TResourceString rsMentionAvertissementDeConduite;
