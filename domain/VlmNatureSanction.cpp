#include "domain/VlmNatureSanction.h"

#include "base/BaseXiTrv.h"
#include "base/BaseXiVlm.h"
#include "domain/GardeCurseur.h"
#include "domain/OutilsCurseur.h"
#include "foundation/BaseCourante.h"
#include "tables/common/UtilitaireFormatage.h"
#include "tables/school-life/TableTrv_NatureSanction.h"
#include "tables/school-life/TableTrv_Sanction.h"

namespace {

TXiNatureSanction* NaturesSanctionDe(TBaseXiTrv* ABase) {
  return ABase != nullptr ? ABase->XiNatureSanction() : nullptr;
}

TXiNatureSanction* TableNaturesSanction() { return NaturesSanctionDe(BaseXiVlm::BaseXiCourante()); }

}  // namespace

uint32_t TNatureSanction::GetArticleNumero(uint32_t A_IBase, const Chaine& ALibelle) {
  TXiNatureSanction* natures = NaturesSanctionDe(BaseXiVlm::BaseXiDeNumero(static_cast<int32_t>(A_IBase)));
  if (natures == nullptr) return 0;
  TGardeCurseur garde(natures);
  TGestionCourant<TypeNatureSanction>* curseur = natures->GestionCourant();
  curseur->Contenu = TypeNatureSanction{};
  curseur->Contenu.Libelle = ALibelle;
  curseur->Chercher(natures->FIndexLibelle);
  TypeNatureSanction nature;
  const uint32_t numero = curseur->NumeroArticleCourant();
  if (numero == 0 || !natures->TryLireArticle(numero, nature)) return 0;
  return UtilitaireFormatage::DiffereSansCasseNiAccents(nature.Libelle, ALibelle) ? 0 : numero;
}

uint32_t TNatureSanction::GetArticleNumero(const Chaine& ALibelle) {
  return GetArticleNumero(static_cast<uint32_t>(Stockage::BaseCourante), ALibelle);
}

bool TNatureSanction::ArticleReference(uint32_t ANumero) {
  TXiNatureSanction* natures = TableNaturesSanction();
  return natures != nullptr && natures->ArticleExiste(ANumero) && natures->EstReference(ANumero);
}

bool TNatureSanction::SuppressionArticleImpossible(uint32_t ANumero) {
  TXiNatureSanction* natures = TableNaturesSanction();
  return (natures != nullptr && !natures->EstSupprimable(ANumero)) || ArticleReference(ANumero);
}

TypeGenreSanction TNatureSanction::EstDeGenre(const TypeNatureSanction& AArticle) { return AArticle.GenreSanction; }

TypeGenreSanction TNatureSanction::EstDeGenre(uint32_t ANumero) {
  TXiNatureSanction* natures = TableNaturesSanction();
  TypeNatureSanction nature;
  return natures != nullptr && natures->TryLireArticle(ANumero, nature) ? nature.GenreSanction : GS_Autre_Exclusion;
}

bool TNatureSanction::EstDeTypeExclusion(uint32_t ANumero) {
  TXiNatureSanction* natures = TableNaturesSanction();
  if (natures == nullptr || !natures->ArticleExiste(ANumero)) return false;
  const TypeGenreSanction genre = EstDeGenre(ANumero);
  return genre >= GS_ExclusionTemporaire && genre <= GS_ExclusionDP;
}

bool TNatureSanction::LeGenreNatureSanctionNumeroEstModifiable(uint32_t ANumero) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  TXiNatureSanction* natures = NaturesSanctionDe(base);
  TypeNatureSanction nature;
  if (natures == nullptr || !natures->TryLireArticle(ANumero, nature) || !natures->EstModifiable(ANumero)) return false;
  if (nature.GenreSanction == GS_Autre_Sanction) return true;
  if (nature.GenreSanction != GS_Autre_Exclusion) return false;
  for (const uint32_t numero : base->XiSanction()->NumerosSanctionsDeNature(ANumero)) {
    TypeSanction sanction;
    if (base->XiSanction()->TryLireArticle(numero, sanction) && (sanction.DateDebut != 0 || sanction.Duree != 0))
      return false;
  }
  return true;
}

Chaine TNatureSanction::StrLibelle(uint32_t ANumero) {
  TXiNatureSanction* natures = TableNaturesSanction();
  TypeNatureSanction nature;
  return natures != nullptr && natures->TryLireArticle(ANumero, nature) ? nature.Libelle : Chaine();
}

namespace VlmNatureSanction {

bool PourChaqueNatureSanction(const TypeFonctionParcours& ARoutine) {
  return OutilsCurseur::VisiterTable(TableNaturesSanction(), ARoutine);
}

}  // namespace VlmNatureSanction
