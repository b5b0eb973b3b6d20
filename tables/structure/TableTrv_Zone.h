#pragma once
// The zones that qualify establishments (academy sector, outside the
// academy, abroad...), shown in their display order. Six built-in zones, one
// per origin 1 to 6, made by the zones' initial-articles manager; they are
// unique in the conditional index on their origin and may be neither
// modified nor deleted. A zone read from a base stored before zones had
// origins receives the origin whose label it bears (OrigineCreationDeLibelle).
// Main thread only.
#include <cstdint>

#include "tables/common/ModeleTableTrv.h"

enum TypeOrigineCreationZone : uint8_t {
  OCZ_Utilisateur,
  OCZ_Pre_PRAcademie,
  OCZ_Pre_Etranger,
  OCZ_Pre_PUAcademie,
  OCZ_Pre_PUHorsAcademie,
  OCZ_Pre_PUHorsSecteur,
  OCZ_Pre_PUSecteur
};
MK_TYPEINFO_ENUMERATION(TypeOrigineCreationZone, u"OCZ_Utilisateur", u"OCZ_Pre_PRAcademie", u"OCZ_Pre_Etranger",
                        u"OCZ_Pre_PUAcademie", u"OCZ_Pre_PUHorsAcademie", u"OCZ_Pre_PUHorsSecteur",
                        u"OCZ_Pre_PUSecteur");

struct TypeZone {
  uint32_t Ident;
  TypeOrigineCreationZone OrigineCreation;
  uint32_t Ordre;
  Chaine Libelle;
};
MK_TYPEINFO_RECORD(TypeZone, MK_CHAMP(TypeZone, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeZone, OrigineCreation, &TypeInfo_TypeOrigineCreationZone),
                   MK_CHAMP(TypeZone, Ordre, &TypeInfo_Cardinal), MK_CHAMP(TypeZone, Libelle, &TypeInfo_String));
MK_DECLARER_ARTICLE(TypeZone);

class TXiZone_Base : public TXiClientServeur<TypeZone> {
  MK_CLASSE(TXiZone_Base);

 public:
  TXiZone_Base();

  virtual TypeModeIndexation ModeIndexationOrigineCreation(const TypeZone& AArticle) = 0;

  TIndexComparaison<TypeZone>* FIndexLibelle;          // unique
  TIndexComparaison<TypeZone>* FIndexOrdreLibelle;     // non-unique
  TIndexComparaison<TypeZone>* FIndexOrigineCreation;  // the built-in zones
};

class TXiZone : public TXiZone_Base {
  MK_CLASSE(TXiZone);

 public:
  TXiZone();

  // What EstSupprimable answers.
  bool EstModifiable(uint32_t ANumero) override;
  // True only for a zone made by a user: False for the built-in zones and
  // for a number that designates no zone.
  bool EstSupprimable(uint32_t ANumero) override;
  // The cleared record: made by a user.
  void InitialiserArticle(TypeZone& AArticle) override;
  using TXiZone_Base::InitialiserArticle;
  // modeUnique for the built-in zones (origins 1 to 6), modeNonIndexe for
  // the others.
  TypeModeIndexation ModeIndexationOrigineCreation(const TypeZone& AArticle) override;

  // The built-in zone of that origin, 0 when none (or for OCZ_Utilisateur).
  uint32_t NumeroZoneDeOrigine(TypeOrigineCreationZone AOrigine);

  // The label of a built-in zone (its translated resource string); empty for
  // OCZ_Utilisateur.
  static Chaine LibelleDeOrigine(TypeOrigineCreationZone AOrigine);
  // The origin of the built-in zone whose label is ALibelle, compared
  // ignoring case; OCZ_Utilisateur for any other label.
  static TypeOrigineCreationZone OrigineCreationDeLibelle(const Chaine& ALibelle);
};
