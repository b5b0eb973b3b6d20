#include "tables/school-life/TableTrv_ObjetDossier.h"

#include "tables/common/CleIndex.h"

MK_DEFINIR_CLASSE(TXiObjetDossier_Base, TXiClientServeur<TypeObjetDossier>, nullptr)
MK_DEFINIR_CLASSE(TXiObjetDossier, TXiObjetDossier_Base, nullptr)

TXiObjetDossier_Base::TXiObjetDossier_Base() {
  FIndexCategorieLibelle = DeclarerIndex(true, {u"GenreCategorieDossier", u"Libelle"});
  FIndexOrigineCreation =
      DeclarerIndexConditionnel<&TXiObjetDossier_Base::ModeIndexationOrigineCreation>({u"OrigineCreation"});
}

TXiObjetDossier::TXiObjetDossier() = default;

TypeModeIndexation TXiObjetDossier::ModeIndexationOrigineCreation(const TypeObjetDossier& AArticle) {
  return ::ModeIndexationOrigineCreation(AArticle.OrigineCreation, OCOD_Pre_Stage_EnvoieCourrier,
                                         OCOD_Expl_Comportement_Dissipation);
}

void TXiObjetDossier::InitialiserArticle(TypeObjetDossier& AArticle) {
  TXiObjetDossier_Base::InitialiserArticle(AArticle);
  AArticle.Couleur = cCouleurBlanche;
}

namespace {

bool EstProtege(uint32_t ANumero, uint32_t ANumeroProtege) { return ANumeroProtege != 0 && ANumero == ANumeroProtege; }

}  // namespace

bool TXiObjetDossier::EstModifiable(uint32_t ANumero) { return !EstProtege(ANumero, FNumeroObjetEnvoiCourrier); }

bool TXiObjetDossier::EstSupprimable(uint32_t ANumero) { return !EstProtege(ANumero, FNumeroObjetEnvoiCourrier); }

void TXiObjetDossier::Vider() {
  TXiObjetDossier_Base::Vider();
  FNumeroObjetEnvoiCourrier = 0;
}

TCardinalDynArray TXiObjetDossier::NumerosObjetsDeCategorie(TypeGenreCategorieDossier AGenreCategorieDossier) {
  TCardinalDynArray numeros;
  GetNumerosDeCle(FIndexCategorieLibelle, {AGenreCategorieDossier}, numeros);
  return numeros;
}

bool TXiObjetDossier::EstDossierObligatoire(uint32_t ANumero) {
  const TypeObjetDossier* objet = RecordSiExiste(*this, ANumero);
  return objet != nullptr && objet->DossierObligatoire;
}
