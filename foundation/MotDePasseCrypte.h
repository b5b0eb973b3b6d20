#pragma once
// Passwords as row records and base files keep them: a fixed 28-byte field
// scrambled with a fresh random prefix at each store (see Cryptage.h), and
// exchanged with the main server as 56 upper-case hexadecimal characters.
// The field holds up to 12 UTF-16 code units and stops at a NUL; the plain
// setters cut a longer text, as stored fields always have. A password that
// comes from outside (a tool, a dialog, the console) goes through the
// Essayer... setters, which refuse what they would have to cut.
//
// The scrambled bytes keep their format for the main server, but they are
// never written to a journal or a trace: their text form is a mask.
#include <cstddef>
#include <cstdint>

#include "foundation/ComparateurSerialiseur.h"
#include "foundation/DefautsParType.h"
#include "platform/Ressources.h"
#include "platform/TableauDynamique.h"
#include "platform/TypeInfo.h"

struct TypeMotDePasseCrypte {
  uint8_t FValeurCryptee[28] = {};

  // The longest password the field gives back whole, in UTF-16 code units:
  // an accented letter counts one, a character beyond the first plane two.
  static constexpr int32_t cLongueurMax = 12;

  Chaine GetMotDePasse() const;
  // Upper-cased in French before it is stored.
  void SetMotDePasse(ChaineVue AMotDePasse);
  // Stored as given.
  void SetMotDePasseBrut(ChaineVue AMotDePasse);
  // As SetMotDePasse and SetMotDePasseBrut, when the field keeps whole the
  // text it would store (the upper-cased one for the first: "ß" becomes
  // "SS"): at most cLongueurMax units, no NUL. Otherwise false, and the
  // field left as it was; the caller refuses with rsMotDePasseTropLong.
  bool EssayerSetMotDePasse(ChaineVue AMotDePasse);
  bool EssayerSetMotDePasseBrut(ChaineVue AMotDePasse);
  int32_t Longueur() const;
  Chaine EnHexa() const;
  // Exactly 56 upper-case hexadecimal characters; anything else raises
  // EConvertError "Valeur héxadécimale incorrecte" and leaves the field as
  // it was.
  void DepuisHexa(ChaineVue AHexa);
  // An older field of one byte per character (code page 1252), such as
  // TypeMotDePasseCrypteAvant1600. Its no-password marker becomes the empty
  // password. Stored as given when ABrut, else upper-cased.
  void DepuisAncienFormat(TOpenArray<uint8_t> AAncien, bool ABrut);
};

static_assert(sizeof(TypeMotDePasseCrypte) == 28 && offsetof(TypeMotDePasseCrypte, FValeurCryptee) == 0);
static_assert(TypeMotDePasseCrypte::cLongueurMax == (sizeof(TypeMotDePasseCrypte::FValeurCryptee) - 4) / 2);

// "Le mot de passe ne peut pas être enregistré : %d caractères au plus,
// sans caractère nul.", formatted with TypeMotDePasseCrypte::cLongueurMax.
extern const TResourceString rsMotDePasseTropLong;

// The stored password of older base files: 12 single-byte characters.
struct TypeMotDePasseCrypteAvant1600 {
  uint8_t FValeurCryptee[16] = {};
};

static_assert(sizeof(TypeMotDePasseCrypteAvant1600) == 16 &&
              offsetof(TypeMotDePasseCrypteAvant1600, FValeurCryptee) == 0);

// Two fields holding the same bytes are equal; otherwise their passwords
// compare in French, ignoring case.
class TComparerMotDePasseCrypte final : public TComparerDecl {
  MK_CLASSE(TComparerMotDePasseCrypte);

 public:
  static int32_t ComparerMotDePasseCryptes(const void* A, const void* B);
  TComparateur_ GetComparateur() const override;
};

// The text form of a password field in dumps and traces: a mask.
// Nothing can be read back from it (FromStrinRepr answers False).
class TStringReprMotDePasseCrypte final : public TStringReprDecl {
  MK_CLASSE(TStringReprMotDePasseCrypte);

 public:
  void ToStringRepr(const void* AContenu, Chaine& AText) const override;
};

// The stored bytes themselves show as the mask too: a dump that lists the
// parts of a record never reveals a scrambled credential.
inline constexpr TAttributType TypeMotDePasseCrypte_Valeur_Attributs[] = {AttributDefaultStringRepr<TStringReprMotDePasseCrypte>()};
inline constexpr TTypeInfo TypeInfo_TypeMotDePasseCrypte_Valeur = AvecAttributs(
    TypeInfoTableauStatique<uint8_t[28]>(u"array[0..27] of Byte", &TypeInfo_Byte, nullptr), TypeMotDePasseCrypte_Valeur_Attributs);
inline constexpr TChampTypeInfo TypeMotDePasseCrypte_ChampsTypeInfo[] = {
    MK_CHAMP(TypeMotDePasseCrypte, FValeurCryptee, &TypeInfo_TypeMotDePasseCrypte_Valeur)};
// Fields of this type compare and show through the classes above; they have
// no serializer of their own.
inline constexpr TAttributType TypeMotDePasseCrypte_Attributs[] = {
    AttributDefaultComparer<TComparerMotDePasseCrypte>(), AttributDefaultStringRepr<TStringReprMotDePasseCrypte>()};
inline constexpr TTypeInfo TypeInfo_TypeMotDePasseCrypte =
    AvecAttributs(TypeInfoRecord<TypeMotDePasseCrypte>(u"TypeMotDePasseCrypte", TypeMotDePasseCrypte_ChampsTypeInfo),
                  TypeMotDePasseCrypte_Attributs);
