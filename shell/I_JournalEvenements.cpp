#include "shell/I_JournalEvenements.h"

#include "foundation/DictionnaireExtensions.h"

IPtr<IJournauxEvenements> GetJournauxEvenements() { return GetExtensionTypee<IJournauxEvenements>(); }
