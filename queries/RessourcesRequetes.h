#pragma once
// Resource strings of the queries (keys "requetes.<Name>"). Several units of
// this layer add their entries here: append, never rewrite.
#include "platform/Ressources.h"

// School-life files: kinds of elements, durations, date texts.
extern const TResourceString rsGenreElementDossierAbsence;
extern const TResourceString rsGenreElementDossierRetard;
extern const TResourceString rsGenreElementDossierDispense;
extern const TResourceString rsGenreElementDossierPunition;
extern const TResourceString rsGenreElementDossierSanction;
extern const TResourceString rsGenreElementDossierCommunication;
extern const TResourceString rsUniteMinutesRetard;
extern const TResourceString rsDateElementDossierDu;
extern const TResourceString rsDateElementDossierAu;
extern const TResourceString rsDateElementDossierLe;

// Marks, competences and teaching: special marks, labels and descriptions.
extern const TResourceString rsNoteAbsentLong;
extern const TResourceString rsNoteDispenseLong;
extern const TResourceString rsNoteNonNoteLong;
extern const TResourceString rsNoteInapteLong;
extern const TResourceString rsNoteNonRenduLong;
extern const TResourceString rsNoteAbsentCourt;
extern const TResourceString rsNoteDispenseCourt;
extern const TResourceString rsNoteNonNoteCourt;
extern const TResourceString rsNoteNonValeurFlottante;
extern const TResourceString rsServiceDeMatiere;
extern const TResourceString rsServiceDeSousMatiere;
extern const TResourceString rsDescriptionDevoir;
extern const TResourceString rsDevoirInexistant;
extern const TResourceString rsFormatDateCreationDevoir;
extern const TResourceString rsAucuneEvaluation;
extern const TResourceString rsPrincipauxElementsMathematiques;
extern const TResourceString rsPilierAuPalier;
extern const TResourceString rsAvisNonRempli;
extern const TResourceString rsEtatValidationValide;
extern const TResourceString rsEtatValidationNonValide;
extern const TResourceString rsEtatValidationAbsent;
extern const TResourceString rsEtatValidationNonRempli;

// Credentials, photos, letters and grade-book deletions.
extern const TResourceString rsIdentifiantUniqueImpossible;
extern const TResourceString rsPhotoSansFournisseurDossier;
extern const TResourceString rsModeleLettreSupprime;
extern const TResourceString rsTableDeNomDeClasseInconnue;

// Course labels.
extern const TResourceString rsEtiquetteAbsencesDeProfesseur;
extern const TResourceString rsEtiquetteRemplacementDe;

// People: attestations of pupils; web spaces.
extern const TResourceString rsASSRAucune;
extern const TResourceString rsASSR1EtASSR2;
extern const TResourceString rsASSR1;
extern const TResourceString rsASSR2;
extern const TResourceString rsPSC1Delivree;
extern const TResourceString rsPSC1NonDelivree;
extern const TResourceString rsPSC1NonRenseigne;
extern const TResourceString rsEspaceProfesseurs;
extern const TResourceString rsEspaceParents;
extern const TResourceString rsEspaceEleves;
extern const TResourceString rsEspaceEntreprises;
extern const TResourceString rsEspaceAcademie;
extern const TResourceString rsEspaceVieScolaire;
