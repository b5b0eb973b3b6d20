#include "tables/people/TableTrv_FonctionProf.h"

#include "datacore/EnsembleNumerosArticles.h"

MK_DEFINIR_CLASSE(TXiFonctionProf_Base, TXiClientServeur<TypeFonctionProf>, nullptr)
MK_DEFINIR_CLASSE(TXiFonctionProf, TXiFonctionProf_Base, nullptr)

TXiFonctionProf_Base::TXiFonctionProf_Base() = default;

TXiFonctionProf::TXiFonctionProf() {
  FIndexLibelle = DeclarerIndex(true, {u"Libelle"});
  FIndexOrigineCreation =
      DeclarerIndexConditionnel<&TXiFonctionProf_Base::ModeIndexationOrigineCreation>({u"OrigineCreation"});
  FArticlesProteges = new TEnsembleNumerosArticles(this);
}

// The set takes its hook along, which unregisters it from the table.
TXiFonctionProf::~TXiFonctionProf() { delete FArticlesProteges; }

bool TXiFonctionProf::EstModifiable(uint32_t ANumero) { return !FArticlesProteges->Contains(ANumero); }

bool TXiFonctionProf::EstSupprimable(uint32_t ANumero) { return !FArticlesProteges->Contains(ANumero); }

TypeModeIndexation TXiFonctionProf::ModeIndexationOrigineCreation(const TypeFonctionProf& AArticle) {
  return ::ModeIndexationOrigineCreation(static_cast<uint8_t>(AArticle.OrigineCreation),
                                         static_cast<uint8_t>(TypeOrigineCreationFonctionProf::OCFP_Pre_Enseignement),
                                         static_cast<uint8_t>(TypeOrigineCreationFonctionProf::OCFP_Pre_AssistEtr));
}

void TXiFonctionProf::AjouterArticleProtege(uint32_t ANumero) { FArticlesProteges->Add(ANumero); }

bool TXiFonctionProf::EstArticleProtege(uint32_t ANumero) const { return FArticlesProteges->Contains(ANumero); }
