#pragma once
// The series of the national end-of-lower-secondary exam that the school
// uses: the twenty built-in series, recognised by their origin (1 to 20, in
// the order of TypeBrevet, UtilitaireTrv_DefinitionBrevet.h), and those users
// add. A code and long label pair is unique; the built-in series share their
// codes. The initial-articles manager protects the built-in series it finds
// or creates: they may then be neither modified nor deleted. Main thread
// only.
#include <cstdint>

#include "tables/common/ArticlesProteges.h"
#include "tables/common/ModeleTableTrv.h"

enum TypeOrigineCreationExamenScolaire : uint8_t {
  OCES_Utilisateur,
  OCES_Pre_BrevetSCLV2_LATIN,
  OCES_Pre_BrevetSCLV2_GREC,
  OCES_Pre_BrevetSCLV2_LANGUE,
  OCES_Pre_BrevetSCDPRO_LV2,
  OCES_Pre_BrevetSCDPRO_LANGUE,
  OCES_Pre_BrevetSP_LV1,
  OCES_Pre_BrevetSP_SCP,
  OCES_Pre_BrevetSPA,
  OCES_Pre_BrevetST,
  OCES_Pre_BrevetSTA,
  OCES_Pre_BrevetSCLV2_SANSOPTION,
  OCES_Pre_BrevetSCDPRO_SANSOPTION,
  OCES_Pre_BrevetSCLV2_DECOUVERTE_PROFESSIONNELLE,
  OCES_Pre_BrevetSCDPRO_LATIN,
  OCES_Pre_BrevetSCDPRO_GREC,
  OCES_Pre_BrevetSPDPRO_LV1,
  OCES_Pre_BrevetSPDPRO_SCP,
  OCES_Pre_BrevetSTDPRO,
  OCES_Pre_BrevetSCLV2_HISTOIRE_DES_ARTS,
  OCES_Pre_BrevetSCDPRO_HISTOIRE_DES_ARTS,
};
MK_TYPEINFO_ENUMERATION(TypeOrigineCreationExamenScolaire, u"OCES_Utilisateur", u"OCES_Pre_BrevetSCLV2_LATIN",
                        u"OCES_Pre_BrevetSCLV2_GREC", u"OCES_Pre_BrevetSCLV2_LANGUE", u"OCES_Pre_BrevetSCDPRO_LV2",
                        u"OCES_Pre_BrevetSCDPRO_LANGUE", u"OCES_Pre_BrevetSP_LV1", u"OCES_Pre_BrevetSP_SCP",
                        u"OCES_Pre_BrevetSPA", u"OCES_Pre_BrevetST", u"OCES_Pre_BrevetSTA",
                        u"OCES_Pre_BrevetSCLV2_SANSOPTION", u"OCES_Pre_BrevetSCDPRO_SANSOPTION",
                        u"OCES_Pre_BrevetSCLV2_DECOUVERTE_PROFESSIONNELLE", u"OCES_Pre_BrevetSCDPRO_LATIN",
                        u"OCES_Pre_BrevetSCDPRO_GREC", u"OCES_Pre_BrevetSPDPRO_LV1", u"OCES_Pre_BrevetSPDPRO_SCP",
                        u"OCES_Pre_BrevetSTDPRO", u"OCES_Pre_BrevetSCLV2_HISTOIRE_DES_ARTS",
                        u"OCES_Pre_BrevetSCDPRO_HISTOIRE_DES_ARTS");

struct TypeExamenScolaire {
  uint32_t Ident;
  TypeOrigineCreationExamenScolaire OrigineCreation;
  Chaine Abreviation;  // series code
  Chaine LibelleCourt;
  Chaine LibelleLong;
  // Label of the optional subject.
  Chaine LibelleOption;
};
MK_TYPEINFO_RECORD(TypeExamenScolaire, MK_CHAMP(TypeExamenScolaire, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeExamenScolaire, OrigineCreation, &TypeInfo_TypeOrigineCreationExamenScolaire),
                   MK_CHAMP(TypeExamenScolaire, Abreviation, &TypeInfo_String),
                   MK_CHAMP(TypeExamenScolaire, LibelleCourt, &TypeInfo_String),
                   MK_CHAMP(TypeExamenScolaire, LibelleLong, &TypeInfo_String),
                   MK_CHAMP(TypeExamenScolaire, LibelleOption, &TypeInfo_String));
MK_DECLARER_ARTICLE(TypeExamenScolaire);

class TXiExamenScolaire_Base : public TXiClientServeur<TypeExamenScolaire> {
  MK_CLASSE(TXiExamenScolaire_Base);

 public:
  TXiExamenScolaire_Base();

  // Membership of the origin index.
  virtual TypeModeIndexation ModeIndexationOrigineCreation(const TypeExamenScolaire& AArticle) = 0;
};

class TXiExamenScolaire : public TXiExamenScolaire_Base {
  MK_CLASSE(TXiExamenScolaire);

 public:
  TXiExamenScolaire();

  // modeUnique for the origins 1 to 20, modeNonIndexe for the others.
  TypeModeIndexation ModeIndexationOrigineCreation(const TypeExamenScolaire& AArticle) override;
  // A series made by a user, every other field empty.
  void InitialiserArticle(TypeExamenScolaire& AArticle) override;
  using TXiExamenScolaire_Base::InitialiserArticle;
  // Every series but the protected ones.
  bool EstModifiable(uint32_t ANumero) override;
  bool EstSupprimable(uint32_t ANumero) override;

  // Called by the initial-articles manager for each built-in series. Not
  // undone by a rollback; forgotten when the table is cleared.
  void AjouterArticleProtege(uint32_t ANumero) { FArticlesProteges->Ajouter(ANumero); }
  // The built-in series of that origin (1 to 20); 0 when none and for any
  // other origin.
  uint32_t NumeroExamenDeOrigine(TypeOrigineCreationExamenScolaire AOrigine);
  uint32_t GetExamenSCLV2HistoireDesArts();
  uint32_t GetExamenSCDPROHistoireDesArts();

  TIndexComparaison<TypeExamenScolaire>* FIndexAbreviationLibelleLong;  // unique
  TIndexComparaison<TypeExamenScolaire>* FIndexOrigineCreation;         // built-in series
  TArticlesProteges* FArticlesProteges;                                 // owned by the table (a hook)
};
