#include "domain/VlmDossier.h"

#include "base/BaseXiTrv.h"
#include "base/BaseXiVlm.h"
#include "domain/VlmObjetDossier.h"
#include "tables/school-life/TableTrv_Dossier.h"
#include "tables/school-life/TableTrv_ObjetDossier.h"

namespace {

TXiDossier* TableDossiers() {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  return base != nullptr ? base->XiDossier() : nullptr;
}

// Indexed by category; the categories past the table have none.
constexpr TColor cCouleursCategories[] = {0x8080E0, 0x64CA6D, 0xE3A484, 0x7EA6F4};

}  // namespace

TypeListeCardinal TDossier::ListeDossiersDEleve(uint32_t ANumeroEleve) {
  TypeListeCardinal dossiers;
  if (TableDossiers() != nullptr) dossiers.AjouterTableau(TableDossiers()->NumerosDossiersDEleve(ANumeroEleve));
  return dossiers;
}

TypeListeCardinal TDossier::ListeDossiersDEleve(uint32_t ANumeroEleve, TDateTime ADateDebut, TDateTime ADateFin) {
  TypeListeCardinal dossiers;
  TXiDossier* table = TableDossiers();
  if (table == nullptr) return dossiers;
  for (const uint32_t numero : table->NumerosDossiersDEleve(ANumeroEleve)) {
    TypeDossier dossier;
    if (!table->TryLireArticle(numero, dossier)) continue;
    const TDateTime jour = DateOf(dossier.DateDossier);
    if (jour >= DateOf(ADateDebut) && jour <= DateOf(ADateFin)) dossiers.Ajouter(numero);
  }
  return dossiers;
}

TColor TDossier::GetCouleurCategorieDossier(uint32_t ANumeroDossier) {
  TypeDossier dossier;
  TableDossiers()->LireArticle(ANumeroDossier, dossier);
  return CouleurCategorie(dossier.GenreCategorieDossier);
}

TColor TDossier::CouleurCategorie(TypeGenreCategorieDossier AGenreCategorie) {
  const size_t categorie = AGenreCategorie;
  return categorie < std::size(cCouleursCategories) ? cCouleursCategories[categorie] : TXiObjetDossier::cCouleurBlanche;
}

Chaine TDossier::StrCommentaire(uint32_t ANumeroDossier) {
  TypeDossier dossier;
  return TableDossiers() != nullptr && TableDossiers()->TryLireArticle(ANumeroDossier, dossier) ? dossier.Commentaire
                                                                                                : Chaine();
}

Chaine TDossier::StrGenreCategorieDossier(uint32_t ANumeroDossier) {
  TypeDossier dossier;
  if (TableDossiers() == nullptr || !TableDossiers()->TryLireArticle(ANumeroDossier, dossier)) return Chaine();
  return VlmObjetDossier::StrCategorieDossier(dossier.GenreCategorieDossier);
}
