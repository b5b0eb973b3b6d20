#include "services/timetable/ImplServiceTrv_EtiquetteCours.h"

#include "base/BaseXiTrv.h"
#include "datacore/CommandeReseauComposee.h"
#include "platform/TableauDynamique.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_RelationCoursEtiquette.h"
#include "tables/timetable/TableTrv_EtiquetteCours.h"
#include "tables/timetable/TableTrv_RelationCoursEtiquette.h"

MK_DEFINIR_CADRE_SERVICE(TServiceEtiquetteCours, IServiceEtiquetteCours, DescriptionServiceEtiquetteCours,
                         cMasqueClientsTrvEtVlm)

namespace {
// The code the change notification gives to courses and their labels.
constexpr int32_t cChangementCoursEtEtiquettes = 0;
}  // namespace

TXiEtiquetteCours& TServiceEtiquetteCours::Xi() const { return *BaseTrv().XiEtiquetteCours(); }

void TServiceEtiquetteCours::AnnoncerChangement(uint32_t ANumeroEtiquetteCours) const {
  const IPtr<INotificationChgt> notification = I_NotificationChgt::GetNotificationChgt();
  if (!notification) return;
  // A label on no course changes nothing that anyone shows.
  if (BaseTrv().XiRelationCoursEtiquette()->NumerosRelationsDEtiquette(ANumeroEtiquetteCours).Count() == 0) return;
  notification->NotifierChangement(cChangementCoursEtEtiquettes);
}

void TServiceEtiquetteCours::CreerSurModele(TypeEtiquetteCours& AEtiquetteCours, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), AEtiquetteCours);
}

void TServiceEtiquetteCours::Creer(const Chaine& ARaison, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeEtiquetteCours& AEtiquette) { AEtiquette.Raison = ARaison; });
}

void TServiceEtiquetteCours::ModifierSurModele(uint32_t ANumeroEtiquetteCours, TypeEtiquetteCours& AEtiquetteCours) {
  RemplacementSurModele(Xi(), ANumeroEtiquetteCours, AEtiquetteCours);
  AnnoncerChangement(ANumeroEtiquetteCours);
}

void TServiceEtiquetteCours::ModifierRaison(uint32_t ANumeroEtiquetteCours, const Chaine& ARaison) {
  ModificationChamp(Xi(), ANumeroEtiquetteCours, &TypeEtiquetteCours::Raison, ARaison);
  AnnoncerChangement(ANumeroEtiquetteCours);
}

void TServiceEtiquetteCours::ModifierLibelle(uint32_t ANumeroEtiquetteCours, TypeGenreRessource AGenreRessource,
                                             const Chaine& ALibelle) {
  const size_t genre = static_cast<size_t>(AGenreRessource);
  Modification(Xi(), ANumeroEtiquetteCours, [&](TypeEtiquetteCours& AEtiquette) {
    // A kind beyond the five wordings (a peer's stray value) changes
    // nothing rather than memory beside them.
    if (genre >= AEtiquette.Libelles.size()) LeverErreurVerificationEtendue();
    AEtiquette.Libelles[genre] = ALibelle;
  });
  AnnoncerChangement(ANumeroEtiquetteCours);
}

void TServiceEtiquetteCours::ModifierCode(uint32_t ANumeroEtiquetteCours, const Chaine& ACode) {
  ModificationChamp(Xi(), ANumeroEtiquetteCours, &TypeEtiquetteCours::Code, ACode);
  AnnoncerChangement(ANumeroEtiquetteCours);
}

void TServiceEtiquetteCours::Supprimer(uint32_t ANumeroEtiquetteCours) {
  SuppressionEnCascade(Xi(), ANumeroEtiquetteCours, Controle::Supprimable, [&] {
    const TDynArray<uint32_t> liens =
        BaseTrv().XiRelationCoursEtiquette()->NumerosRelationsDEtiquette(ANumeroEtiquetteCours).VersTableau();
    Service<IServiceRelationCoursEtiquette>()->SupprimerTableau(liens, OOT_AnnulerSiErreur);
  });
}
