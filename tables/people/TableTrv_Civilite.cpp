#include "tables/people/TableTrv_Civilite.h"

#include "platform/Chaines.h"
#include "tables/common/CleIndex.h"
#include "tables/common/RechercheSansAccents.h"
#include "tables/common/Type_InformationBase.h"
#include "tables/settings/Type_ParametresCalculateur.h"

MK_DEFINIR_CLASSE(TXiCivilite_Base, TXiClientServeur<TypeCivilite>, nullptr)
MK_DEFINIR_CLASSE(TXiCivilite, TXiCivilite_Base, nullptr)

namespace {

// How the built-in civilities were written in the bases of older products,
// by distribution country: Mr, Miss, Mrs, Mr and Mrs.
struct TypeLibellesCivilitesPays {
  const char16_t* Monsieur;
  const char16_t* Mademoiselle;
  const char16_t* Madame;
  const char16_t* MonsieurMadame;
};

constexpr TypeLibellesCivilitesPays cLibellesItalie{u"Prof.", u"Prof.ssa", u"Sig", u"Prof., Prof.ssa"};
constexpr TypeLibellesCivilitesPays cLibellesAngleterre{u"Mr", u"Ms", u"Ms", u"Mr, Mrs"};
constexpr TypeLibellesCivilitesPays cLibellesAutres{u"M.", u"Mlle", u"Mme", u"M,Mme"};
// Mr and Mrs in the grades product's bases, whatever the country.
constexpr const char16_t* cMonsieurMadameViraMel = u"M. et Mme";

const TypeLibellesCivilitesPays& LibellesCivilitesPays(TypeInfoBasePaysDistribution APays) {
  switch (APays) {
    case IBP_ITALIE:
      return cLibellesItalie;
    case IBP_ANGLETERRE:
      return cLibellesAngleterre;
    default:
      return cLibellesAutres;
  }
}

}  // namespace

TXiCivilite_Base::TXiCivilite_Base() = default;

TXiCivilite::TXiCivilite() {
  FIndexNom = DeclarerIndex(true, {u"Nom"});
  FIndexOrigineCreation =
      DeclarerIndexConditionnel<&TXiCivilite_Base::ModeIndexationOrigineCreation>({u"OrigineCreation"});
  FArticlesProteges = new TArticlesProteges(this);
}

bool TXiCivilite::EstModifiable(uint32_t ANumero) { return !FArticlesProteges->Contient(ANumero); }

bool TXiCivilite::EstSupprimable(uint32_t ANumero) { return !FArticlesProteges->Contient(ANumero); }

void TXiCivilite::InitialiserArticle(TypeCivilite& AArticle) {
  TXiCivilite_Base::InitialiserArticle(AArticle);
  AArticle.OrigineCreation = OCC_Utilisateur;
}

TypeModeIndexation TXiCivilite::ModeIndexationOrigineCreation(const TypeCivilite& AArticle) {
  return ::ModeIndexationOrigineCreation(AArticle.OrigineCreation, OCC_Pre_Monsieur, OCC_Pre_MonsieurMadame);
}

uint32_t TXiCivilite::NumeroCiviliteDeNomExact(const Chaine& ANom) { return NumeroDeCle(FIndexNom, {ANom}); }

uint32_t TXiCivilite::NumeroCiviliteDeNom(const Chaine& ANom, bool ASansAccents) {
  if (!ASansAccents) return NumeroCiviliteDeNomExact(ANom);
  return NumeroSansAccents(FIndexNom, {ANom}, true);
}

bool TXiCivilite::EstCiviliteRenseignee(uint32_t ANumero) const {
  return ArticleExiste(ANumero) && !Trim(static_cast<const TypeCivilite*>(RecordDeNumero(ANumero))->Nom).empty();
}

TypeOrigineCreationCivilite TXiCivilite::OrigineDeNom(const Chaine& ANom, TypeProduitMorvaneKelsa AProduit) {
  const TypeLibellesCivilitesPays& libelles = LibellesCivilitesPays(GetPaysDistribution());
  const Chaine nom = Trim(ANom);
  if (AnsiSameText(nom, libelles.Monsieur)) return OCC_Pre_Monsieur;
  if (AnsiSameText(nom, libelles.Mademoiselle)) return OCC_Pre_Mademoiselle;
  if (AnsiSameText(nom, libelles.Madame)) return OCC_Pre_Madame;
  if ((AProduit == PMK_VIRAMEL && AnsiSameText(nom, cMonsieurMadameViraMel)) ||
      (AProduit == PMK_QEL && AnsiSameText(nom, libelles.MonsieurMadame)))
    return OCC_Pre_MonsieurMadame;
  return OCC_Utilisateur;
}
