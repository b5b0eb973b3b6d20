#include "services/timetable/ImplServiceTrv_Sequence.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "tables/timetable/TableTrv_Sequence.h"


MK_DEFINIR_CADRE_SERVICE(TServiceSequence, IServiceSequence, DescriptionServiceSequence, cMasqueClientsTrvEtVlm)

TXiSequence& TServiceSequence::Xi() const { return *BaseTrv().XiSequence(); }

void TServiceSequence::CreerSurModele(TableTrv_Sequence::TypeSequence& ASequence, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), ASequence);
}

void TServiceSequence::Creer(const Chaine& ACode, uint32_t APlaceDebut, uint32_t ADuree, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TableTrv_Sequence::TypeSequence& ASequence) {
    ASequence.CodeSequence = ACode;
    ASequence.PlaceDebut = APlaceDebut;
    ASequence.DureeSequence = ADuree;
  });
}

void TServiceSequence::Modifier(uint32_t ANumeroSequence, TableTrv_Sequence::TypeSequence& ASequence) {
  RemplacementSurModele(Xi(), ANumeroSequence, ASequence);
}

void TServiceSequence::Supprimer(uint32_t ANumeroSequence) { Suppression(Xi(), ANumeroSequence, Controle::Existence); }
