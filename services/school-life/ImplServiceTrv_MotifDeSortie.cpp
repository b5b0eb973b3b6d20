#include "services/school-life/ImplServiceTrv_MotifDeSortie.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "tables/reference/TableTrv_MotifDeSortie.h"

MK_DEFINIR_MEMBRE_MOTIFS_ET_NATURES(TServiceMotifDeSortie, IServiceMotifDeSortie, DescriptionServiceMotifDeSortie,
                                    MotifDeSortie)

TXiMotifDeSortie& TServiceMotifDeSortie::Xi() const { return *BaseTrv().XiMotifDeSortie(); }

void TServiceMotifDeSortie::CreerSurModele(TypeMotifDeSortie& AMotifDeSortie, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), AMotifDeSortie);
}

void TServiceMotifDeSortie::Creer(const Chaine& ALibelleLong, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeMotifDeSortie& AMotif) { AMotif.LibelleLong = ALibelleLong; });
}

void TServiceMotifDeSortie::ModifierLibelleLong(uint32_t ANumeroMotifDeSortie, const Chaine& ALibelleLong) {
  ModificationChampSansControle(Xi(), ANumeroMotifDeSortie, &TypeMotifDeSortie::LibelleLong, ALibelleLong);
}

void TServiceMotifDeSortie::ModifierLibelleCourt(uint32_t ANumeroMotifDeSortie, const Chaine& ALibelleCourt) {
  ModificationChampSansControle(Xi(), ANumeroMotifDeSortie, &TypeMotifDeSortie::LibelleCourt, ALibelleCourt);
}

void TServiceMotifDeSortie::ModifierCodeSconet(uint32_t ANumeroMotifDeSortie, const Chaine& ACodeSconet) {
  ModificationChampSansControle(Xi(), ANumeroMotifDeSortie, &TypeMotifDeSortie::CodeSconet, ACodeSconet);
}

void TServiceMotifDeSortie::Supprimer(uint32_t ANumeroMotifDeSortie) { SuppressionMembre(ANumeroMotifDeSortie); }
