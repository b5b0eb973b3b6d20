#pragma once
// The texts of the grade-book import, declared here so that the language
// module's test checks each against its catalogue. One block per unit.
#include "platform/Ressources.h"

// ImportateursReference
extern const TResourceString rsImportSansIndexCle;
extern const TResourceString rsImportSansChamp;
extern const TResourceString rsImportSansIndexPredefinis;
extern const TResourceString rsImportTableSourceIncompatible;

// ComparateurTableXi, IndexComparaisonChamps, ComparateursBases
extern const TResourceString rsComparaisonAucuneCorrespondance;
extern const TResourceString rsComparaisonArticleSourceInexistant;
extern const TResourceString rsComparaisonErreurSurArticle;
extern const TResourceString rsComparaisonReferenceNonTrouvee;
extern const TResourceString rsComparaisonExceptionTranslation;
extern const TResourceString rsComparaisonAucunArticleDest;
extern const TResourceString rsComparaisonTitreTable;
extern const TResourceString rsComparaisonNombresArticles;
extern const TResourceString rsComparaisonArticlesDifferents;
extern const TResourceString rsComparaisonChampsDifferents;
extern const TResourceString rsComparaisonTableDestinationInconnue;
extern const TResourceString rsComparaisonRechercheEnCours;
extern const TResourceString rsIndexComparaisonChampSansComparaison;
extern const TResourceString rsComparaisonNonPreparee;
