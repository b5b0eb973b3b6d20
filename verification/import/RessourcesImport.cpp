#include "verification/import/RessourcesImport.h"

// ImportateursReference
const TResourceString rsImportSansIndexCle{"import.SansIndexCle", u"%s : la table %s n'a pas d'index sur sa clé"};
const TResourceString rsImportSansChamp{"import.SansChamp", u"%s : la table %s n'a pas de champ %s"};
const TResourceString rsImportSansIndexPredefinis{"import.SansIndexPredefinis",
                                                  u"%s : la table %s n'indexe pas ses articles prédéfinis"};
const TResourceString rsImportTableSourceIncompatible{
    "import.TableSourceIncompatible", u"%s : la table %s du carnet de notes n'a pas les articles de %s"};
