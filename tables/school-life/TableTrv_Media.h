#pragma once
// The media of the communications with the families: those used to send
// (letter, SMS...) and those through which the family contacts the school.
// A label exists at most once for sending and once for answers. The
// built-in media (telephone, letter, fax, e-mail, interview, SMS) exist at
// most once for each direction and can be neither modified nor deleted.
// Main thread only.
#include <cstdint>

#include "platform/TableauDynamique.h"
#include "tables/common/ModeleTableTrv.h"

enum TypeOrigineCreationMedia : uint8_t {
  OCM_Utilisateur,
  OCM_Pre_Telephone,
  OCM_Pre_Lettre,
  OCM_Pre_Fax,
  OCM_Pre_Mail,
  OCM_Pre_Entretien,
  OCM_Pre_SMS,
};
MK_TYPEINFO_ENUMERATION(TypeOrigineCreationMedia, u"OCM_Utilisateur", u"OCM_Pre_Telephone", u"OCM_Pre_Lettre",
                        u"OCM_Pre_Fax", u"OCM_Pre_Mail", u"OCM_Pre_Entretien", u"OCM_Pre_SMS");

struct TypeMedia {
  uint32_t Ident;
  TypeOrigineCreationMedia OrigineCreation;
  uint32_t Ordre;
  Chaine Code;
  Chaine Libelle;
  // True for a medium used to send to the family.
  Boolean Envoi;
};
MK_TYPEINFO_RECORD(TypeMedia, MK_CHAMP(TypeMedia, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeMedia, OrigineCreation, &TypeInfo_TypeOrigineCreationMedia),
                   MK_CHAMP(TypeMedia, Ordre, &TypeInfo_Cardinal), MK_CHAMP(TypeMedia, Code, &TypeInfo_String),
                   MK_CHAMP(TypeMedia, Libelle, &TypeInfo_String), MK_CHAMP(TypeMedia, Envoi, &TypeInfo_Boolean));
MK_DECLARER_ARTICLE(TypeMedia);

class TXiMedia_Base : public TXiClientServeur<TypeMedia> {
  MK_CLASSE(TXiMedia_Base);

 public:
  TXiMedia_Base();

  // modeUnique for the built-in media (origins 1 to 6), modeNonIndexe for
  // the others.
  virtual TypeModeIndexation ModeIndexationOrigineCreation(const TypeMedia& AArticle) = 0;

  TIndexComparaison<TypeMedia>* FIndexLibelleEnvoi;          // 1, unique
  TIndexComparaison<TypeMedia>* FIndexOrdreLibelle;          // 2
  TIndexComparaison<TypeMedia>* FIndexEnvoiOrdreLibelle;     // 3
  TIndexComparaison<TypeMedia>* FIndexOrigineCreationEnvoi;  // 4, conditional
};

class TXiMedia : public TXiMedia_Base {
  MK_CLASSE(TXiMedia);

 public:
  TXiMedia();

  TypeModeIndexation ModeIndexationOrigineCreation(const TypeMedia& AArticle) override;
  // True only for an existing medium made by the school.
  bool EstModifiable(uint32_t ANumero) override;
  bool EstSupprimable(uint32_t ANumero) override;

  // The built-in medium of that origin and direction, 0 when none (always
  // for OCM_Utilisateur).
  uint32_t NumeroMediaPredefini(TypeOrigineCreationMedia AOrigine, bool AEnvoi);
  uint32_t NumeroMediaLettre();
  uint32_t NumeroMediaSMS();
  // The media used to send (respectively not), in label order.
  TCardinalDynArray NumerosMediasDEnvoi();
  TCardinalDynArray NumerosMediasHorsEnvoi();
  // Empty when no such row.
  void LibelleDeMedia(uint32_t ANumero, Chaine& ALibelle);
  void CodeDeMedia(uint32_t ANumero, Chaine& ACode);
  // OCM_Utilisateur when no such row.
  TypeOrigineCreationMedia OrigineCreationDeMedia(uint32_t ANumero);
  // The built-in medium an older stored label stands for, compared without
  // regard to case; OCM_Utilisateur when none.
  static TypeOrigineCreationMedia OrigineCreationDeLibelle(const Chaine& ALibelle);

 private:
  TCardinalDynArray NumerosMediasSelonEnvoi(bool AEnvoi);
};
