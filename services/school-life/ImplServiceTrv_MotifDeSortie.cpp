#include "services/school-life/ImplServiceTrv_MotifDeSortie.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "tables/people/TableTrv_MotifDeSortie.h"

MK_DEFINIR_MEMBRE_MOTIFS_ET_NATURES(TServiceMotifDeSortie, IServiceMotifDeSortie, DescriptionServiceMotifDeSortie,
                                    MotifDeSortie)

TXiMotifDeSortie& TServiceMotifDeSortie::Xi() const { return *BaseTrv().XiMotifDeSortie(); }

void TServiceMotifDeSortie::CreerSurModele(TypeMotifDeSortie& AMotifDeSortie, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), AMotifDeSortie);
}

void TServiceMotifDeSortie::Creer(const Chaine& ALibelleLong, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeMotifDeSortie& AMotif) { AMotif.LibelleLong = ALibelleLong; });
}

void TServiceMotifDeSortie::Supprimer(uint32_t ANumeroMotifDeSortie) { SuppressionMembre(ANumeroMotifDeSortie); }

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_MotifDeSortie_Operations.inc"
