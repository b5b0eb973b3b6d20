#pragma once
// The user groups of the users base, with their authorisation level and
// their rights (bytes of the main server's rights model, kept unchanged).
// The table keeps the number of the administration group (it follows the
// table's transactions) and the set of protected groups, both set by the
// users base's initial-articles manager. Main thread only.
#include <cstdint>
#include <vector>

#include "foundation/TypeEnsemble.h"
#include "tables/common/ModeleTableTrv.h"

class TXiLiveEdu;

enum TypeGenreAutorisation : uint8_t { GA_Admin, GA_Modif, GA_ModifRestreinte, GA_Consult };
MK_TYPEINFO_ENUMERATION(TypeGenreAutorisation, u"GA_Admin", u"GA_Modif", u"GA_ModifRestreinte", u"GA_Consult");

using TypeDroitsGroupeUtilisateurs = std::vector<uint8_t>;
MK_TYPEINFO_TABLEAU_DYNAMIQUE(TypeDroitsGroupeUtilisateurs, &TypeInfo_Byte);

struct TypeGroupeUtilisateurs {
  uint32_t Ident;
  Chaine Nom;
  TypeGenreAutorisation Autorisations;
  TypeDroitsGroupeUtilisateurs Droits;
  // Automatic disconnection after DelaiDeconnexion.
  Boolean DeconnexionAuto;
  uint32_t DelaiDeconnexion;
  Boolean Synchronise;
  uint32_t NumeroLiveEdu;
};
MK_TYPEINFO_RECORD(TypeGroupeUtilisateurs, MK_CHAMP(TypeGroupeUtilisateurs, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeGroupeUtilisateurs, Nom, &TypeInfo_String),
                   MK_CHAMP(TypeGroupeUtilisateurs, Autorisations, &TypeInfo_TypeGenreAutorisation),
                   MK_CHAMP(TypeGroupeUtilisateurs, Droits, &TypeInfo_TypeDroitsGroupeUtilisateurs),
                   MK_CHAMP(TypeGroupeUtilisateurs, DeconnexionAuto, &TypeInfo_Boolean),
                   MK_CHAMP(TypeGroupeUtilisateurs, DelaiDeconnexion, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeGroupeUtilisateurs, Synchronise, &TypeInfo_Boolean),
                   MK_CHAMP(TypeGroupeUtilisateurs, NumeroLiveEdu, &TypeInfo_Cardinal));
MK_DECLARER_ARTICLE(TypeGroupeUtilisateurs);

class TXiGroupeUtilisateurs : public TXiClientServeur<TypeGroupeUtilisateurs> {
  MK_CLASSE(TXiGroupeUtilisateurs);

 public:
  explicit TXiGroupeUtilisateurs(TXiLiveEdu* ALiveEdu);

  TEtatTransactionXi* CreerEtat() const override;
  void CopierEtat(TEtatTransactionXi& AEtat, TypeSensCopieEtat ASens) override;
  bool EstModifiable(uint32_t ANumero) override;
  bool EstSupprimable(uint32_t ANumero) override;
  void Vider() override;
  void DeclarerReferences() override;
  void InitialiserArticle(TypeGroupeUtilisateurs& AArticle) override;
  using TXiClientServeur<TypeGroupeUtilisateurs>::InitialiserArticle;

  // True when the number was not protected yet.
  bool ProtegerGroupe(uint32_t ANumero);
  bool EstProtege(uint32_t ANumero) const { return FGroupesProteges.Contient(ANumero); }

  // The administration group, 0 until the initial-articles manager sets it.
  uint32_t GetNumeroGroupeAdministration() const { return FNumeroGroupeAdministration; }
  void SetNumeroGroupeAdministration(uint32_t ANumero) { FNumeroGroupeAdministration = ANumero; }

  // Refresh of a live users base (SynchronisationTablesUTI.h); NumeroLiveEdu
  // is translated through the idents of the LiveEdu accounts.
  void Desynchroniser();
  void SupprimerNonSynchronises();
  void Fusionner(TXiGroupeUtilisateurs* ASource);

  TIndexComparaison<TypeGroupeUtilisateurs>* FIndexNumeroLiveEdu;
  TIndexComparaison<TypeGroupeUtilisateurs>* FIndexNom;
  TIndexComparaison<TypeGroupeUtilisateurs>* FIndexAutorisations;
  TXiLiveEdu* FLiveEdu;
  TypeEnsembleCardinal FGroupesProteges;
  uint32_t FNumeroGroupeAdministration = 0;
};
