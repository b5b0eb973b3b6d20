#include "services/timetable/ImplServiceTrv_SequenceGrille.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "tables/timetable/TableTrv_SequenceGrille.h"

MK_DEFINIR_CADRE_SERVICE(TServiceSequenceGrille, IServiceSequenceGrille, DescriptionServiceSequenceGrille,
                         cMasqueClientsTrvEtVlm)

TXiSequenceGrille& TServiceSequenceGrille::Xi() const { return *BaseTrv().XiSequenceGrille(); }

void TServiceSequenceGrille::CreerSurModele(TypeSequenceGrille& ASequenceGrille, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), ASequenceGrille);
}

void TServiceSequenceGrille::Creer(const Chaine& ANom, bool AAffEcran, bool AAffImpression, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeSequenceGrille& ASequence) {
    ASequence.Nom = ANom;
    ASequence.AffichageSequence[PourEcran] = AAffEcran;
    ASequence.AffichageSequence[PourImpression] = AAffImpression;
  });
}

void TServiceSequenceGrille::Supprimer(uint32_t ANumeroSequenceGrille) {
  Suppression(Xi(), ANumeroSequenceGrille, Controle::Existence);
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_SequenceGrille_Operations.inc"
