#pragma once
// The reference of a resource named by its kind (TypeGenreRessource) and its
// article number in the table that the base associates with that kind, and
// the values such a reference may not take for one kind (the built-in empty
// rows of the class, teacher and class-part tables). Tables call these from
// DeclarerReferences and DeclarerValeursInterdites.
#include <cstdint>

#include "platform/Texte.h"

class TXiClientServeur_;

// ANumero names a row of the table of the kind held in AGenre, by article
// number; 0 refused unless ANullAutorise.
void DeclarerReferenceRessource(TXiClientServeur_* ATable, const Chaine& ANumero, const Chaine& AGenre,
                                bool ANullAutorise);
// AValeur is forbidden in the field AChamp (a reference by kind) for the
// kind AGenre only.
void DeclarerValeurInterditePourGenre(TXiClientServeur_* ATable, const Chaine& AChamp, int64_t AGenre,
                                      uint32_t AValeur);
