#include "services/school-life/ImplServiceTrv_DossierMedical.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_Eleve.h"
#include "services/interfaces/ServiceTrv_RelationDossierInfoMedical.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/school-life/TableTrv_RelationDossierInfoMedical.h"

MK_DEFINIR_CADRE_SERVICE(TServiceDossierMedical, IServiceDossierMedical, DescriptionServiceDossierMedical,
                         cMasqueClientsTrvEtVlm)

TXiDossierMedical& TServiceDossierMedical::Xi() const { return *BaseTrv().XiDossierMedical(); }

void TServiceDossierMedical::CreerSurModele(TypeDossierMedical& ADossierMedical, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), ADossierMedical);
}

void TServiceDossierMedical::Creer(const Chaine& ANomMedecin, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeDossierMedical& ADossier) { ADossier.NomMedecin = ANomMedecin; });
}

void TServiceDossierMedical::Supprimer(uint32_t ANumeroDossierMedical) {
  const uint32_t dossier = ANumeroDossierMedical;
  SuppressionEnCascade(Xi(), dossier, Controle::Existence, [&] {
    TBaseXiTrv& base = BaseTrv();
    TCardinalDynArray relations;
    base.XiRelationDossierInfoMedical()->NumerosRelationsDeDossierMedical(dossier, relations);
    Service<IServiceRelationDossierInfoMedical>()->SupprimerTableau(relations, OOT_AnnulerSiErreur);
    const TypeListeCardinal eleves = base.XiEleve()->GetElevesDeDossierMedical(dossier);
    if (eleves.Count() == 0) return;
    const IPtr<IServiceEleve> service = Service<IServiceEleve>();
    for (const uint32_t eleve : eleves.VersTableau()) service->ModifierDossierMedical(eleve, 0);
  });
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_DossierMedical_Operations.inc"
