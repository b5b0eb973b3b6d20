#include "services/timetable/ImplServiceTrv_SequenceGrille.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "tables/teaching/TableTrv_SequenceGrille.h"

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

IPtr<IResultat> TServiceSequenceGrille::SupprimerTableau(TOpenArray<uint32_t> ATableauSequenceGrille,
                                                         TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Suppression, Comptage::Succes, Xi(), ATableauSequenceGrille, AOption,
                          [&](uint32_t ANumero) { Supprimer(ANumero); });
}
