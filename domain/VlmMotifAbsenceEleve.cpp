#include "domain/VlmMotifAbsenceEleve.h"

#include "base/BaseXiTrv.h"
#include "base/BaseXiVlm.h"
#include "domain/GardeCurseur.h"
#include "foundation/BaseCourante.h"
#include "platform/Chaines.h"
#include "tables/school-life/TableTrv_MotifAbsenceEleve.h"

uint32_t TMotifAbsenceEleve::GetArticleNumero(uint32_t A_IBase, const TypeMotifAbsenceEleve& AArticle) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiDeNumero(int32_t(A_IBase));
  if (base == nullptr) return 0;
  TXiMotifAbsenceEleve* motifs = base->XiMotifAbsenceEleve();
  const Chaine libelle = Trim(AArticle.Libelle);
  for (uint32_t numero = 1; numero <= motifs->PlusGrandNumero(); ++numero) {
    TypeMotifAbsenceEleve motif;
    if (motifs->TryLireArticle(numero, motif) && Trim(motif.Libelle) == libelle) return numero;
  }
  return 0;
}

uint32_t TMotifAbsenceEleve::GetArticleNumero(const TypeMotifAbsenceEleve& AArticle) {
  return GetArticleNumero(uint32_t(Stockage::BaseCourante), AArticle);
}

int32_t TMotifAbsenceEleve::GetCouleur(uint32_t ANumero) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  TypeMotifAbsenceEleve motif;
  if (base == nullptr || !base->XiMotifAbsenceEleve()->TryLireArticle(ANumero, motif))
    return VlmMotifAbsenceEleve::cCouleurBlanche;
  return motif.Couleur;
}

namespace VlmMotifAbsenceEleve {

bool MotifEstDispense(uint32_t ANumero) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr || ANumero == 0) return false;
  TXiMotifAbsenceEleve* motifs = base->XiMotifAbsenceEleve();
  TGardeCurseur garde(motifs);
  if (!motifs->GestionCourant()->Acceder(ANumero)) return false;
  return motifs->GestionCourant()->Contenu.Dispense;
}

}  // namespace VlmMotifAbsenceEleve
