#include "tables/structure/TableTrv_Zone.h"

#include "platform/Chaines.h"
#include "tables/common/CleIndex.h"
#include "tables/common/RessourcesTablesReference.h"

MK_DEFINIR_CLASSE(TXiZone_Base, TXiClientServeur<TypeZone>, nullptr)
MK_DEFINIR_CLASSE(TXiZone, TXiZone_Base, nullptr)

TXiZone_Base::TXiZone_Base() {
  FIndexLibelle = DeclarerIndex(true, {u"Libelle"});
  FIndexOrdreLibelle = DeclarerIndex(false, {u"Ordre", u"Libelle"});
  FIndexOrigineCreation = DeclarerIndexConditionnel<&TXiZone_Base::ModeIndexationOrigineCreation>({u"OrigineCreation"});
}

TXiZone::TXiZone() = default;

bool TXiZone::EstModifiable(uint32_t ANumero) { return EstSupprimable(ANumero); }

bool TXiZone::EstSupprimable(uint32_t ANumero) {
  return ArticleExiste(ANumero) &&
         !EstOrigineCreationDans(*this, ANumero, &TypeZone::OrigineCreation, OCZ_Pre_PRAcademie, OCZ_Pre_PUSecteur);
}

void TXiZone::InitialiserArticle(TypeZone& AArticle) {
  TXiZone_Base::InitialiserArticle(AArticle);
  AArticle.OrigineCreation = OCZ_Utilisateur;
}

TypeModeIndexation TXiZone::ModeIndexationOrigineCreation(const TypeZone& AArticle) {
  return ::ModeIndexationOrigineCreation(AArticle.OrigineCreation, OCZ_Pre_PRAcademie, OCZ_Pre_PUSecteur);
}

uint32_t TXiZone::NumeroZoneDeOrigine(TypeOrigineCreationZone AOrigine) {
  // Rows made by users are not in the index: origin 0 finds nothing.
  if (AOrigine == OCZ_Utilisateur) return 0;
  return NumeroDeCle(FIndexOrigineCreation, {AOrigine});
}

Chaine TXiZone::LibelleDeOrigine(TypeOrigineCreationZone AOrigine) {
  switch (AOrigine) {
    case OCZ_Pre_PRAcademie:
      return LoadResString(rsZonePRAcademie);
    case OCZ_Pre_Etranger:
      return LoadResString(rsZoneEtranger);
    case OCZ_Pre_PUAcademie:
      return LoadResString(rsZonePUAcademie);
    case OCZ_Pre_PUHorsAcademie:
      return LoadResString(rsZonePUHorsAcademie);
    case OCZ_Pre_PUHorsSecteur:
      return LoadResString(rsZonePUHorsSecteur);
    case OCZ_Pre_PUSecteur:
      return LoadResString(rsZonePUSecteur);
    default:
      return Chaine();
  }
}

TypeOrigineCreationZone TXiZone::OrigineCreationDeLibelle(const Chaine& ALibelle) {
  for (uint8_t origine = OCZ_Pre_PRAcademie; origine <= OCZ_Pre_PUSecteur; ++origine) {
    const auto o = static_cast<TypeOrigineCreationZone>(origine);
    if (AnsiCompareText(ALibelle, LibelleDeOrigine(o)) == 0) return o;
  }
  return OCZ_Utilisateur;
}
