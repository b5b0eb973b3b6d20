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
