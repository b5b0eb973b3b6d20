#pragma once
// The users of the main server, in the users base: their kind, name,
// scrambled login and password, and LiveEdu account. The table keeps the
// numbers of the supervisor and guest accounts and the set of protected
// users (set by the users base's initial-articles manager; they follow the
// table's transactions), and finds a user by login. Main thread only.
#include <cstdint>

#include "foundation/LoginCrypte.h"
#include "foundation/MotDePasseCrypte.h"
#include "foundation/TypeEnsemble.h"
#include "tables/common/ModeleTableTrv.h"

class TXiLiveEdu;

enum TypeGenreUtilisateur : uint8_t { GU_SuperUtilisateur, GU_Invite, GU_ENT, GU_SSO, GU_Standard };
MK_TYPEINFO_ENUMERATION(TypeGenreUtilisateur, u"GU_SuperUtilisateur", u"GU_Invite", u"GU_ENT", u"GU_SSO",
                        u"GU_Standard");

struct TypeUtilisateur {
  uint32_t Ident;
  TypeGenreUtilisateur GenreUtilisateur;
  Chaine NomUtilisateur;
  TypeLoginCrypte LoginUtilisateur;
  TypeMotDePasseCrypte MotDePasse;
  // The user may change the password.
  Boolean MDPModifiable;
  Boolean AdminPotentiel;
  Chaine Email;
  Chaine IdentifiantLDAP;
  Boolean Synchronise;
  uint32_t NumeroLiveEdu;
};
MK_TYPEINFO_RECORD(TypeUtilisateur, MK_CHAMP(TypeUtilisateur, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeUtilisateur, GenreUtilisateur, &TypeInfo_TypeGenreUtilisateur),
                   MK_CHAMP(TypeUtilisateur, NomUtilisateur, &TypeInfo_String),
                   MK_CHAMP(TypeUtilisateur, LoginUtilisateur, &TypeInfo_TypeLoginCrypte),
                   MK_CHAMP(TypeUtilisateur, MotDePasse, &TypeInfo_TypeMotDePasseCrypte),
                   MK_CHAMP(TypeUtilisateur, MDPModifiable, &TypeInfo_Boolean),
                   MK_CHAMP(TypeUtilisateur, AdminPotentiel, &TypeInfo_Boolean),
                   MK_CHAMP(TypeUtilisateur, Email, &TypeInfo_String),
                   MK_CHAMP(TypeUtilisateur, IdentifiantLDAP, &TypeInfo_String),
                   MK_CHAMP(TypeUtilisateur, Synchronise, &TypeInfo_Boolean),
                   MK_CHAMP(TypeUtilisateur, NumeroLiveEdu, &TypeInfo_Cardinal));
MK_DECLARER_ARTICLE(TypeUtilisateur);

class TXiUtilisateur : public TXiClientServeur<TypeUtilisateur> {
  MK_CLASSE(TXiUtilisateur);

 public:
  explicit TXiUtilisateur(TXiLiveEdu* ALiveEdu);

  TEtatTransactionXi* CreerEtat() const override;
  void CopierEtat(TEtatTransactionXi& AEtat, TypeSensCopieEtat ASens) override;
  bool EstModifiable(uint32_t ANumero) override;
  bool EstSupprimable(uint32_t ANumero) override;
  void Vider() override;
  void DeclarerReferences() override;
  void InitialiserArticle(TypeUtilisateur& AArticle) override;
  using TXiClientServeur<TypeUtilisateur>::InitialiserArticle;

  // True when the number was not protected yet.
  bool ProtegerUtilisateur(uint32_t ANumero);
  bool EstProtege(uint32_t ANumero) const { return FUtilisateursProteges.Contient(ANumero); }
  // The user whose login equals ALogin (equal bytes, or the same text ignoring
  // case); 0 when none.
  uint32_t GetNumeroDeLogin(const TypeLoginCrypte& ALogin);
  static bool EstSuperUtilisateur(const TypeUtilisateur& AUtilisateur) {
    return AUtilisateur.GenreUtilisateur == GU_SuperUtilisateur;
  }

  // The built-in accounts, 0 until the initial-articles manager sets them.
  uint32_t GetNumeroSuperviseur() const { return FNumeroSuperviseur; }
  void SetNumeroSuperviseur(uint32_t ANumero) { FNumeroSuperviseur = ANumero; }
  uint32_t GetNumeroInvite() const { return FNumeroInvite; }
  void SetNumeroInvite(uint32_t ANumero) { FNumeroInvite = ANumero; }

  // Refresh of a live users base (SynchronisationTablesUTI.h); NumeroLiveEdu
  // is translated through the idents of the LiveEdu accounts.
  void Desynchroniser();
  void SupprimerNonSynchronises();
  void Fusionner(TXiUtilisateur* ASource);

  TIndexComparaison<TypeUtilisateur>* FIndexNumeroLiveEdu;
  TIndexComparaison<TypeUtilisateur>* FIndexLoginUtilisateur;
  TIndexComparaison<TypeUtilisateur>* FIndexNomUtilisateur;
  TIndexComparaison<TypeUtilisateur>* FIndexGenreUtilisateur;
  TXiLiveEdu* FLiveEdu;
  TypeEnsembleCardinal FUtilisateursProteges;
  uint32_t FNumeroSuperviseur = 0;
  uint32_t FNumeroInvite = 0;
};
