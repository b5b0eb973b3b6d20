#include "tables/school-life/TableTrv_Nature.h"

#include "platform/Chaines.h"
#include "platform/Ressources.h"
#include "tables/common/CleIndex.h"
#include "tables/common/RessourcesTablesEnseignement.h"

MK_DEFINIR_CLASSE(TXiNature_Base, TXiClientServeur<TypeNature>, nullptr)
MK_DEFINIR_CLASSE(TXiNature, TXiNature_Base, nullptr)

TXiNature_Base::TXiNature_Base() {
  FIndexLibelle = DeclarerIndex(true, {u"Libelle"});
  FIndexOrdreLibelle = DeclarerIndex(false, {u"Ordre", u"Libelle"});
  FIndexOrigineCreation = DeclarerIndexConditionnel<&TXiNature_Base::FiltreIndexConditionnel>({u"OrigineCreation"});
}

uint32_t TXiNature_Base::NumeroDeLibelle(const Chaine& ALibelle) { return NumeroDeCle(FIndexLibelle, {ALibelle}); }

TXiNature::TXiNature() = default;

TypeModeIndexation TXiNature::FiltreIndexConditionnel(const TypeNature& AArticle) {
  return ::ModeIndexationOrigineCreation(static_cast<uint8_t>(AArticle.OrigineCreation),
                                         static_cast<uint8_t>(TypeOrigineCreationNature::OCN_Pre_Apprentissage),
                                         static_cast<uint8_t>(TypeOrigineCreationNature::OCN_Pre_VieActive));
}

void TXiNature::InitialiserArticle(TypeNature& AArticle) {
  TXiNature_Base::InitialiserArticle(AArticle);
  AArticle.OrigineCreation = TypeOrigineCreationNature::OCN_Utilisateur;
}

bool TXiNature::EstModifiable(uint32_t ANumero) {
  return EstOrigineCreationDans(*this, ANumero, &TypeNature::OrigineCreation,
                                TypeOrigineCreationNature::OCN_Utilisateur, TypeOrigineCreationNature::OCN_Utilisateur);
}

bool TXiNature::EstSupprimable(uint32_t ANumero) { return EstModifiable(ANumero); }

TypeOrigineCreationNature TXiNature::OrigineCreationDeLibelle(const Chaine& ALibelle) {
  using O = TypeOrigineCreationNature;
  static const struct {
    const TResourceString* Libelle;
    TypeOrigineCreationNature Origine;
  } cLibelles[] = {{&rsNatureApprentissage, O::OCN_Pre_Apprentissage},
                   {&rsNaturePassage, O::OCN_Pre_Passage},
                   {&rsNatureRedoublement, O::OCN_Pre_Redoublement},
                   {&rsNatureReOrientation, O::OCN_Pre_ReOrientation},
                   {&rsNatureVieActive, O::OCN_Pre_VieActive}};
  const Chaine libelle = Trim(ALibelle);
  for (const auto& l : cLibelles)
    if (AnsiSameText(libelle, LoadResString(*l.Libelle))) return l.Origine;
  return O::OCN_Utilisateur;
}
