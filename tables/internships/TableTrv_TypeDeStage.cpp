#include "tables/internships/TableTrv_TypeDeStage.h"

#include "platform/Chaines.h"
#include "tables/common/ArticlesProteges.h"
#include "tables/common/NumerosArticlesReserves.h"

MK_DEFINIR_CLASSE(TXiTypeDeStage_Base, TXiClientServeur<TypeTypeDeStage>, nullptr)
MK_DEFINIR_CLASSE(TXiTypeDeStage, TXiTypeDeStage_Base, nullptr)

TXiTypeDeStage_Base::TXiTypeDeStage_Base() {
  FIndexLibelle = DeclarerIndex(true, {u"Libelle"});
  FIndexOrigineCreation =
      DeclarerIndexConditionnel<&TXiTypeDeStage_Base::ModeIndexationOrigineCreation>({u"OrigineCreation"});
}

// Both hooks keep their numbers through rollbacks: the storage layer sets
// them once the built-in types exist, outside the main server's transactions.
TXiTypeDeStage::TXiTypeDeStage()
    : FTypesPredefinis(new TArticlesProteges(this)), FNumeroEnEntreprise(new TNumerosArticlesReserves(this, false)) {}

bool TXiTypeDeStage::EstModifiable(uint32_t ANumero) { return !FTypesPredefinis->Contient(ANumero); }

bool TXiTypeDeStage::EstSupprimable(uint32_t ANumero) { return !FTypesPredefinis->Contient(ANumero); }

TypeModeIndexation TXiTypeDeStage::ModeIndexationOrigineCreation(const TypeTypeDeStage& AArticle) {
  return ::ModeIndexationOrigineCreation(AArticle.OrigineCreation, OCTDS_Pre_DomaineProfessionnel,
                                         OCTDS_Pre_EnEntreprise);
}

bool TXiTypeDeStage::AjouterTypePredefini(uint32_t ANumero) { return FTypesPredefinis->Ajouter(ANumero); }

uint32_t TXiTypeDeStage::NumeroTypeDeStageEnEntreprise() const { return FNumeroEnEntreprise->Numero(); }

void TXiTypeDeStage::SetNumeroTypeDeStageEnEntreprise(uint32_t ANumero) { FNumeroEnEntreprise->SetNumero(ANumero); }

TypeOrigineCreationTypeDeStage TXiTypeDeStage::OrigineCreationDeLibelle(const Chaine& ALibelle) {
  struct TLibelleOrigine {
    const char16_t* Libelle;
    TypeOrigineCreationTypeDeStage Origine;
  };
  static constexpr TLibelleOrigine kLibelles[] = {
      {u"Domaine professionnel", OCTDS_Pre_DomaineProfessionnel},
      {u"Ouvrier", OCTDS_Pre_Ouvrier},
      {u"En entreprise", OCTDS_Pre_EnEntreprise},
  };
  const Chaine libelle = Trim(ALibelle);
  for (const TLibelleOrigine& l : kLibelles)
    if (AnsiSameText(libelle, l.Libelle)) return l.Origine;
  return OCTDS_Utilisateur;
}
