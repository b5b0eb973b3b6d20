#include "tables/meetings/TableTrv_ConvocationConseil.h"

#include "tables/common/CleIndex.h"
#include "tables/meetings/TableTrv_ConseilDeClasse.h"

MK_DEFINIR_CLASSE(TXiConvocationConseil_Base, TXiClientServeur<TypeConvocationConseil>, nullptr)
MK_DEFINIR_CLASSE(TXiConvocationConseil, TXiConvocationConseil_Base, nullptr)

TXiConvocationConseil_Base::TXiConvocationConseil_Base(TXiConseilDeClasse* AConseils, TXiEleve* AEleves,
                                                       TXiPersonnel* APersonnels, TXiResponsable* AResponsables)
    : FConseils(AConseils), FEleves(AEleves), FPersonnels(APersonnels), FResponsables(AResponsables) {
  FIndexConvoqueConseil = DeclarerIndex(true, {u"GenreConvoque", u"NumeroConvoque", u"NumeroConseil"});
  FIndexConseilGenre = DeclarerIndexConditionnel<&TXiConvocationConseil_Base::FiltreIndexConditionnel>(
      {u"NumeroConseil", u"GenreConvoque"});
}

void TXiConvocationConseil_Base::DeclarerReferences() {
  TXiClientServeur<TypeConvocationConseil>::DeclarerReferences();
  DeclarerReference(u"NumeroConseil", FConseils, false);
  DeclarerReferenceParGenre(&TypeInfo_TypeGenreConvocationConseil, false, false, u"GenreConvoque",
                            u"NumeroConvoque");
}

uint32_t TXiConvocationConseil_Base::NumeroConvocation(TypeGenreConvocationConseil AGenre, uint32_t ANumeroConvoque,
                                                       uint32_t ANumeroConseil) {
  return NumeroDeCle(FIndexConvoqueConseil, {AGenre, ANumeroConvoque, ANumeroConseil});
}

TXiConvocationConseil::TXiConvocationConseil(TXiConseilDeClasse* AConseils, TXiEleve* AEleves,
                                             TXiPersonnel* APersonnels, TXiResponsable* AResponsables)
    : TXiConvocationConseil_Base(AConseils, AEleves, APersonnels, AResponsables) {}

TypeModeIndexation TXiConvocationConseil::FiltreIndexConditionnel(const TypeConvocationConseil& AArticle) {
  return AArticle.GenreConvoque == GCC_President ? modeUnique : modeNonUnique;
}

bool TXiConvocationConseil::ExisteConvocation(TypeGenreConvocationConseil AGenre, uint32_t ANumeroConvoque,
                                              uint32_t ANumeroConseil, uint32_t& ANumero) {
  ANumero = NumeroConvocation(AGenre, ANumeroConvoque, ANumeroConseil);
  return ANumero != 0;
}

TypeListeCardinal TXiConvocationConseil::NumerosConvocationsDe(uint32_t ANumeroConvoque,
                                                               TypeGenreConvocationConseil AGenre) {
  return ListeNumerosDeCle(FIndexConvoqueConseil, {AGenre, ANumeroConvoque});
}

TypeListeCardinal TXiConvocationConseil::NumerosConvocationsDeConseil(uint32_t ANumeroConseil) {
  return ListeNumerosDeCle(FIndexConseilGenre, {ANumeroConseil});
}

TypeListeCardinal TXiConvocationConseil::NumerosConvocationsDeConseilEtGenre(uint32_t ANumeroConseil,
                                                                             TypeGenreConvocationConseil AGenre) {
  return ListeNumerosDeCle(FIndexConseilGenre, {ANumeroConseil, AGenre});
}

TypeListeCardinal TXiConvocationConseil::NumerosConvocationsDansSession(uint32_t ANumeroSession,
                                                                        uint32_t ANumeroConvoque,
                                                                        TypeGenreConvocationConseil AGenre) {
  TypeListeCardinal liste;
  const TypeListeCardinal convocations = NumerosConvocationsDe(ANumeroConvoque, AGenre);
  for (int32_t i = 0; i < convocations.Count(); ++i) {
    const uint32_t numero = convocations.Element(i);
    const uint32_t numeroConseil = static_cast<const TypeConvocationConseil*>(RecordDeNumero(numero))->NumeroConseil;
    // A convocation whose council no longer exists is left out.
    const TypeConseilDeClasse* conseil = FConseils != nullptr ? RecordSiExiste(*FConseils, numeroConseil) : nullptr;
    if (conseil != nullptr && conseil->NumeroSession == ANumeroSession) liste.Ajouter(numero);
  }
  return liste;
}
