#pragma once
// Logins as row records and base files keep them: a fixed 68-byte field
// scrambled with a fresh random prefix at each store (see Cryptage.h), and
// exchanged with the main server as 136 upper-case hexadecimal characters.
// The field holds up to 32 characters; a longer text is cut.
//
// The scrambled bytes keep their format for the main server, but they are
// never written to a journal or a trace: their text form is a mask.
#include <cstddef>
#include <cstdint>

#include "foundation/ComparateurSerialiseur.h"
#include "foundation/DefautsParType.h"
#include "platform/TableauDynamique.h"
#include "platform/TypeInfo.h"

struct TypeLoginCrypte {
  uint8_t FValeurCryptee[68] = {};

  Chaine GetLogin() const;
  // Characters up to U+0020 removed at both ends, then upper-cased in French.
  void SetLogin(ChaineVue ALogin);
  Chaine EnHexa() const;
  // Exactly 136 upper-case hexadecimal characters; anything else raises
  // EConvertError "Valeur héxadécimale incorrecte" and leaves the field as
  // it was.
  void DepuisHexa(ChaineVue AHexa);
  // An older field of one byte per character (code page 1252), whole: its
  // length is the field's size. Stored through SetLogin.
  void DepuisAncienFormatChaine(const AnsiString& AAncien);
  void DepuisAncienFormat(TOpenArray<uint8_t> AAncien);
};

static_assert(sizeof(TypeLoginCrypte) == 68 && offsetof(TypeLoginCrypte, FValeurCryptee) == 0);

// Two fields holding the same bytes are equal; otherwise their logins
// compare in French, ignoring case.
class TComparerLoginCrypte final : public TComparerDecl {
  MK_CLASSE(TComparerLoginCrypte);

 public:
  static int32_t ComparerLoginsCryptes(const void* A, const void* B);
  TComparateur_ GetComparateur() const override;
};

// The text form of a login field in dumps and traces: a mask.
// Nothing can be read back from it (FromStrinRepr answers False).
class TStringReprLoginCrypte final : public TStringReprDecl {
  MK_CLASSE(TStringReprLoginCrypte);

 public:
  void ToStringRepr(const void* AContenu, Chaine& AText) const override;
};

// The stored bytes themselves show as the mask too: a dump that lists the
// parts of a record never reveals a scrambled credential.
inline constexpr TAttributType TypeLoginCrypte_Valeur_Attributs[] = {AttributDefaultStringRepr<TStringReprLoginCrypte>()};
inline constexpr TTypeInfo TypeInfo_TypeLoginCrypte_Valeur = AvecAttributs(
    TypeInfoTableauStatique<uint8_t[68]>(u"array[0..67] of Byte", &TypeInfo_Byte, nullptr), TypeLoginCrypte_Valeur_Attributs);
inline constexpr TChampTypeInfo TypeLoginCrypte_ChampsTypeInfo[] = {
    MK_CHAMP(TypeLoginCrypte, FValeurCryptee, &TypeInfo_TypeLoginCrypte_Valeur)};
// Fields of this type compare and show through the classes above; they have
// no serializer of their own.
inline constexpr TAttributType TypeLoginCrypte_Attributs[] = {
    AttributDefaultComparer<TComparerLoginCrypte>(), AttributDefaultStringRepr<TStringReprLoginCrypte>()};
inline constexpr TTypeInfo TypeInfo_TypeLoginCrypte =
    AvecAttributs(TypeInfoRecord<TypeLoginCrypte>(u"TypeLoginCrypte", TypeLoginCrypte_ChampsTypeInfo),
                  TypeLoginCrypte_Attributs);
