#include "services/timetable/ImplServiceTrv_Correspondance.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "tables/timetable/TableTrv_Correspondance.h"

MK_DEFINIR_CADRE_SERVICE(TServiceCorrespondance, IServiceCorrespondance, DescriptionServiceCorrespondance,
                         cMasqueClientsTrvEtVlm)

TXiCorrespondance& TServiceCorrespondance::Xi() const { return *BaseTrv().XiCorrespondance(); }

void TServiceCorrespondance::Creer(uint32_t AIdentVLM, const Chaine& ALibelle1QeL, const Chaine& ALibelle2QeL,
                                   TypeCorrespondanceRessourceQeL AGenre, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeCorrespondance& ACorrespondance) {
    ACorrespondance.IdentVLM = AIdentVLM;
    ACorrespondance.Libelle1QeL = ALibelle1QeL;
    ACorrespondance.Libelle2QeL = ALibelle2QeL;
    ACorrespondance.Genre = AGenre;
  });
}

void TServiceCorrespondance::Supprimer(uint32_t ANumeroCorrespondance) {
  Suppression(Xi(), ANumeroCorrespondance, Controle::Existence);
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_Correspondance_Operations.inc"
