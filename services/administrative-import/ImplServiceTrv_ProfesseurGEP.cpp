#include "services/administrative-import/ImplServiceTrv_ProfesseurGEP.h"

#include "base/BaseXiTrv.h"
#include "datacore/IndexXi.h"
#include "foundation/TypeListe.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_DivisionGEP.h"
#include "services/interfaces/ServiceTrv_RelationProfesseurProfesseurGEP.h"
#include "services/interfaces/ServiceTrv_ServiceGEP.h"
#include "tables/administrative-import/TableTrv_DisciplineGEP.h"
#include "tables/administrative-import/TableTrv_DivisionGEP.h"
#include "tables/structure/TableTrv_EtablissementBase.h"
#include "tables/administrative-import/TableTrv_ProfesseurGEP.h"
#include "tables/administrative-import/TableTrv_RelationProfesseurProfesseurGEP.h"
#include "tables/administrative-import/TableTrv_ServiceGEP.h"

MK_DEFINIR_CADRE_SERVICE(TServiceProfesseurGEP, IServiceProfesseurGEP, DescriptionServiceProfesseurGEP,
                         cMasqueClientsTrvEtVlm)

namespace {

// The import divisions whose main teacher is AProfesseurGEP, walked on the
// table's index of main teachers.
TDynArray<uint32_t> ProfGEPDivisionsDuProfPrincipal(TXiDivisionGEP& ADivisions, uint32_t AProfesseurGEP) {
  TypeListeCardinal divisions;
  TParcoursIndex parcours;
  ADivisions.InitParcoursParProfPrincipal(AProfesseurGEP, parcours);
  TypeDivisionGEP division;
  while (ParcoursSuivantEtLire(parcours, &division) && division.NumeroProfPrincipal == AProfesseurGEP)
    divisions.Ajouter(parcours.NumeroCourant);
  return divisions.VersTableau();
}

}  // namespace

TXiProfesseurGEP& TServiceProfesseurGEP::Xi() const { return *BaseTrv().XiProfesseurGEP(); }

void TServiceProfesseurGEP::CreerSurModele(TypeProfesseurGEP& AProfesseurGEP, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), AProfesseurGEP);
}

void TServiceProfesseurGEP::ModifierDisciplineSconet(uint32_t ANumeroProfesseurGEP, uint32_t ANumeroDiscipline) {
  BaseTrv().XiDisciplineGEP()->VerifierArticleExiste(ANumeroDiscipline, true);
  ModificationChampSansControle(Xi(), ANumeroProfesseurGEP, &TypeProfesseurGEP::NumeroDiscipline,
                                ANumeroDiscipline);
}

void TServiceProfesseurGEP::ModifierEtablissementBase(uint32_t ANumeroProfesseurGEP,
                                                      uint32_t ANumeroEtablissementBase) {
  BaseTrv().XiEtablissementBase()->VerifierArticleExiste(ANumeroEtablissementBase, false);
  ModificationChampSansControle(Xi(), ANumeroProfesseurGEP, &TypeProfesseurGEP::NumeroEtablissementBase,
                                ANumeroEtablissementBase);
}

void TServiceProfesseurGEP::Supprimer(uint32_t ANumeroProfesseurGEP, bool ADeleteRelationsGEP) {
  SuppressionEnCascade(Xi(), ANumeroProfesseurGEP, Controle::Existence, [&] {
    TBaseXiTrv& base = BaseTrv();
    Service<IServiceDivisionGEP>()->ModifierProfesseurGEPTableau(
        ProfGEPDivisionsDuProfPrincipal(*base.XiDivisionGEP(), ANumeroProfesseurGEP), 0, OOT_AnnulerSiErreur);
    const TDynArray<uint32_t> relations =
        base.XiRelationProfesseurProfesseurGEP()->NumerosRelationsDeProfesseurGEP(ANumeroProfesseurGEP).VersTableau();
    const IPtr<IServiceRelationProfesseurProfesseurGEP> correspondances =
        Service<IServiceRelationProfesseurProfesseurGEP>();
    if (ADeleteRelationsGEP)
      correspondances->SupprimerTableau(relations, OOT_AnnulerSiErreur);
    else
      correspondances->DeferencerGEPTableau(relations, OOT_AnnulerSiErreur);
    Service<IServiceServiceGEP>()->SupprimerTableau(
        base.XiServiceGEP()->NumerosServicesDeProfesseurGEP(ANumeroProfesseurGEP).VersTableau(), OOT_AnnulerSiErreur);
  });
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_ProfesseurGEP_Operations.inc"
