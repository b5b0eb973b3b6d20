#include "services/timetable/ImplServiceTrv_LibelleCours.h"

#include "base/BaseXiTrv.h"
#include "foundation/Domaine.h"
#include "foundation/ExceptionResultat.h"
#include "link/ResultatsServices.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_Cours.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/timetable/TableTrv_LibelleCours.h"

MK_DEFINIR_CADRE_SERVICE(TServiceLibelleCours, IServiceLibelleCours, DescriptionServiceLibelleCours,
                         cMasqueClientsTrvEtVlm)

TXiLibelleCours& TServiceLibelleCours::Xi() const { return *BaseTrv().XiLibelleCours(); }

void TServiceLibelleCours::CreerSurModele(TypeLibelleCours& ALibelleCours, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), ALibelleCours);
}

void TServiceLibelleCours::Creer(const Chaine& ALibelle, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeLibelleCours& ALibelleCours) { ALibelleCours.Libelle = ALibelle; });
}

void TServiceLibelleCours::Supprimer(uint32_t ANumeroLibelleCours) {
  SuppressionEnCascade(Xi(), ANumeroLibelleCours, Controle::Supprimable, [&] {
    const TDynArray<uint32_t> cours = BaseTrv().XiCours()->NumerosCoursDeLibelle(ANumeroLibelleCours);
    const TypeRefusMultiple refus = Service<IServiceCours>()->ModifierLibelle(cours, 0, DomaineComplet);
    if (refus.Length() != 0) throw EResultat(IPtr<IResultat>(new TResultatBaseSuppressionElementImpossible()));
  });
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_LibelleCours_Operations.inc"
