#include "tables/school-life/TableTrv_MotifAbsenceRessource.h"

#include "tables/common/NumerosArticlesReserves.h"

MK_DEFINIR_CLASSE(TXiMotifAbsenceRessource_Base, TXiClientServeur<TypeMotifAbsenceRessource>, nullptr)
MK_DEFINIR_CLASSE(TXiMotifAbsenceRessource, TXiMotifAbsenceRessource_Base, nullptr)

TXiMotifAbsenceRessource_Base::TXiMotifAbsenceRessource_Base() {
  FIndexLibelle = DeclarerIndex(true, {u"Libelle"});
  FIndexOrigineCreation =
      DeclarerIndexConditionnel<&TXiMotifAbsenceRessource_Base::ModeIndexationOrigineCreation>({u"OrigineCreation"});
}

TXiMotifAbsenceRessource::TXiMotifAbsenceRessource()
    : FNumerosMotifsPredefinis(new TNumerosArticlesReserves(this, true, cNbOrigines)) {}

TypeModeIndexation TXiMotifAbsenceRessource::ModeIndexationOrigineCreation(const TypeMotifAbsenceRessource& AArticle) {
  return ::ModeIndexationOrigineCreation(AArticle.OrigineCreation, OCMAR_Pre_Maladie, OCMAR_Pre_Stage);
}

bool TXiMotifAbsenceRessource::EstSupprimable(uint32_t ANumero) { return !EstMotifPredefini(ANumero); }

uint32_t TXiMotifAbsenceRessource::NumeroMotifPredefini(TypeOrigineCreationMotifAbsenceRessource AOrigine) const {
  return FNumerosMotifsPredefinis->NumeroDe(AOrigine);
}

void TXiMotifAbsenceRessource::SetNumeroMotifPredefini(TypeOrigineCreationMotifAbsenceRessource AOrigine,
                                                       uint32_t ANumero) {
  FNumerosMotifsPredefinis->SetNumeroDe(AOrigine, ANumero);
}

bool TXiMotifAbsenceRessource::EstMotifPredefini(uint32_t ANumero) {
  return EstOrigineCreationDans(*this, ANumero, &TypeMotifAbsenceRessource::OrigineCreation, OCMAR_Pre_Maladie,
                                OCMAR_Pre_Stage);
}

TypeStatutMotif TXiMotifAbsenceRessource::StatutMotifPourGenre(uint32_t ANumero, TypeGenreRessource AGenre) {
  const auto indice = static_cast<size_t>(AGenre);
  if (!ArticleExiste(ANumero) || indice >= std::tuple_size_v<TypeTableauStatutsMotifs>) return TypeStatutMotif::SMAucun;
  return static_cast<const TypeMotifAbsenceRessource*>(RecordDeNumero(ANumero))->StatutMotif[indice];
}
