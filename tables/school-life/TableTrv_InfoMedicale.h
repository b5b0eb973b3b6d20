#pragma once
// The medical information a pupil's medical file can carry (vaccinations,
// allergies, dietary restrictions): a label unique within its kind, and
// whether it concerns food. Twenty-three are built in, each at most once; a
// row is protected (neither modified nor deleted) only while its number is in
// the table's protected set, which the initial-row manager fills and which is
// emptied with the table. Main thread only.
#include <cstdint>

#include "tables/common/ModeleTableTrv.h"

class TArticlesProteges;

enum TypeOrigineCreationInfoMedicale : uint8_t {
  OCIFM_Utilisateur,
  OCIFM_Pre_Vaccin_Tetanos,
  OCIFM_Pre_Vaccin_BCG,
  OCIFM_Pre_Vaccin_HepatiteB,
  OCIFM_Pre_Vaccin_ROR,
  OCIFM_Pre_Vaccin_DTPolio,
  OCIFM_Pre_Allergene_Arachide,
  OCIFM_Pre_Allergene_Oeuf,
  OCIFM_Pre_Allergene_Lait,
  OCIFM_Pre_Allergene_Soja,
  OCIFM_Pre_Allergene_Poisson,
  OCIFM_Pre_Allergene_Gluten,
  OCIFM_Pre_Allergene_FruitsCoques,
  OCIFM_Pre_Allergene_Crustaces,
  OCIFM_Pre_Allergene_Acariens,
  OCIFM_Pre_Allergene_Graminees,
  OCIFM_Pre_Allergene_Pollens,
  OCIFM_Pre_Allergene_Aspirine,
  OCIFM_Pre_Allergene_Chlore,
  OCIFM_Pre_Allergene_Peniciline,
  OCIFM_Pre_Allergene_Cortisone,
  OCIFM_Pre_Restriction_Casher,
  OCIFM_Pre_Restriction_Halal,
  OCIFM_Pre_Restriction_Vegetarien
};
MK_TYPEINFO_ENUMERATION(TypeOrigineCreationInfoMedicale, u"OCIFM_Utilisateur", u"OCIFM_Pre_Vaccin_Tetanos",
                        u"OCIFM_Pre_Vaccin_BCG", u"OCIFM_Pre_Vaccin_HepatiteB", u"OCIFM_Pre_Vaccin_ROR",
                        u"OCIFM_Pre_Vaccin_DTPolio", u"OCIFM_Pre_Allergene_Arachide", u"OCIFM_Pre_Allergene_Oeuf",
                        u"OCIFM_Pre_Allergene_Lait", u"OCIFM_Pre_Allergene_Soja", u"OCIFM_Pre_Allergene_Poisson",
                        u"OCIFM_Pre_Allergene_Gluten", u"OCIFM_Pre_Allergene_FruitsCoques",
                        u"OCIFM_Pre_Allergene_Crustaces", u"OCIFM_Pre_Allergene_Acariens",
                        u"OCIFM_Pre_Allergene_Graminees", u"OCIFM_Pre_Allergene_Pollens",
                        u"OCIFM_Pre_Allergene_Aspirine", u"OCIFM_Pre_Allergene_Chlore",
                        u"OCIFM_Pre_Allergene_Peniciline", u"OCIFM_Pre_Allergene_Cortisone",
                        u"OCIFM_Pre_Restriction_Casher", u"OCIFM_Pre_Restriction_Halal",
                        u"OCIFM_Pre_Restriction_Vegetarien");

enum TypeGenreInfoMedicale : uint8_t { IFM_Vaccination, IFM_Allergie, IFM_Restriction };
MK_TYPEINFO_ENUMERATION(TypeGenreInfoMedicale, u"IFM_Vaccination", u"IFM_Allergie", u"IFM_Restriction");

struct TypeInfoMedicale {
  uint32_t Ident;
  TypeOrigineCreationInfoMedicale OrigineCreation;
  Chaine Libelle;
  TypeGenreInfoMedicale TypeInfo;
  Boolean Alimentaire;
};
MK_TYPEINFO_RECORD(TypeInfoMedicale, MK_CHAMP(TypeInfoMedicale, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeInfoMedicale, OrigineCreation, &TypeInfo_TypeOrigineCreationInfoMedicale),
                   MK_CHAMP(TypeInfoMedicale, Libelle, &TypeInfo_String),
                   MK_CHAMP(TypeInfoMedicale, TypeInfo, &TypeInfo_TypeGenreInfoMedicale),
                   MK_CHAMP(TypeInfoMedicale, Alimentaire, &TypeInfo_Boolean));
MK_DECLARER_ARTICLE(TypeInfoMedicale);

class TXiInfoMedicale_Base : public TXiClientServeur<TypeInfoMedicale> {
  MK_CLASSE(TXiInfoMedicale_Base);

 public:
  TXiInfoMedicale_Base();

  virtual TypeModeIndexation FiltreIndexConditionnel(const TypeInfoMedicale& AArticle) = 0;

  TIndexComparaison<TypeInfoMedicale>* FIndexTypeLibelle;      // 1, unique
  TIndexComparaison<TypeInfoMedicale>* FIndexOrigineCreation;  // 2, conditional: built-in rows
};

class TXiInfoMedicale : public TXiInfoMedicale_Base {
  MK_CLASSE(TXiInfoMedicale);

 public:
  TXiInfoMedicale();

  // modeUnique for the 23 built-in origins, modeNonIndexe for the others.
  TypeModeIndexation FiltreIndexConditionnel(const TypeInfoMedicale& AArticle) override;
  // Zeroes, then the school's own origin.
  void InitialiserArticle(TypeInfoMedicale& AArticle) override;
  using TXiInfoMedicale_Base::InitialiserArticle;
  // Every number outside the protected set.
  bool EstModifiable(uint32_t ANumero) override;
  bool EstSupprimable(uint32_t ANumero) override;

  // Protects the row (no effect when it already is); called by the
  // initial-row manager.
  void AjouterArticleProtege(uint32_t ANumero);

 private:
  TArticlesProteges* FArticlesProteges;  // owned by the table (a hook)
};
