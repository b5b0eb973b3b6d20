#include "services/structure/ImplServiceTrv_Filiere.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_Classe.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_Filiere.h"

MK_DEFINIR_CADRE_SERVICE(TServiceFiliere, IServiceFiliere, DescriptionServiceFiliere, cMasqueClientsTrvEtVlm)

TXiFiliere& TServiceFiliere::Xi() const { return *BaseTrv().XiFiliere(); }

void TServiceFiliere::CreerSurModele(TypeFiliere& AFiliere, uint32_t& ANumeroCree) {
  ANumeroCree = Creation<TypeFiliere>(Xi(), AFiliere);
}

void TServiceFiliere::Creer(TypeGenreFiliere AGenre, const Chaine& ALibelleCourt, const Chaine& ALibelleLong,
                            uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee<TypeFiliere>(Xi(), [&](TypeFiliere& AFiliere) {
    AFiliere.Genre = AGenre;
    AFiliere.LibelleCourt = ALibelleCourt;
    AFiliere.LibelleLong = ALibelleLong;
  });
}

void TServiceFiliere::Modifier(uint32_t ANumeroFiliere, TypeFiliere& AFiliere) {
  Verifier(&Xi(), ANumeroFiliere, Controle::Modifiable);
  RemplacementSurModele<TypeFiliere>(Xi(), ANumeroFiliere, AFiliere);
}

void TServiceFiliere::Supprimer(uint32_t ANumeroFiliere) {
  SuppressionEnCascade(Xi(), ANumeroFiliere, Controle::Supprimable, [&] {
    for (const uint32_t classe : BaseTrv().XiClasse()->GetClassesDeFiliere(ANumeroFiliere).VersTableau())
      Service<IServiceClasse>()->ModifierFiliere(classe, 0);
  });
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_Filiere_Operations.inc"
