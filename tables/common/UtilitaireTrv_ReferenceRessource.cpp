#include "tables/common/UtilitaireTrv_ReferenceRessource.h"

#include "datacore/XiClientServeur.h"
#include "tables/common/Type_GenreRessource.h"

void DeclarerReferenceRessource(TXiClientServeur_* ATable, const Chaine& ANumero, const Chaine& AGenre,
                                bool ANullAutorise) {
  ATable->DeclarerReferenceParGenre(&TypeInfo_TypeGenreRessource, false, ANullAutorise, AGenre, ANumero);
}

void DeclarerValeurInterditePourGenre(TXiClientServeur_* ATable, const Chaine& AChamp, int64_t AGenre,
                                      uint32_t AValeur) {
  ATable->AjouterValeurInterditeParGenre(AChamp, AGenre, AValeur);
}
