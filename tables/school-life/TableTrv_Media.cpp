#include "tables/school-life/TableTrv_Media.h"

#include "foundation/TypeListe.h"
#include "platform/Chaines.h"
#include "tables/common/CleIndex.h"

MK_DEFINIR_CLASSE(TXiMedia_Base, TXiClientServeur<TypeMedia>, nullptr)
MK_DEFINIR_CLASSE(TXiMedia, TXiMedia_Base, nullptr)

TXiMedia_Base::TXiMedia_Base() {
  FIndexLibelleEnvoi = DeclarerIndex(true, {u"Libelle", u"Envoi"});
  FIndexOrdreLibelle = DeclarerIndex(false, {u"Ordre", u"Libelle"});
  FIndexEnvoiOrdreLibelle = DeclarerIndex(false, {u"Envoi", u"Ordre", u"Libelle"});
  FIndexOrigineCreationEnvoi =
      DeclarerIndexConditionnel<&TXiMedia_Base::ModeIndexationOrigineCreation>({u"OrigineCreation", u"Envoi"});
}

TXiMedia::TXiMedia() = default;

TypeModeIndexation TXiMedia::ModeIndexationOrigineCreation(const TypeMedia& AArticle) {
  return ::ModeIndexationOrigineCreation(AArticle.OrigineCreation, OCM_Pre_Telephone, OCM_Pre_SMS);
}

bool TXiMedia::EstModifiable(uint32_t ANumero) {
  return EstOrigineCreationDans(*this, ANumero, &TypeMedia::OrigineCreation, OCM_Utilisateur, OCM_Utilisateur);
}

bool TXiMedia::EstSupprimable(uint32_t ANumero) { return EstModifiable(ANumero); }

uint32_t TXiMedia::NumeroMediaPredefini(TypeOrigineCreationMedia AOrigine, bool AEnvoi) {
  // Media made by the school are out of the index: their origin finds none.
  if (::ModeIndexationOrigineCreation(AOrigine, OCM_Pre_Telephone, OCM_Pre_SMS) == modeNonIndexe) return 0;
  return NumeroDeCle(FIndexOrigineCreationEnvoi, {AOrigine, Boolean(AEnvoi)});
}

uint32_t TXiMedia::NumeroMediaLettre() { return NumeroMediaPredefini(OCM_Pre_Lettre, true); }

uint32_t TXiMedia::NumeroMediaSMS() { return NumeroMediaPredefini(OCM_Pre_SMS, true); }

TCardinalDynArray TXiMedia::NumerosMediasSelonEnvoi(bool AEnvoi) {
  TypeListeCardinal liste;
  TParcoursIndex parcours;
  InitParcoursIndex(parcours, FIndexLibelleEnvoi);
  while (ParcoursSuivant(parcours))
    if (static_cast<bool>(static_cast<const TypeMedia*>(RecordDeNumero(parcours.NumeroCourant))->Envoi) == AEnvoi)
      liste.Ajouter(parcours.NumeroCourant);
  return liste.VersTableau();
}

TCardinalDynArray TXiMedia::NumerosMediasDEnvoi() { return NumerosMediasSelonEnvoi(true); }

TCardinalDynArray TXiMedia::NumerosMediasHorsEnvoi() { return NumerosMediasSelonEnvoi(false); }

void TXiMedia::LibelleDeMedia(uint32_t ANumero, Chaine& ALibelle) {
  ALibelle = ArticleExiste(ANumero) ? static_cast<const TypeMedia*>(RecordDeNumero(ANumero))->Libelle : Chaine();
}

void TXiMedia::CodeDeMedia(uint32_t ANumero, Chaine& ACode) {
  ACode = ArticleExiste(ANumero) ? static_cast<const TypeMedia*>(RecordDeNumero(ANumero))->Code : Chaine();
}

TypeOrigineCreationMedia TXiMedia::OrigineCreationDeMedia(uint32_t ANumero) {
  return ArticleExiste(ANumero) ? static_cast<const TypeMedia*>(RecordDeNumero(ANumero))->OrigineCreation
                                : OCM_Utilisateur;
}

TypeOrigineCreationMedia TXiMedia::OrigineCreationDeLibelle(const Chaine& ALibelle) {
  // The labels of the built-in media in the older stored formats.
  static constexpr struct {
    const char16_t* Libelle;
    TypeOrigineCreationMedia Origine;
  } cLibelles[] = {{u"Téléphone", OCM_Pre_Telephone}, {u"Courrier", OCM_Pre_Lettre},     {u"Fax", OCM_Pre_Fax},
                   {u"E-Mail", OCM_Pre_Mail},         {u"Entretien", OCM_Pre_Entretien}, {u"SMS", OCM_Pre_SMS}};
  for (const auto& l : cLibelles)
    if (AnsiSameText(ALibelle, l.Libelle)) return l.Origine;
  return OCM_Utilisateur;
}
