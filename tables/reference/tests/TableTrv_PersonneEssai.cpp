#include "tables/reference/tests/TableTrv_PersonneEssai.h"

#include "tables/common/CleIndex.h"
#include "tables/common/RechercheSansAccents.h"
#include "tables/reference/tests/TableTrv_QualiteEssai.h"

MK_DEFINIR_CLASSE(TXiPersonneEssai_Base, TXiClientServeur<TypePersonneEssai>, nullptr)
MK_DEFINIR_CLASSE(TXiPersonneEssai, TXiPersonneEssai_Base, nullptr)

TXiPersonneEssai_Base::TXiPersonneEssai_Base(TXiQualiteEssai* AQualites) : FQualites(AQualites) {
  FIndexNomPrenomNaissance = DeclarerIndex(true, {u"Nom", u"Prenom", u"InfoNaissance.Date"});
  FIndexArchiveNomPrenom = DeclarerIndex(false, {u"!EstArchive", u"Nom", u"Prenom"});
  FIndexQualite = DeclarerIndex(false, {u"NumeroQualite"});
  FIndexIdentifiantNational = DeclarerIndexConditionnel<&TXiPersonneEssai_Base::ModeIndexationIdentifiantNational>(
      {u"IdentifiantNational"});
}

void TXiPersonneEssai_Base::DeclarerReferences() {
  TXiClientServeur<TypePersonneEssai>::DeclarerReferences();
  DeclarerReference(u"NumeroQualite", FQualites, true);
  DeclarerReference(u"NumeroResponsable", this, true);
}

void TXiPersonneEssai_Base::DeclarerValeursInterdites() {
  TXiClientServeur<TypePersonneEssai>::DeclarerValeursInterdites();
  const uint32_t docteur = FQualites->GetQualite(OCQE_Pre_Docteur);
  if (docteur != 0) AjouterValeurInterdite(u"NumeroQualite", docteur);
}

TXiPersonneEssai::TXiPersonneEssai(TXiQualiteEssai* AQualites)
    : TXiPersonneEssai_Base(AQualites), FNumeroPersonneVide(new TNumerosArticlesReserves(this, true)) {}

TypeModeIndexation TXiPersonneEssai::ModeIndexationIdentifiantNational(const TypePersonneEssai& AArticle) {
  return AArticle.IdentifiantNational.empty() ? modeNonIndexe : modeUnique;
}

void TXiPersonneEssai::InitialiserArticle(TypePersonneEssai& AArticle) {
  TXiPersonneEssai_Base::InitialiserArticle(AArticle);
  AArticle.NumeroQualite = FQualites->GetQualite(OCQE_Pre_Monsieur);
  AArticle.IdPrv = 4294967295u;
}

bool TXiPersonneEssai::EstModifiable(uint32_t ANumero) { return !FNumeroPersonneVide->Est(ANumero); }

bool TXiPersonneEssai::EstSupprimable(uint32_t ANumero) { return !FNumeroPersonneVide->Est(ANumero); }

uint32_t TXiPersonneEssai::NumeroPersonneDeNomPrenomNaissance(const Chaine& ANom, const Chaine& APrenom,
                                                               TDateTime ADate) {
  return NumeroDeCle(FIndexNomPrenomNaissance, {ANom, APrenom, ADate});
}

uint32_t TXiPersonneEssai::ChercherParNomPrenom(const Chaine& ANom, const Chaine& APrenom, bool ASansAccents) {
  if (!ASansAccents) return NumeroDeCle(FIndexNomPrenomNaissance, {ANom, APrenom});
  return NumeroSansAccents(FIndexNomPrenomNaissance, {ANom, APrenom}, true);
}

uint32_t TXiPersonneEssai::NumeroPersonneDIdentifiantNational(const Chaine& AIdentifiant) {
  return NumeroDeCle(FIndexIdentifiantNational, {AIdentifiant});
}

TypeListeCardinal TXiPersonneEssai::NumerosPersonnesDeQualite(uint32_t ANumeroQualite) {
  TypeListeCardinal liste;
  AjouterNumerosDeCle(FIndexQualite, {ANumeroQualite}, liste);
  return liste;
}
