#pragma once
// The statistical streams of the national surveys: forty built-in streams
// (lower secondary, general and technological upper secondary, vocational)
// and those users add. A stream is unique by genre and short label; the
// built-in ones are recognised by their origin (unique in the conditional
// index on "OrigineCreation") and may be neither modified nor deleted.
// Main thread only.
#include <cstdint>

#include "tables/common/ModeleTableTrv.h"

enum TypeOrigineCreationFiliere : uint8_t {
  OCF_Utilisateur,
  OCF_Pre_College_6eme,
  OCF_Pre_College_5eme,
  OCF_Pre_College_4eme,
  OCF_Pre_College_3eme,
  OCF_Pre_College_Autres,
  OCF_Pre_College_Segpa,
  OCF_Pre_Lycee_2ndDetermination,
  OCF_Pre_Lycee_Autres2nd,
  OCF_Pre_Lycee_1ereS,
  OCF_Pre_Lycee_1ereL,
  OCF_Pre_Lycee_1ereES,
  OCF_Pre_Lycee_1ereSTI,
  OCF_Pre_Lycee_1ereSTL,
  OCF_Pre_Lycee_1ereSMS,
  OCF_Pre_Lycee_1ereSTT,
  OCF_Pre_Lycee_Autres1ereTechno,
  OCF_Pre_Lycee_1ereAdaptation,
  OCF_Pre_Lycee_TerS,
  OCF_Pre_Lycee_TerL,
  OCF_Pre_Lycee_TerES,
  OCF_Pre_Lycee_TerSTI,
  OCF_Pre_Lycee_TerSTL,
  OCF_Pre_Lycee_TerSMS,
  OCF_Pre_Lycee_TerSTT,
  OCF_Pre_Lycee_AutresTerTechno,
  OCF_Pre_Pro_CAP1Production,
  OCF_Pre_Pro_CAP1Services,
  OCF_Pre_Pro_CAP2Production,
  OCF_Pre_Pro_CAP2Services,
  OCF_Pre_Pro_2ndProBEPProduction,
  OCF_Pre_Pro_2ndProBEPServices,
  OCF_Pre_Pro_TerProBEPProduction,
  OCF_Pre_Pro_TerProBEPServices,
  OCF_Pre_Pro_1ereProBacProduction,
  OCF_Pre_Pro_1ereProBacServices,
  OCF_Pre_Pro_TerProBacProproduction,
  OCF_Pre_Pro_TerProBacServices,
  OCF_Pre_Pro_4emeTechno,
  OCF_Pre_Pro_3emeTechno,
  OCF_Pre_Pro_AutresPro
};
MK_TYPEINFO_ENUMERATION(
    TypeOrigineCreationFiliere, u"OCF_Utilisateur", u"OCF_Pre_College_6eme", u"OCF_Pre_College_5eme",
    u"OCF_Pre_College_4eme", u"OCF_Pre_College_3eme", u"OCF_Pre_College_Autres", u"OCF_Pre_College_Segpa",
    u"OCF_Pre_Lycee_2ndDetermination", u"OCF_Pre_Lycee_Autres2nd", u"OCF_Pre_Lycee_1ereS", u"OCF_Pre_Lycee_1ereL",
    u"OCF_Pre_Lycee_1ereES", u"OCF_Pre_Lycee_1ereSTI", u"OCF_Pre_Lycee_1ereSTL", u"OCF_Pre_Lycee_1ereSMS",
    u"OCF_Pre_Lycee_1ereSTT", u"OCF_Pre_Lycee_Autres1ereTechno", u"OCF_Pre_Lycee_1ereAdaptation", u"OCF_Pre_Lycee_TerS",
    u"OCF_Pre_Lycee_TerL", u"OCF_Pre_Lycee_TerES", u"OCF_Pre_Lycee_TerSTI", u"OCF_Pre_Lycee_TerSTL",
    u"OCF_Pre_Lycee_TerSMS", u"OCF_Pre_Lycee_TerSTT", u"OCF_Pre_Lycee_AutresTerTechno", u"OCF_Pre_Pro_CAP1Production",
    u"OCF_Pre_Pro_CAP1Services", u"OCF_Pre_Pro_CAP2Production", u"OCF_Pre_Pro_CAP2Services",
    u"OCF_Pre_Pro_2ndProBEPProduction", u"OCF_Pre_Pro_2ndProBEPServices", u"OCF_Pre_Pro_TerProBEPProduction",
    u"OCF_Pre_Pro_TerProBEPServices", u"OCF_Pre_Pro_1ereProBacProduction", u"OCF_Pre_Pro_1ereProBacServices",
    u"OCF_Pre_Pro_TerProBacProproduction", u"OCF_Pre_Pro_TerProBacServices", u"OCF_Pre_Pro_4emeTechno",
    u"OCF_Pre_Pro_3emeTechno", u"OCF_Pre_Pro_AutresPro");

enum class TypeGenreFiliere : uint8_t { College, Lycee, Professionnel };
MK_TYPEINFO_ENUMERATION(TypeGenreFiliere, u"College", u"Lycee", u"Professionnel");

struct TypeFiliere {
  uint32_t Ident;
  TypeOrigineCreationFiliere OrigineCreation;
  TypeGenreFiliere Genre;
  Chaine LibelleCourt;
  Chaine LibelleLong;
  Boolean Visible;
};
MK_TYPEINFO_RECORD(TypeFiliere, MK_CHAMP(TypeFiliere, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeFiliere, OrigineCreation, &TypeInfo_TypeOrigineCreationFiliere),
                   MK_CHAMP(TypeFiliere, Genre, &TypeInfo_TypeGenreFiliere),
                   MK_CHAMP(TypeFiliere, LibelleCourt, &TypeInfo_String),
                   MK_CHAMP(TypeFiliere, LibelleLong, &TypeInfo_String),
                   MK_CHAMP(TypeFiliere, Visible, &TypeInfo_Boolean));
MK_DECLARER_ARTICLE(TypeFiliere);

class TXiFiliere_Base : public TXiClientServeur<TypeFiliere> {
  MK_CLASSE(TXiFiliere_Base);

 public:
  TXiFiliere_Base();

  virtual TypeModeIndexation ModeIndexationOrigineCreation(const TypeFiliere& AArticle) = 0;
};

class TXiFiliere : public TXiFiliere_Base {
  MK_CLASSE(TXiFiliere);

 public:
  TXiFiliere();

  // True only for a stream created by a user (origin 0).
  bool EstModifiable(uint32_t ANumero) override;
  bool EstSupprimable(uint32_t ANumero) override;
  // Zeroes, then origin 0 (a hidden lower-secondary stream).
  void InitialiserArticle(TypeFiliere& AArticle) override;
  using TXiFiliere_Base::InitialiserArticle;
  // modeUnique for the origins 1 to 40, modeNonIndexe for the others.
  TypeModeIndexation ModeIndexationOrigineCreation(const TypeFiliere& AArticle) override;

  // The stream's short label, empty when the number designates no stream.
  Chaine GetLibelleCourt(uint32_t ANumero) const;
  // The built-in stream whose label equals ALibelle, trimmed, ignoring case
  // (French collation); OCF_Utilisateur when none. Readers of older stored
  // forms give origins to old streams with it.
  static TypeOrigineCreationFiliere OrigineDeLibelle(const Chaine& ALibelle);

  TIndexComparaison<TypeFiliere>* FIndexGenreLibelleCourt;  // unique
  TIndexComparaison<TypeFiliere>* FIndexOrigineCreation;    // conditional: built-in streams
};
