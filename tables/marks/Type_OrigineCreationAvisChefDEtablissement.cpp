#include "tables/marks/Type_OrigineCreationAvisChefDEtablissement.h"

#include "tables/common/RessourcesTablesEnseignement.h"

const TResourceString* const LibellesAvisChefDEtablissement[cNombreOriginesAvisChefDEtablissement] = {
    &rsAvisChefDEtablissementNonRempli,          &rsAvisChefDEtablissementTresFavorable,
    &rsAvisChefDEtablissementFavorable,          &rsAvisChefDEtablissementDoitFaireSesPreuves,
    &rsAvisChefDEtablissementCasSoumisAuJury,    &rsAvisChefDEtablissementDefavorable};
