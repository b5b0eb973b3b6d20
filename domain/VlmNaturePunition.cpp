#include "domain/VlmNaturePunition.h"

#include "base/BaseXiTrv.h"
#include "base/BaseXiVlm.h"
#include "domain/GardeCurseur.h"
#include "domain/OutilsCurseur.h"
#include "tables/school-life/TableTrv_NaturePunition.h"

namespace VlmNaturePunition {

namespace {

TXiNaturePunition* TableNaturesPunition() {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  return base != nullptr ? base->XiNaturePunition() : nullptr;
}

}  // namespace

bool PourChaqueNaturePunition(const TypeFonctionParcours& ARoutine) {
  return OutilsCurseur::VisiterTable(TableNaturesPunition(), ARoutine);
}

uint32_t NumeroNaturePunitionDeGenre(TypeGenrePunition AGenre) {
  TXiNaturePunition* natures = TableNaturesPunition();
  if (natures == nullptr) return 0;
  TGardeCurseur garde(natures);
  TGestionCourant<TypeNaturePunition>* curseur = natures->GestionCourant();
  curseur->Contenu = TypeNaturePunition{};
  curseur->Contenu.GenrePunition = AGenre;
  curseur->Chercher(natures->FIndexGenreLibelle);
  TypeNaturePunition nature;
  const uint32_t numero = curseur->NumeroArticleCourant();
  return numero != 0 && natures->TryLireArticle(numero, nature) && nature.GenrePunition == AGenre ? numero : 0;
}

}  // namespace VlmNaturePunition
