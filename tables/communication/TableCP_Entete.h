#pragma once
// The headers printed at the top of documents: a label (unique), a logo
// picture with its display settings, and five text lines with their fonts,
// sizes, styles and colours. At most one header is the base's main one
// (origin OCE_Pre_Principal, unique in the conditional index on the origin);
// the table keeps its number, which may not be deleted: 0 until the headers'
// initial-articles manager, the conversion of older identity settings or the
// verification of the base sets it after a read, 0 again when the table is
// cleared; it follows the table's rollbacks. Main thread only.
#include <array>
#include <cstdint>
#include <vector>

#include "tables/common/ModeleTableTrv.h"

enum TypeOrigineCreationEntete : uint8_t { OCE_Utilisateur, OCE_Pre_Principal };
MK_TYPEINFO_ENUMERATION(TypeOrigineCreationEntete, u"OCE_Utilisateur", u"OCE_Pre_Principal");

enum TypeAlignementTexte : uint8_t { at_Gauche, at_Centre, at_Droit };
MK_TYPEINFO_ENUMERATION(TypeAlignementTexte, u"at_Gauche", u"at_Centre", u"at_Droit");

// One entry per text line (1 to 5), or per font (1 and 2).
using TypeLogoTexte = std::array<Chaine, 5>;
MK_TYPEINFO_TABLEAU_STATIQUE(TypeLogoTexte, &TypeInfo_String, nullptr);
using TypeLogoAutorisationTexte = std::array<Boolean, 5>;
MK_TYPEINFO_TABLEAU_STATIQUE(TypeLogoAutorisationTexte, &TypeInfo_Boolean, nullptr);
using TypeLogoPolice = std::array<Chaine, 2>;
MK_TYPEINFO_TABLEAU_STATIQUE(TypeLogoPolice, &TypeInfo_String, nullptr);
using TypeLogoTaille = std::array<uint16_t, 5>;
MK_TYPEINFO_TABLEAU_STATIQUE(TypeLogoTaille, &TypeInfo_Word, nullptr);
using TypeLogoStyle = std::array<uint16_t, 5>;
MK_TYPEINFO_TABLEAU_STATIQUE(TypeLogoStyle, &TypeInfo_Word, nullptr);
using TypeLogoCouleur = std::array<int32_t, 5>;
MK_TYPEINFO_TABLEAU_STATIQUE(TypeLogoCouleur, &TypeInfo_Integer, nullptr);
// The logo picture's bytes.
inline constexpr TTypeInfo TypeInfo_TypeEnteteCP_Logo =
    TypeInfoTableauDynamique<std::vector<uint8_t>>(u"TByteDynArray", &TypeInfo_Byte);

struct TypeEnteteCP {
  uint32_t Ident;
  TypeOrigineCreationEntete OrigineCreation;
  Chaine Libelle;
  Boolean AfficherLeLogo;
  // The sizes of the logo and the meaning of the styles belong to the
  // printing of documents.
  uint32_t TailleR;
  uint32_t TailleB;
  Boolean AfficherLeTexte;
  Boolean Proportions;
  Boolean AffichageADroite;
  Boolean AffichageCadre;
  TypeLogoTexte Texte;
  TypeLogoAutorisationTexte AutorisationTexte;
  TypeLogoPolice Police;
  TypeLogoTaille Height;
  TypeLogoStyle Style;
  TypeLogoCouleur Couleur;
  TypeAlignementTexte AlignementTexte;
  std::vector<uint8_t> Logo;
};
MK_TYPEINFO_RECORD(TypeEnteteCP, MK_CHAMP(TypeEnteteCP, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeEnteteCP, OrigineCreation, &TypeInfo_TypeOrigineCreationEntete),
                   MK_CHAMP(TypeEnteteCP, Libelle, &TypeInfo_String),
                   MK_CHAMP(TypeEnteteCP, AfficherLeLogo, &TypeInfo_Boolean),
                   MK_CHAMP(TypeEnteteCP, TailleR, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeEnteteCP, TailleB, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeEnteteCP, AfficherLeTexte, &TypeInfo_Boolean),
                   MK_CHAMP(TypeEnteteCP, Proportions, &TypeInfo_Boolean),
                   MK_CHAMP(TypeEnteteCP, AffichageADroite, &TypeInfo_Boolean),
                   MK_CHAMP(TypeEnteteCP, AffichageCadre, &TypeInfo_Boolean),
                   MK_CHAMP(TypeEnteteCP, Texte, &TypeInfo_TypeLogoTexte),
                   MK_CHAMP(TypeEnteteCP, AutorisationTexte, &TypeInfo_TypeLogoAutorisationTexte),
                   MK_CHAMP(TypeEnteteCP, Police, &TypeInfo_TypeLogoPolice),
                   MK_CHAMP(TypeEnteteCP, Height, &TypeInfo_TypeLogoTaille),
                   MK_CHAMP(TypeEnteteCP, Style, &TypeInfo_TypeLogoStyle),
                   MK_CHAMP(TypeEnteteCP, Couleur, &TypeInfo_TypeLogoCouleur),
                   MK_CHAMP(TypeEnteteCP, AlignementTexte, &TypeInfo_TypeAlignementTexte),
                   MK_CHAMP(TypeEnteteCP, Logo, &TypeInfo_TypeEnteteCP_Logo));
MK_DECLARER_ARTICLE(TypeEnteteCP);

class TXiEnteteCP_Base : public TXiClientServeur<TypeEnteteCP> {
  MK_CLASSE(TXiEnteteCP_Base);

 public:
  TXiEnteteCP_Base();

  virtual TypeModeIndexation ModeIndexationOrigineCreation(const TypeEnteteCP& AArticle) = 0;

  TIndexComparaison<TypeEnteteCP>* FIndexLibelle;
  TIndexComparaison<TypeEnteteCP>* FIndexOrigineCreation;
};

class TXiEnteteCP : public TXiEnteteCP_Base {
  MK_CLASSE(TXiEnteteCP);

 public:
  TXiEnteteCP();

  TEtatTransactionXi* CreerEtat() const override;
  void CopierEtat(TEtatTransactionXi& AEtat, TypeSensCopieEtat ASens) override;
  // False for the main header.
  bool EstSupprimable(uint32_t ANumero) override;
  void Vider() override;
  // Zeroes, then: made by a user, logo and text shown, proportions kept,
  // shown on the right in a frame, sizes 84 and 84, every line enabled,
  // line heights 9, 9, 8, 8, 8 and styles 2, 2, 0, 1, 0.
  void InitialiserArticle(TypeEnteteCP& AArticle) override;
  using TXiEnteteCP_Base::InitialiserArticle;
  // modeUnique for the main header, modeNonIndexe for the others.
  TypeModeIndexation ModeIndexationOrigineCreation(const TypeEnteteCP& AArticle) override;

  // The main header, 0 when none.
  uint32_t NumeroEntetePrincipal() const { return FNumeroEntetePrincipal; }
  // Set by those who find or make the main header after a read.
  void SetNumeroEntetePrincipal(uint32_t ANumero) { FNumeroEntetePrincipal = ANumero; }

 private:
  uint32_t FNumeroEntetePrincipal = 0;
};
