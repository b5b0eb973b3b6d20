#include "tables/timetable/TableTrv_Site.h"

#include "platform/Conversions.h"
#include "tables/common/NumerosArticlesReserves.h"

MK_DEFINIR_CLASSE(TXiSite_Base, TXiClientServeur<TypeSite>, nullptr)
MK_DEFINIR_CLASSE(TXiSite, TXiSite_Base, nullptr)

TXiSite_Base::TXiSite_Base() {
  FIndexNom = DeclarerIndex(true, {u"Nom"});
  FIndexOrigineCreation =
      DeclarerIndexConditionnel<&TXiSite_Base::ModeIndexationOrigineCreation>({u"OrigineCreation"});
}

TXiSite::TXiSite() : FSitePrincipal(new TNumerosArticlesReserves(this, true)) {}

void TXiSite::InitialiserArticle(TypeSite& AArticle) {
  TXiSite_Base::InitialiserArticle(AArticle);
  AArticle.OrigineCreation = OCS_Utilisateur;
}

bool TXiSite::EstSupprimable(uint32_t ANumero) { return !FSitePrincipal->Est(ANumero); }

TypeModeIndexation TXiSite::ModeIndexationOrigineCreation(const TypeSite& AArticle) {
  return ::ModeIndexationOrigineCreation(AArticle.OrigineCreation, OCS_Pre_Principal, OCS_Pre_Principal);
}

uint32_t TXiSite::NumeroSitePrincipal() const { return FSitePrincipal->Numero(); }

void TXiSite::SetNumeroSitePrincipal(uint32_t ANumero) {
  // A change of the transaction state: a rollback gives back the former one.
  Materialiser();
  FSitePrincipal->SetNumero(ANumero);
}

namespace {

// The name of an ordinal of an enumeration; a byte outside the enumeration
// (a corrupted value) gives its number rather than a name read out of
// bounds.
Chaine NomValeurEnumeration(const TTypeInfo& AType, int64_t AOrdinal) {
  if (AType.NomsValeurs == nullptr || AOrdinal < AType.Min || AOrdinal > AType.Max) return IntToStr(AOrdinal);
  return AType.NomsValeurs[AOrdinal - AType.Min];
}

}  // namespace

void TexteDeValeurTypee(const void* AValeur, const TTypeInfo* ATypeInfo, Chaine& ATexte) {
  ATexte.clear();
  if (ATypeInfo == nullptr || AValeur == nullptr) return;
  const auto* octets = static_cast<const uint8_t*>(AValeur);
  if (ATypeInfo->Kind == tkEnumeration) {
    ATexte = NomValeurEnumeration(*ATypeInfo, octets[0]);
    return;
  }
  if (ATypeInfo->Kind == tkSet && ATypeInfo->TypeElement != nullptr &&
      ATypeInfo->TypeElement->Kind == tkEnumeration) {
    // The set's bytes start at the one holding its lowest element.
    const int64_t premierOctet = ATypeInfo->Min / 8;
    ATexte = u"[";
    bool premier = true;
    for (int64_t e = ATypeInfo->Min; e <= ATypeInfo->Max; ++e) {
      if (((octets[e / 8 - premierOctet] >> (e % 8)) & 1) == 0) continue;
      if (!premier) ATexte += u", ";
      ATexte += NomValeurEnumeration(*ATypeInfo->TypeElement, e);
      premier = false;
    }
    ATexte += u"]";
    return;
  }
  ATexte = u"Unknown type";
}
