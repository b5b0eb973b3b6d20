#include "tables/teaching/Type_OrigineCreationAvisChefDEtablissement.h"

#include "tables/teaching/RessourcesTablesEnseignement.h"

const TResourceString* const LibellesAvisChefDEtablissement[cNombreOriginesAvisChefDEtablissement] = {
    &rsAvisChefDEtablissementNonRempli,          &rsAvisChefDEtablissementTresFavorable,
    &rsAvisChefDEtablissementFavorable,          &rsAvisChefDEtablissementDoitFaireSesPreuves,
    &rsAvisChefDEtablissementCasSoumisAuJury,    &rsAvisChefDEtablissementDefavorable};
