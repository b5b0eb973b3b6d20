#include "services/structure/ImplServiceTrv_SousFamille.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_RelationFamille.h"
#include "tables/timetable/TableTrv_RelationFamille.h"
#include "tables/structure/TableTrv_SousFamille.h"

MK_DEFINIR_CADRE_SERVICE(TServiceSousFamille, IServiceSousFamille, DescriptionServiceSousFamille,
                         cMasqueClientsTrvEtVlm)

TXiSousFamille& TServiceSousFamille::Xi() const { return *BaseTrv().XiSousFamille(); }

void TServiceSousFamille::Creer(const Chaine& ANom, uint32_t ANumeroFamille, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeSousFamille& ASousFamille) {
    ASousFamille.Nom = ANom;
    ASousFamille.NumeroFamille = ANumeroFamille;
  });
}

void TServiceSousFamille::Supprimer(uint32_t ANumeroSousFamille) {
  SuppressionEnCascade(Xi(), ANumeroSousFamille, Controle::Existence, [&] {
    TCardinalDynArray relations;
    BaseTrv().XiRelationFamille()->NumerosRelationsDeSousFamille(ANumeroSousFamille, relations);
    Service<IServiceRelationFamille>()->SupprimerTableau(relations, OOT_AnnulerSiErreur);
  });
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_SousFamille_Operations.inc"
