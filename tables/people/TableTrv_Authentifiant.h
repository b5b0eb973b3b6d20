#pragma once
// The credentials of every account that signs in to the web spaces or to the
// sibling grade book: the kind of login, the population it serves, the
// scrambled login and password, and how and when the password was last set.
// A login exists once per (kind, population) pair; logins compare on the text
// they hold, not on their scrambled bytes. People's rows point to their
// credential rows. No reference, no built-in row, no restriction.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "foundation/LoginCrypte.h"
#include "foundation/MotDePasseCrypte.h"
#include "platform/DateHeure.h"
#include "tables/common/ModeleTableTrv.h"

enum TypeGenreAuthentifiant : uint8_t { GAut_Tarvik, GAut_ENT, GAut_CAS, GAut_Tessarin };
MK_TYPEINFO_ENUMERATION(TypeGenreAuthentifiant, u"GAut_Tarvik", u"GAut_ENT", u"GAut_CAS", u"GAut_Tessarin");

enum TypeGenreConnexion : uint8_t {
  GConnex_PersonnelProfs,
  GConnex_Resp,
  GConnex_Eleves,
  GConnex_MaitresStages,
  GConnex_Academie
};
MK_TYPEINFO_ENUMERATION(TypeGenreConnexion, u"GConnex_PersonnelProfs", u"GConnex_Resp", u"GConnex_Eleves",
                        u"GConnex_MaitresStages", u"GConnex_Academie");

// How the password was last set: at creation, taken over from the
// timetabling product, or by its owner.
enum TypeModificationMotDePasse : uint8_t { TMMDP_Initialisation, TMMDP_RecuperationQEL, TMMDP_Utilisateur };
MK_TYPEINFO_ENUMERATION(TypeModificationMotDePasse, u"TMMDP_Initialisation", u"TMMDP_RecuperationQEL",
                        u"TMMDP_Utilisateur");

// No managed field: copies are plain memory copies. The layout is that of
// the stored record (112 bytes).
struct TypeAuthentifiant {
  uint32_t Ident;
  TypeGenreAuthentifiant GenreAuthentifiant;
  TypeGenreConnexion GenreConnexion;
  TypeLoginCrypte Login;
  TypeMotDePasseCrypte MotDePasse;
  // The password is not shown to the person who manages the account.
  Boolean MasquerMDP;
  TypeModificationMotDePasse GenreModifMDP;
  TDateTime DateModifMDP;
};
static_assert(sizeof(TypeAuthentifiant) == 112 && offsetof(TypeAuthentifiant, GenreAuthentifiant) == 4 &&
              offsetof(TypeAuthentifiant, GenreConnexion) == 5 && offsetof(TypeAuthentifiant, Login) == 6 &&
              offsetof(TypeAuthentifiant, MotDePasse) == 74 && offsetof(TypeAuthentifiant, MasquerMDP) == 102 &&
              offsetof(TypeAuthentifiant, GenreModifMDP) == 103 && offsetof(TypeAuthentifiant, DateModifMDP) == 104);
MK_TYPEINFO_RECORD(TypeAuthentifiant, MK_CHAMP(TypeAuthentifiant, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeAuthentifiant, GenreAuthentifiant, &TypeInfo_TypeGenreAuthentifiant),
                   MK_CHAMP(TypeAuthentifiant, GenreConnexion, &TypeInfo_TypeGenreConnexion),
                   MK_CHAMP(TypeAuthentifiant, Login, &TypeInfo_TypeLoginCrypte),
                   MK_CHAMP(TypeAuthentifiant, MotDePasse, &TypeInfo_TypeMotDePasseCrypte),
                   MK_CHAMP(TypeAuthentifiant, MasquerMDP, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAuthentifiant, GenreModifMDP, &TypeInfo_TypeModificationMotDePasse),
                   MK_CHAMP(TypeAuthentifiant, DateModifMDP, &TypeInfo_TDateTime));
MK_DECLARER_ARTICLE(TypeAuthentifiant);

class TXiAuthentifiant_Base : public TXiClientServeur<TypeAuthentifiant> {
  MK_CLASSE(TXiAuthentifiant_Base);

 public:
  TXiAuthentifiant_Base();

  TIndexComparaison<TypeAuthentifiant>* FIndexLoginGenres;  // unique
  TIndexComparaison<TypeAuthentifiant>* FIndexGenres;       // non-unique
};

class TXiAuthentifiant : public TXiAuthentifiant_Base {
  MK_CLASSE(TXiAuthentifiant);

 public:
  TXiAuthentifiant();

  // Password shown, the empty login and the empty password freshly
  // scrambled, set at creation, now.
  void InitialiserArticle(TypeAuthentifiant& AArticle) override;
  using TXiAuthentifiant_Base::InitialiserArticle;

  // The credential holding that login for that kind and population, 0 when
  // none.
  uint32_t ChercherAuthentifiant(const TypeLoginCrypte& ALogin, TypeGenreAuthentifiant AGenre,
                                 TypeGenreConnexion AConnexion);
};
