#pragma once
// The texts of the grade-book import, declared here so that the language
// module's test checks each against its catalogue.
#include "platform/Ressources.h"

// ImportateursReference
extern const TResourceString rsImportSansIndexCle;
extern const TResourceString rsImportSansChamp;
extern const TResourceString rsImportSansIndexPredefinis;
extern const TResourceString rsImportTableSourceIncompatible;
