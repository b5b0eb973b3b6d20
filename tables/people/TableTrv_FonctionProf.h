#pragma once
// The functions of teachers (teaching, management, supervision, education,
// documentation, foreign-language assistant, and those users add). Labels
// are unique; the built-in functions (origins 1 to 6, unique in the
// conditional index on "OrigineCreation") are protected by the numbers their
// initial-articles manager registers: a set that follows the table's
// transactions, forgets deleted functions and empties with the table.
// Main thread only.
#include <cstdint>

#include "tables/common/ModeleTableTrv.h"

class TEnsembleNumerosArticles;

// Scoped: another enumeration of the school layer uses the same value names.
enum class TypeOrigineCreationFonctionProf : uint8_t {
  OCFP_Utilisateur,
  OCFP_Pre_Enseignement,
  OCFP_Pre_Direction,
  OCFP_Pre_Surveillant,
  OCFP_Pre_Education,
  OCFP_Pre_Documentation,
  OCFP_Pre_AssistEtr
};
MK_TYPEINFO_ENUMERATION(TypeOrigineCreationFonctionProf, u"OCFP_Utilisateur", u"OCFP_Pre_Enseignement",
                        u"OCFP_Pre_Direction", u"OCFP_Pre_Surveillant", u"OCFP_Pre_Education",
                        u"OCFP_Pre_Documentation", u"OCFP_Pre_AssistEtr");

struct TypeFonctionProf {
  uint32_t Ident;
  TypeOrigineCreationFonctionProf OrigineCreation;
  Chaine Libelle;
};
MK_TYPEINFO_RECORD(TypeFonctionProf, MK_CHAMP(TypeFonctionProf, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeFonctionProf, OrigineCreation, &TypeInfo_TypeOrigineCreationFonctionProf),
                   MK_CHAMP(TypeFonctionProf, Libelle, &TypeInfo_String));
MK_DECLARER_ARTICLE(TypeFonctionProf);

class TXiFonctionProf_Base : public TXiClientServeur<TypeFonctionProf> {
  MK_CLASSE(TXiFonctionProf_Base);

 public:
  TXiFonctionProf_Base();

  virtual TypeModeIndexation ModeIndexationOrigineCreation(const TypeFonctionProf& AArticle) = 0;
};

class TXiFonctionProf : public TXiFonctionProf_Base {
  MK_CLASSE(TXiFonctionProf);

 public:
  TXiFonctionProf();
  ~TXiFonctionProf() override;

  // False for the protected functions.
  bool EstModifiable(uint32_t ANumero) override;
  bool EstSupprimable(uint32_t ANumero) override;
  // modeUnique for the origins 1 to 6, modeNonIndexe for the others.
  TypeModeIndexation ModeIndexationOrigineCreation(const TypeFonctionProf& AArticle) override;

  // Called by the initial-articles manager for each built-in function.
  void AjouterArticleProtege(uint32_t ANumero);
  bool EstArticleProtege(uint32_t ANumero) const;

  TIndexComparaison<TypeFonctionProf>* FIndexLibelle;          // unique
  TIndexComparaison<TypeFonctionProf>* FIndexOrigineCreation;  // conditional: built-in functions
  TEnsembleNumerosArticles* FArticlesProteges;                 // owned by the table
};
