#include "services/marks/ImplServiceTrv_ExamenScolaire.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_Classe.h"
#include "services/interfaces/ServiceTrv_Eleve.h"
#include "services/interfaces/ServiceTrv_RelationExamenScolaireMetaMatiere.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_ExamenScolaire.h"
#include "tables/marks/TableTrv_RelationExamenScolaireMetaMatiere.h"

MK_DEFINIR_CADRE_SERVICE(TServiceExamenScolaire, IServiceExamenScolaire, DescriptionServiceExamenScolaire,
                         cMasqueClientsTrvEtVlm)

TXiExamenScolaire& TServiceExamenScolaire::Xi() const { return *BaseTrv().XiExamenScolaire(); }

void TServiceExamenScolaire::Creer(TypeOrigineCreationExamenScolaire AOrigineCreation, const Chaine& AAbreviation,
                                   const Chaine& ALibelleCourt, const Chaine& ALibelleLong,
                                   const Chaine& ALibelleOption, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeExamenScolaire& AExamen) {
    AExamen.OrigineCreation = AOrigineCreation;
    AExamen.Abreviation = AAbreviation;
    AExamen.LibelleCourt = ALibelleCourt;
    AExamen.LibelleLong = ALibelleLong;
    AExamen.LibelleOption = ALibelleOption;
  });
}

void TServiceExamenScolaire::Supprimer(uint32_t ANumeroExamenScolaire) {
  const uint32_t examen = ANumeroExamenScolaire;
  SuppressionEnCascade(Xi(), examen, Controle::Supprimable, [&] {
    TBaseXiTrv& base = BaseTrv();
    const TypeListeCardinal classes = base.XiClasse()->GetClassesDExamenScolaire(examen);
    for (const uint32_t classe : classes.VersTableau()) Service<IServiceClasse>()->ModifierExamenScolaire(classe, 0);
    const TypeListeCardinal eleves = base.XiEleve()->GetElevesDExamenScolaire(examen);
    for (const uint32_t eleve : eleves.VersTableau()) Service<IServiceEleve>()->ModifierExamenScolaire(eleve, 0);
    TCardinalDynArray liens;
    base.XiRelationExamenScolaireMetaMatiere()->NumerosRelationsDExamenScolaire(examen, liens);
    for (const uint32_t lien : liens) Service<IServiceRelationExamenScolaireMetaMatiere>()->Supprimer(lien);
  });
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_ExamenScolaire_Operations.inc"
